// The one component of a class that the game reaches class-wide, as its `Instance`: the
// engine publishes a component there at its creation and withdraws it when that
// component is destroyed, so no class writes either step. A class opts in by declaring
//     static Published<ItsClass> Instance;
#pragma once

namespace bh {

template <class T>
class Published {
public:
    T* get() const { return current_; }
    operator T*() const { return current_; }
    T* operator->() const { return current_; }

    // Called by the engine (ComponentOf) only.
    void Publish(T* component) { current_ = component; }
    void Withdraw(const T* component) {
        if (current_ == component) current_ = nullptr;
    }

private:
    T* current_ = nullptr;
};

}  // namespace bh
