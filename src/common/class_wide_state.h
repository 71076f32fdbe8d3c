// The game's class-wide fields and their return to the values a fresh process has. Each
// class registers its own fields beside their definitions, in its .cpp:
//     const ClassWideFields kClassWide{GameController::Instance, GameController::curMoney};
// A field's registration sits in the object file that defines the field, so whatever links
// the field links its reset: a static library cannot drop one without the other.
#pragma once

#include <functional>

namespace bh {

class ClassWideFields {
public:
    // Remembers each field's value now, at the start of the program, as its fresh value.
    template <class... Field>
    explicit ClassWideFields(Field&... fields) {
        (Add([&fields, fresh = fields] { fields = fresh; }), ...);
    }

private:
    static void Add(std::function<void()> restore);
};

// Restores every registered class-wide field; the app calls it at launch and tests per case.
void ResetClassWideState();

}  // namespace bh
