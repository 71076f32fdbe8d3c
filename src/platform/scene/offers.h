// What a component class offers by name, declared once in the class's own file: the
// operations buttons, clip events and scripts call, the id a script tells one of many
// entries apart by, and the class's part of the state a headless run prints. A class
// declares them in
//     static void DeclareOffers(OffersOf<ItsClass>& offers);
// and keeps those of its bases; every component reaches its class's offers through
// Component::Offers(), so no central table lists them.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bh {

class Component;
class Node;
class StateWriter;

// The value names of a game enumeration that an operation takes by name; the enumeration
// offers them through a function `ChoicesOf(E)` declared beside it.
struct ChoiceNames {
    std::string_view type;                    // "TypeWindow"
    std::span<const std::string_view> names;  // by value, from 0
};

// What an operation takes: nothing, a number, a whole number in 32 bits, a text, or a value
// of an enumeration, by name or by number.
enum class ArgumentKind { None, Number, WholeNumber, Text, Choice };

class OfferedOperation {
public:
    using Argument = std::variant<std::monostate, double, int32_t, std::string>;
    using Body = std::function<void(Component&, const Argument&)>;

    OfferedOperation(std::string name, ArgumentKind kind, ChoiceNames choices, Body body)
        : name_(std::move(name)), kind_(kind), choices_(choices), body_(std::move(body)) {}
    const std::string& name() const { return name_; }
    ArgumentKind argument() const { return kind_; }

    // Runs it on `target`, a component of the declaring class or of one derived from it,
    // with the argument read from `text`; what was wrong with the argument, if anything.
    std::optional<std::string> Run(Component& target, std::optional<std::string_view> text) const;

private:
    std::string name_;
    ArgumentKind kind_;
    ChoiceNames choices_;
    Body body_;
};

// The offers of one class, with a link to those of its base.
class ClassOffers {
public:
    using IdOf = std::function<std::string(const Component&)>;
    using WriteState = std::function<void(const Component&, StateWriter&)>;
    using WriteKeys = std::function<void(Component&)>;
    // A part of the state: members of the state object, or with `list` set, one element of
    // that list per component.
    struct StatePart {
        std::string list;
        WriteState write;
    };

    explicit ClassOffers(const ClassOffers* base) : base_(base) {}

    const std::string& name() const { return name_; }
    const ClassOffers* base() const { return base_; }
    // These offers or a base's, whichever belongs to the class named `class_name`.
    const ClassOffers* Level(std::string_view class_name) const;
    // The operation `name` of this class or the nearest base offering one of that name; of
    // two of one name (one with, one without an argument) the one that fits `with_argument`.
    const OfferedOperation* Find(std::string_view name, bool with_argument) const;
    // The nearest declared id, or null when the class's components need none.
    const IdOf* Id() const;
    // The nearest declared writer of the class's stored keys, or null for a class that
    // keeps nothing.
    const WriteKeys* KeysWriter() const;
    const std::vector<StatePart>& stateParts() const { return state_; }

private:
    template <class T>
    friend class OffersOf;
    std::string name_;
    const ClassOffers* base_;
    std::vector<OfferedOperation> operations_;
    std::optional<IdOf> id_;
    std::optional<WriteKeys> keys_;
    std::vector<StatePart> state_;
};

// The operation "SavePrefs" every class that keeps keys offers: a save of the whole game,
// which is the only kind of save there is.
void SaveWholeGame(Component& component, const OfferedOperation::Argument&);

// The builder a class's DeclareOffers fills.
template <class T>
class OffersOf {
public:
    using Argument = OfferedOperation::Argument;
    explicit OffersOf(ClassOffers& offers) : offers_(offers) {}

