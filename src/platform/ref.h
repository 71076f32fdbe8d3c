// A component's reference to a scene object: a node or a component, used like a pointer.
// A reference copied along with a template points into the copy once the copy is complete
// (ReferenceMap), so a copied part is wired to itself with no list of its fields.
#pragma once

#include "platform/reference_map.h"

namespace bh {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : target_(target) {}
    Ref(const Ref& other) : target_(other.target_) { NoteCopy(); }
    Ref& operator=(const Ref& other) {
        target_ = other.target_;
        NoteCopy();
        return *this;
    }
    ~Ref() {
        if (ReferenceMap* map = ReferenceMap::InProgress()) map->NoteGone(this);
    }

    T* get() const { return target_; }
    operator T*() const { return target_; }
    T* operator->() const { return target_; }
    T& operator*() const { return *target_; }

private:
    void NoteCopy() {
        if (ReferenceMap* map = ReferenceMap::InProgress()) map->NoteCopied(this, &Repoint);
    }
    // The copy has the template's layout, so the object at the copied address is a T too.
    static void Repoint(void* self, const ReferenceMap& map) {
        Ref& ref = *static_cast<Ref*>(self);
        if (void* copy = map.CopyOf(static_cast<const void*>(ref.target_)))
            ref.target_ = static_cast<T*>(copy);
    }

    T* target_ = nullptr;
};

}  // namespace bh
