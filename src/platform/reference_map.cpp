#include "platform/reference_map.h"

#include <algorithm>

#include "platform/component.h"

namespace bh {

namespace {
thread_local ReferenceMap* inProgress = nullptr;
}  // namespace

ReferenceMap::ReferenceMap() : outer_(inProgress) {
    inProgress = this;
}

// Makes the enclosing copy current again, so nested maps must end in the reverse order of their
// creation.
ReferenceMap::~ReferenceMap() {
    inProgress = outer_;
}

ReferenceMap* ReferenceMap::InProgress() {
    return inProgress;
}

void ReferenceMap::Add(const Node& original, Node& copy) {
    copies_[&original] = &copy;
}

void ReferenceMap::Add(const Component& original, Component& copy) {
    // A reference may hold the component as its own class or as a Component; where the two
    // addresses differ, both lead to the copy.
    copies_[&original] = &copy;
    copies_[dynamic_cast<const void*>(&original)] = dynamic_cast<void*>(&copy);
}

void* ReferenceMap::CopyOf(const void* original) const {
    auto it = copies_.find(original);
    return it == copies_.end() ? nullptr : it->second;
}

void ReferenceMap::RepointCopiedReferences() {
    for (const Copied& copied : copied_) copied.repoint(copied.ref, *this);
    copied_.clear();
}

// A reference that dies before the repointing must leave the list, or its repoint would write to a
// destroyed object.
void ReferenceMap::NoteGone(const void* ref) {
    std::erase_if(copied_, [ref](const Copied& c) { return c.ref == ref; });
}

}  // namespace bh
