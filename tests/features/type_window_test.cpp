#include "features/type_window.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace bh::test {
namespace {

TEST(PopupKinds, EachKindHasItsOwnValueAndNameAndScriptsFindItByBoth) {
    std::set<TypeWindow> values;
    std::set<std::string_view> names;
    for (const PopupKind& kind : PopupKinds()) {
        EXPECT_TRUE(values.insert(kind.type).second) << kind.name;
        EXPECT_TRUE(names.insert(kind.name).second) << kind.name;
        EXPECT_FALSE(kind.caption.empty()) << kind.name;
        EXPECT_EQ(NameOf(kind.type), kind.name);
        const ChoiceNames choices = ChoicesOf(kind.type);
        ASSERT_GT(choices.names.size(), static_cast<size_t>(kind.type));
        EXPECT_EQ(choices.names[static_cast<size_t>(kind.type)], kind.name);
    }
    // The game's own popups, under the values the code and scripts know them by.
    const char* const kGameKinds[] = {"FortuneWheel", "X2_Speed", "Prestige", "OfflineEarn",
                                      "TimeTravel",   "Shop",     "Settings"};
    for (int value = 0; value < 7; ++value)
        EXPECT_EQ(NameOf(static_cast<TypeWindow>(value)), kGameKinds[value]);
    // The first kind added to them is the statistics'; the next value is free.
    EXPECT_EQ(NameOf(kFirstAddedPopupKind), "Statistics");
    EXPECT_EQ(NameOf(NextPopupKind(kFirstAddedPopupKind)), "");
    EXPECT_EQ(NameOf(static_cast<TypeWindow>(99)), "");
    EXPECT_EQ(PopupKindOf(static_cast<TypeWindow>(-1)), nullptr);
}

}  // namespace
}  // namespace bh::test
