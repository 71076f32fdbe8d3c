// Templates loaded by resource path ("UI/coin_ico"): each is built once, on first use, and
// kept outside the scene; the game copies it into the scene with Scene::CopyTemplate.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/node.h"

namespace bh {

class TemplateLibrary {
public:
    using Builder = std::function<std::unique_ptr<Node>()>;

    void Register(std::string path, Builder builder);
    // The template at `path`, or null when no template has that path.
    const Node* Find(std::string_view path);

private:
    struct Entry {
        Builder builder;
        std::unique_ptr<Node> built;
    };
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace bh
