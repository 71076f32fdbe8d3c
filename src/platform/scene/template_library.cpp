#include "platform/scene/template_library.h"

namespace bh {

void TemplateLibrary::Register(std::string path, Builder builder) {
    entries_.insert_or_assign(std::move(path), Entry{std::move(builder), nullptr});
}

const Node* TemplateLibrary::Find(std::string_view path) {
    auto it = entries_.find(path);
    if (it == entries_.end()) return nullptr;
    Entry& entry = it->second;
    if (!entry.built) entry.built = entry.builder();
    return entry.built.get();
}

}  // namespace bh
