// Finding scene objects by the names a script or a test uses: a path of object names
// separated by '/', matched against the end of an object's full path. An element may sit
// inside a part of its owner (a shop entry's price text on its button, its lock text in
// the lock overlay), so the names before the last one are matched to ancestors in order,
// skipping any in between: "UpgradeContainer_1/LockLabel" finds
// ".../UpgradeContainer_1/Lock/LockLabel".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace bh {

class Node;
class Scene;

// Every node that `name` names, in tree order.
std::vector<Node*> FindAll(const Scene& scene, std::string_view name);
// Those of them a player can see (IsVisible), found without entering what is hidden: most of
// the scene, closed popups and shop lists, at a tap or a click.
std::vector<Node*> FindAllVisible(const Scene& scene, std::string_view name);
// The kind of element a node holds, for listings: button, label, image, ...
std::string KindOf(const Node& node);
// The scroll view whose visible area `point` (in the frame's pixels) lies outside of, among
// those `node` sits in; null when a finger at `point` could reach it through all of them.
const Node* ClippingScrollView(const Node& node, Vec2 point);

}  // namespace bh
