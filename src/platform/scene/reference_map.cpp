#include "platform/scene/reference_map.h"

#include <algorithm>
#include <functional>

#include "platform/scene/component.h"

namespace bh {

namespace {
thread_local ReferenceMap* inProgress = nullptr;

bool ByOriginal(const std::pair<const void*, void*>& entry, const void* original) {
    return std::less<const void*>()(entry.first, original);
}
}  // namespace

ReferenceMap::ReferenceMap() : outer_(inProgress) {
    inProgress = this;
}

ReferenceMap::~ReferenceMap() {
    inProgress = outer_;
}

ReferenceMap* ReferenceMap::InProgress() {
    return inProgress;
}

void ReferenceMap::Add(const Node& original, Node& copy) {
    copies_.emplace_back(&original, &copy);
}

void ReferenceMap::Add(const Component& original, Component& copy) {
    // A reference may hold the component as its own class or as a Component; where the two
    // addresses differ, both lead to the copy.
    copies_.emplace_back(&original, &copy);
    const void* whole = dynamic_cast<const void*>(&original);
    if (whole != &original) copies_.emplace_back(whole, dynamic_cast<void*>(&copy));
}

void* ReferenceMap::CopyOf(const void* original) const {
    auto it = std::lower_bound(copies_.begin(), copies_.end(), original, ByOriginal);
    return it == copies_.end() || it->first != original ? nullptr : it->second;
}

void ReferenceMap::RepointCopiedReferences() {
    std::sort(copies_.begin(), copies_.end(),
              [](const auto& a, const auto& b) { return ByOriginal(a, b.first); });
    for (const Copied& copied : copied_) copied.repoint(copied.ref, *this);
    copied_.clear();
}

void ReferenceMap::NoteGone(const void* ref) {
    std::erase_if(copied_, [ref](const Copied& c) { return c.ref == ref; });
}

}  // namespace bh