    // The class's name, as scripts and messages say it.
    OffersOf& Named(std::string name) {
        offers_.name_ = std::move(name);
        return *this;
    }
    OffersOf& Operation(std::string name, void (T::*op)()) {
        return Add(std::move(name), ArgumentKind::None, {},
                   [op](Component& c, const Argument&) { (Self(c).*op)(); });
    }
    OffersOf& NumberOperation(std::string name, void (T::*op)(double)) {
        return Add(std::move(name), ArgumentKind::Number, {},
                   [op](Component& c, const Argument& a) { (Self(c).*op)(std::get<double>(a)); });
    }
    // Operations of the class itself (static ones), reached through any of its components.
    OffersOf& Operation(std::string name, void (*op)()) {
        return Add(std::move(name), ArgumentKind::None, {},
                   [op](Component&, const Argument&) { op(); });
    }
    OffersOf& NumberOperation(std::string name, void (*op)(double)) {
        return Add(std::move(name), ArgumentKind::Number, {},
                   [op](Component&, const Argument& a) { op(std::get<double>(a)); });
    }
    OffersOf& NumberOperation(std::string name, void (*op)(int32_t)) {
        return Add(std::move(name), ArgumentKind::WholeNumber, {},
                   [op](Component&, const Argument& a) { op(std::get<int32_t>(a)); });
    }
    OffersOf& TextOperation(std::string name, void (*op)(const std::string&)) {
        return Add(std::move(name), ArgumentKind::Text, {},
                   [op](Component&, const Argument& a) { op(std::get<std::string>(a)); });
    }
    template <class E>
    OffersOf& ChoiceOperation(std::string name, void (T::*op)(E)) {
        return Add(std::move(name), ArgumentKind::Choice, ChoicesOf(E{}),
                   [op](Component& c, const Argument& a) {
                       (Self(c).*op)(static_cast<E>(std::get<int32_t>(a)));
                   });
    }
    // An operation a script reaches differently from the game's own callers.
    template <class E>
    OffersOf& ChoiceOperation(std::string name, void (*op)(T&, E)) {
        return Add(std::move(name), ArgumentKind::Choice, ChoicesOf(E{}),
                   [op](Component& c, const Argument& a) {
                       op(Self(c), static_cast<E>(std::get<int32_t>(a)));
                   });
    }
    // The id that `Class[ID]` names a component by.
    OffersOf& Id(std::string (T::*id)() const) {
        offers_.id_ = [id](const Component& c) { return (Self(c).*id)(); };
        return *this;
    }
    // The class keeps its state in the preference store: `write` writes every key it owns
    // with its current value (and does not save). Every save of the game calls it on each
    // started component of the class, so that the device always holds one moment of the
    // whole game; the class also offers "SavePrefs", a save.
    OffersOf& Saves(void (T::*write)()) {
        offers_.keys_ = [write](Component& c) { (Self(c).*write)(); };
        return Add("SavePrefs", ArgumentKind::None, {}, &SaveWholeGame);
    }
    // Members of the state object that `write` writes.
    OffersOf& State(void (T::*write)(StateWriter&) const) { return AddStatePart({}, write); }
    // One element of the state's list `list` per component, with the members `write` writes.
    OffersOf& StateItem(std::string list, void (T::*write)(StateWriter&) const) {
        return AddStatePart(std::move(list), write);
    }

private:
    static T& Self(Component& c) { return static_cast<T&>(c); }
    static const T& Self(const Component& c) { return static_cast<const T&>(c); }
    OffersOf& Add(std::string name, ArgumentKind kind, ChoiceNames choices,
                  OfferedOperation::Body body) {
        offers_.operations_.emplace_back(std::move(name), kind, choices, std::move(body));
        return *this;
    }
    OffersOf& AddStatePart(std::string list, void (T::*write)(StateWriter&) const) {
        offers_.state_.push_back({std::move(list), [write](const Component& c, StateWriter& out) {
                                      (Self(c).*write)(out);
                                  }});
        return *this;
    }
    ClassOffers& offers_;
};

// The offers of `Derived`, built once from its DeclareOffers; its base's when it has none.
template <class Derived, class Base>
const ClassOffers* OffersOfClass() {
    const ClassOffers* base = nullptr;
    if constexpr (requires { Base::DeclaredOffers(); }) base = Base::DeclaredOffers();
    if constexpr (requires(OffersOf<Derived> & o) { Derived::DeclareOffers(o); }) {
        static const ClassOffers offers = [base] {
            ClassOffers made(base);
            OffersOf<Derived> builder(made);
            Derived::DeclareOffers(builder);
            return made;
        }();
        return &offers;
    } else {
        return base;
    }
}

// Calls `fn(component, offers)` for every component under `root` whose class offers
// anything, in tree order, inactive nodes included.
void ForEachOffering(const Node& root,
                     const std::function<void(Component&, const ClassOffers&)>& fn);

// The operation `name` without an argument that `target`'s class offers, for wiring
// buttons; a name it does not offer is a mistake in the scene's wiring and stops the game
// with a message naming both.
const OfferedOperation& RequireOperation(const Component& target, std::string_view name);

}  // namespace bh
