// Finding scene objects by the names a script or a test uses: a path of object names
// separated by '/', matched against the end of an object's full path.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bh {

class Node;
class Scene;

// Every node whose path ends with `name`, in tree order.
std::vector<Node*> FindAll(const Scene& scene, std::string_view name);
// The kind of element a node holds, for listings: button, label, image, ...
std::string KindOf(const Node& node);

}  // namespace bh
