// A template copy in progress: which node and component of the template each copied one
// came from, and the references (Ref) copied along with them. Once the copy is complete,
// every copied reference that points into the template is re-pointed to its copy;
// references to objects outside the template stay as they are.
#pragma once

#include <utility>
#include <vector>

namespace bh {

class Component;
class Node;

class ReferenceMap {
public:
    // The copy in progress on this thread while the map lives.
    ReferenceMap();
    ~ReferenceMap();
    ReferenceMap(const ReferenceMap&) = delete;
    ReferenceMap& operator=(const ReferenceMap&) = delete;

    void Add(const Node& original, Node& copy);
    void Add(const Component& original, Component& copy);
    // Re-points every reference copied while this map was in progress.
    void RepointCopiedReferences();
    // While references are re-pointed: the copy of the object at `original`, or null when it
    // is not in the template.
    void* CopyOf(const void* original) const;

    // For Ref: the template copy in progress, if any.
    static ReferenceMap* InProgress();
    using Repoint = void (*)(void* ref, const ReferenceMap& map);
    void NoteCopied(void* ref, Repoint repoint) { copied_.push_back({ref, repoint}); }
    void NoteGone(const void* ref);

private:
    struct Copied {
        void* ref;
        Repoint repoint;
    };
    // Each original beside its copy, in the order they were copied; sorted by the original
    // once the copy is complete, when they are looked up.
    std::vector<std::pair<const void*, void*>> copies_;
    std::vector<Copied> copied_;
    ReferenceMap* outer_;
};

}  // namespace bh
