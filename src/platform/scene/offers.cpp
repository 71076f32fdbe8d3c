#include "platform/scene/offers.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "platform/scene/engine.h"
#include "platform/scene/node.h"

namespace bh {

namespace {

template <class Number>
std::optional<Number> ReadNumber(std::string_view text) {
    Number value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int32_t> ReadChoice(std::string_view text, const ChoiceNames& choices) {
    for (size_t i = 0; i < choices.names.size(); ++i)
        if (!choices.names[i].empty() && choices.names[i] == text) return static_cast<int32_t>(i);
    return ReadNumber<int32_t>(text);  // any number, as the game's enumerations allow
}

}  // namespace

std::optional<std::string> OfferedOperation::Run(Component& target,
                                                 std::optional<std::string_view> text) const {
    Argument argument;
    switch (kind_) {
        case ArgumentKind::None:
            if (text) return "takes no argument";
            break;
        case ArgumentKind::Number: {
            if (!text) return "needs a number";
            auto number = ReadNumber<double>(*text);
            if (!number) return "'" + std::string(*text) + "' is not a number";
            argument = *number;
            break;
        }
        case ArgumentKind::WholeNumber: {
            if (!text) return "needs a whole number";
            auto number = ReadNumber<int32_t>(*text);
            if (!number) return "'" + std::string(*text) + "' is not a whole number in 32 bits";
            argument = *number;
            break;
        }
        case ArgumentKind::Text:
            if (!text) return "needs a text";
            argument = std::string(*text);
            break;
        case ArgumentKind::Choice: {
            std::string type(choices_.type);
            if (!text) return "needs a " + type + " name or number";
            auto choice = ReadChoice(*text, choices_);
            if (!choice) return "'" + std::string(*text) + "' is not a " + type;
            argument = *choice;
            break;
        }
    }
    body_(target, argument);
    return std::nullopt;
}

const ClassOffers* ClassOffers::Level(std::string_view class_name) const {
    for (const ClassOffers* level = this; level; level = level->base_)
        if (level->name_ == class_name) return level;
    return nullptr;
}

const OfferedOperation* ClassOffers::Find(std::string_view name, bool with_argument) const {
    for (const ClassOffers* level = this; level; level = level->base_) {
        const OfferedOperation* named = nullptr;
        for (const OfferedOperation& op : level->operations_) {
            if (op.name() != name) continue;
            if ((op.argument() != ArgumentKind::None) == with_argument) return &op;
            named = &op;
        }
        if (named) return named;  // its Run says what is wrong with the argument
    }
    return nullptr;
}

const ClassOffers::IdOf* ClassOffers::Id() const {
    for (const ClassOffers* level = this; level; level = level->base_)
        if (level->id_) return &*level->id_;
    return nullptr;
}

const ClassOffers::WriteKeys* ClassOffers::KeysWriter() const {
    for (const ClassOffers* level = this; level; level = level->base_)
        if (level->keys_) return &*level->keys_;
    return nullptr;
}

void SaveWholeGame(Component& component, const OfferedOperation::Argument&) {
    component.engine().prefs().Save();
}

void ForEachOffering(const Node& root,
                     const std::function<void(Component&, const ClassOffers&)>& fn) {
    for (size_t i = 0; i < root.ComponentCount(); ++i) {
        Component& component = root.ComponentAt(i);
        if (const ClassOffers* offers = component.Offers()) fn(component, *offers);
    }
    for (size_t i = 0; i < root.ChildCount(); ++i) ForEachOffering(root.Child(i), fn);
}

const OfferedOperation& RequireOperation(const Component& target, std::string_view name) {
    const ClassOffers* offers = target.Offers();
    const OfferedOperation* op = offers ? offers->Find(name, false) : nullptr;
    if (!op || op->argument() != ArgumentKind::None) {
        std::fprintf(stderr, "wiring: %s offers no operation '%.*s' without an argument\n",
                     offers ? offers->name().c_str() : "a class without offers", int(name.size()),
                     name.data());
        std::abort();
    }
    return *op;
}

}  // namespace bh
