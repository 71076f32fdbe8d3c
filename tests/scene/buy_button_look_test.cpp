// The shop's buy buttons as the player reads them: an entry that can be bought now says so
// in plain white on a face that white reads on, one that cannot in a faded white on grey.
#include <gtest/gtest.h>

#include "scene/palette.h"
#include "support/game_fixture.h"

namespace bh::test {
namespace {

class BuyButtonLookTest : public GameTest {};

TEST_F(BuyButtonLookTest, EveryEntryKindWritesItsPriceWhiteOnAReadableFace) {
    const char* const kEntries[] = {"UpgradeContainer_0", "WeaponUiContainer_1",
                                    "EquipUiContainer_1", "BoosterUiContainer_SwordUpgrade"};
    for (double coins : {1e12, 0.0}) {
        GameController::curMoney = coins;
        GameController::AddMoney(0);  // the money event redraws every entry
        for (const char* entry : kEntries) {
            SCOPED_TRACE(std::string(entry) + (coins > 0 ? " affordable" : " too dear"));
            const Node* button = scene().Find(std::string(entry) + "/buy_button");
            ASSERT_NE(button, nullptr);
            const Color face = button->FindComponent<Image>()->color;
            const Color text = button->FindComponentBelow<Label>()->color;
            if (coins > 0) {
                EXPECT_EQ(text, Color::White());
                EXPECT_EQ(face, palette::kSuccess);
                EXPECT_GE(palette::Contrast(text, face), palette::kReadableContrast);
            } else {
                EXPECT_EQ(text, Color::Bytes(255, 255, 255, 100));
                EXPECT_EQ(face, palette::kDisabled);
            }
        }
    }
}

}  // namespace
}  // namespace bh::test
