#include "platform/scene/offers.h"

#include <array>

#include "platform/scene/node.h"

#include <gtest/gtest.h>

namespace bh::test {
namespace {

enum class Mood : int32_t { Calm = 0, Angry = 1 };
// Only the names are handed over, so their order has to follow the values of the enumeration:
// "Angry" is at index 1.
constexpr std::array<std::string_view, 2> kMoodNames = {"Calm", "Angry"};
ChoiceNames ChoicesOf(Mood) {
    return {"Mood", kMoodNames};
}

// One operation of each argument kind, and two of one name.
class Counter : public ComponentOf<Counter> {
public:
    int presses = 0;
    double added = 0;
    Mood mood = Mood::Calm;
    void Press() { ++presses; }
    // Shares the name "Press" with the operation above, and the presence of an argument decides
    // between them.
    void PressTimes(double times) { presses += int(times); }
    void Add(double amount) { added += amount; }
    void Feel(Mood m) { mood = m; }
    static void DeclareOffers(OffersOf<Counter>& offers) {
        offers.Named("Counter")
            .Operation("Press", &Counter::Press)
            .NumberOperation("Press", &Counter::PressTimes)
            .NumberOperation("Add", &Counter::Add)
            .ChoiceOperation("Feel", &Counter::Feel);
    }
};

// Adds an operation of its own and keeps its base's.
class LoudCounter : public ComponentOf<LoudCounter, Counter> {
public:
    int shouts = 0;
    void Shout() { ++shouts; }
    static void DeclareOffers(OffersOf<LoudCounter>& offers) {
        // Lists only what is new here, as the inherited operations are reached through the base's
        // level.
        offers.Named("LoudCounter").Operation("Shout", &LoudCounter::Shout);
    }
};

// Declares nothing: it offers what its base offers.
class QuietCounter : public ComponentOf<QuietCounter, Counter> {};

// Offers nothing at all.
class Plain : public ComponentOf<Plain> {};

TEST(Offers, AClassKeepsTheOffersOfItsBases) {
    LoudCounter loud;
    const ClassOffers& offers = *loud.Offers();
    EXPECT_EQ(offers.name(), "LoudCounter");
    EXPECT_EQ(offers.Level("LoudCounter"), &offers);
    EXPECT_EQ(offers.Level("Counter"), Counter::DeclaredOffers());
    EXPECT_EQ(offers.Level("QuietCounter"), nullptr);
    ASSERT_NE(offers.Find("Press", false), nullptr);
    offers.Find("Press", false)->Run(loud, std::nullopt);
    offers.Find("Shout", false)->Run(loud, std::nullopt);
    EXPECT_EQ(loud.presses, 1);
    EXPECT_EQ(loud.shouts, 1);
    // From the base's level the derived class's operations are out of reach.
    EXPECT_EQ(offers.Level("Counter")->Find("Shout", false), nullptr);

    // The same object as the base's, not a copy, so the name it reports is "Counter" as well.
    EXPECT_EQ(QuietCounter().Offers(), Counter::DeclaredOffers());
    EXPECT_EQ(Plain().Offers(), nullptr);
}

TEST(Offers, ArgumentsAreReadAsTheOperationTakesThem) {
    struct Case {
        const char* operation;
        std::optional<std::string_view> argument;
        std::optional<std::string> error;
        int presses = 0;
        double added = 0;
        Mood mood = Mood::Calm;
    };
    const Case cases[] = {
        {"Press", std::nullopt, std::nullopt, 1},
        {"Press", "3", std::nullopt, 3},  // the one of the two that takes a number
        {"Press", "x", "'x' is not a number"},
        {"Add", "2.5", std::nullopt, 0, 2.5},
        {"Add", std::nullopt, "needs a number"},
        {"Add", "2.5kg", "'2.5kg' is not a number"},
        {"Feel", "Angry", std::nullopt, 0, 0, Mood::Angry},
        {"Feel", "1", std::nullopt, 0, 0, Mood::Angry},
        {"Feel", "7", std::nullopt, 0, 0, Mood{7}},  // any number, as the enumeration allows
        {"Feel", "Sad", "'Sad' is not a Mood"},
        {"Feel", std::nullopt, "needs a Mood name or number"},
        {"Shout", "1", "takes no argument"},
    };
    for (const Case& c : cases) {
        LoudCounter counter;
        // The flag says whether an argument was given and picks between operations of one name.
        // Where only the other kind exists it is still found, so that running it can explain the
        // mistake: "Shout" with "1" gives "takes no argument".
        const OfferedOperation* op = counter.Offers()->Find(c.operation, c.argument.has_value());
        ASSERT_NE(op, nullptr) << c.operation;
        EXPECT_EQ(op->Run(counter, c.argument), c.error) << c.operation;
        // Rows with an error leave these at their defaults, so a refused argument must not change
        // the component.
        EXPECT_EQ(counter.presses, c.presses) << c.operation;
        EXPECT_EQ(counter.added, c.added) << c.operation;
        EXPECT_EQ(counter.mood, c.mood) << c.operation;
    }
}

TEST(Offers, EveryOfferingComponentIsVisitedInTreeOrder) {
    Node root("Root");
    root.Attach<Plain>();
    root.Attach<Counter>();
    Node& child = root.AddChild("Child");
    child.SetActiveFlag(false);  // inactive nodes count too
    child.Attach<QuietCounter>();
    root.AddChild("Second").Attach<LoudCounter>();
    std::vector<std::string> seen;
    ForEachOffering(root, [&](Component& c, const ClassOffers& offers) {
        seen.push_back(offers.name() + "@" + c.node().name());
    });
    // A node comes before its children, and a child before the next sibling. The plain component
    // is skipped, and the quiet one appears under its base's name.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"Counter@Root", "Counter@Child", "LoudCounter@Second"}));
}

}  // namespace
}  // namespace bh::test
