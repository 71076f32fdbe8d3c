// A component's reference to a scene object: a node or a component, used like a pointer.
// It reads as null once its target is destroyed. A reference copied along with a template points
// into the copy once the copy is complete (ReferenceMap), so a copied part is wired to itself with
// no list of its fields.
#pragma once

#include <type_traits>
#include <typeinfo>

#include "platform/scene/bound_call.h"
#include "platform/scene/reference_map.h"

namespace bh {

class Component;
class Node;

// The liveness of a reference's target.
LifeToken LifeTokenOf(const Node& node);
LifeToken LifeTokenOf(const Component& component);

// Stops the program: the reference at `ref`, to a `type`, was followed while it held no
// object (`was_set` false) or one that is gone. Says which, the type, and the component
// holding the reference with its node's path.
[[noreturn]] void StopOnEmptyRef(const std::type_info& type, const void* ref, bool was_set);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : target_(target), life_(LifeOf(target)) {}
    Ref(const Ref& other) : target_(other.target_), life_(other.life_) { NoteCopy(); }
    Ref& operator=(const Ref& other) {
        target_ = other.target_;
        life_ = other.life_;
        NoteCopy();
        return *this;
    }
    ~Ref() {
        if (ReferenceMap* map = ReferenceMap::InProgress()) map->NoteGone(this);
    }

    T* get() const { return life_.alive() ? target_ : nullptr; }
    operator T*() const { return get(); }
    // Following a reference that holds nothing is a wiring fault: it stops, saying where.
    T* operator->() const { return Followed(); }
    T& operator*() const { return *Followed(); }

private:
    T* Followed() const {
        T* target = get();
        if (!target) [[unlikely]]
            StopOnEmptyRef(typeid(T), this, target_ != nullptr);
        return target;
    }
    static LifeToken LifeOf(const T* target) {
        if (!target) return {};
        if constexpr (std::is_same_v<std::remove_cv_t<T>, Node>) {
            return LifeTokenOf(*target);
        } else {
            // A component, reached by any of its bases.
            const auto* component = dynamic_cast<const Component*>(target);
            return component ? LifeTokenOf(*component) : LifeToken();
        }
    }
    void NoteCopy() {
        if (ReferenceMap* map = ReferenceMap::InProgress()) map->NoteCopied(this, &Repoint);
    }
    // The map knows each copied object by its whole, most-derived address; a reference to
    // a base that starts elsewhere in the object (a second base) keeps its place in it.
    // The copy has the template's layout, so the object at the copied place is a T too.
    static void Repoint(void* self, const ReferenceMap& map) {
        Ref& ref = *static_cast<Ref*>(self);
        if (!ref.target_) return;
        const void* whole = static_cast<const void*>(ref.target_);
        if constexpr (!std::is_same_v<std::remove_cv_t<T>, Node>)  // a component
            whole = dynamic_cast<const void*>(ref.target_);
        void* copy = map.CopyOf(whole);
        if (!copy) return;
        const auto offset =
            reinterpret_cast<const char*>(ref.target_) - static_cast<const char*>(whole);
        ref.target_ = reinterpret_cast<T*>(static_cast<char*>(copy) + offset);
        ref.life_ = LifeOf(ref.target_);
    }

    T* target_ = nullptr;
    LifeToken life_;
};

}  // namespace bh
