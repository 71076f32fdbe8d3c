// Maps the nodes and components of a template to those of its copy, so that a copied
// component's references to objects inside the template point into the copy instead.
#pragma once

#include <unordered_map>

namespace bh {

class ReferenceMap {
public:
    void Add(const void* original, void* copy) { map_[original] = copy; }

    // Re-points `ref` when it points into the copied template; references to objects
    // outside the template stay as they are.
    template <class T>
    void Remap(T*& ref) const {
        if (!ref) return;
        auto it = map_.find(static_cast<const void*>(ref));
        if (it != map_.end()) ref = static_cast<T*>(it->second);
    }

private:
    std::unordered_map<const void*, void*> map_;
};

}  // namespace bh
