/*
 * Runs a table of textual calls, written TARGET.OP or TARGET[ID].OP, through RunCall against one
 * live scene and compares the returned error, if there is one, with the exact text expected. The
 * fixture adds a second kind of entry that shares id 0 with a kick entry, so a lookup that ignored
 * the class would reach the wrong object. The calls share the scene and the static money and
 * diamond counts, so their effects add up, and the checks after the table read the totals.
 */
#include "app/sim_calls.h"

#include "core/game_controller.h"
#include "shop/upgrade_container.h"
#include "support/game_fixture.h"

namespace bh::test {
namespace {

// A second kind of shop entry, with an id that a kick entry has too.
class ToyEntry : public ComponentOf<ToyEntry, Container> {
public:
    int polished = 0;
    void Polish() { ++polished; }
    // "ToyEntry" is the class name a call's target is matched by. RefreshUI is not listed here,
    // yet the table expects it to work through the base.
    static void DeclareOffers(OffersOf<ToyEntry>& offers) {
        offers.Named("ToyEntry").Operation("Polish", &ToyEntry::Polish);
    }
};

class SimCallsTest : public GameTest {
protected:
    // The base SetUp has to come first, since the toy is attached to the scene it prepares.
    void SetUp() override {
        GameTest::SetUp();
        // Ahead of the kick entries in the tree, so a search by id alone would find it.
        toy = &scene().Find("GameManager")->AddChild("ToyEntry_0").Attach<ToyEntry>();
        // A static member, so it outlives a single test and is set again for each one.
        GameController::curMoney = 1e6;
    }
    // Not owned here: the component belongs to the scene's tree.
    ToyEntry* toy = nullptr;
};

TEST_F(SimCallsTest, EntriesAreFoundByTheirClassAndIdAndOnlyOfferTheirOwnOperations) {
    // An empty argument stands for a call without ARG; an empty error means the call must be
    // accepted.
    struct Case {
        const char* target_op;
        std::optional<std::string> argument;
        std::optional<std::string> error;
    };
    const Case cases[] = {
        {"UpgradeContainer[0].Upgrade", std::nullopt, std::nullopt},
        {"ToyEntry[0].Polish", std::nullopt, std::nullopt},
        {"ToyEntry[0].RefreshUI", std::nullopt, std::nullopt},  // its base's
        {"ToyEntry[0].Upgrade", std::nullopt, "ToyEntry has no operation 'Upgrade'"},
        {"UpgradeContainer[0].Polish", std::nullopt, "UpgradeContainer has no operation 'Polish'"},
        {"Container[0].Upgrade", std::nullopt, "Container has no operation 'Upgrade'"},
        {"UpgradeContainer[10].Upgrade", std::nullopt, "UpgradeContainer has no entry 10"},
        {"UpgradeContainer.Upgrade", std::nullopt, "UpgradeContainer needs an entry [ID]"},
        {"GameController[0].Attack", std::nullopt, "GameController takes no [ID]"},
        {"Nothing.Attack", std::nullopt, "no component 'Nothing' to call"},
        {"GameController.Attack", "1", "GameController.Attack takes no argument"},
        {"WindowsController.OpenWindow", "Shop", std::nullopt},
        {"WindowsController.OpenWindow", "Sideways",
         "WindowsController.OpenWindow 'Sideways' is not a TypeWindow"},
        {"EnemyController.TakeDamage", "0.5", std::nullopt},
        {"GameController", std::nullopt, "usage: call TARGET.OP [ARG]"},
        {"WeaponUiContainer[1].Upgrade", std::nullopt,
         "WeaponUiContainer has no operation 'Upgrade'"},
        {"WeaponUiContainer[0].BuyMe", std::nullopt, "WeaponUiContainer has no entry 0"},
        {"EquipUiContainer[1].UpgradeMe", std::nullopt,
         "EquipUiContainer has no operation 'UpgradeMe'"},
        {"BoosterUiContainer[SwordUpgrade].BuyMe", std::nullopt,
         "BoosterUiContainer has no operation 'BuyMe'"},
        {"BoosterUiContainer[Gold].UpgradeMe", std::nullopt,
         "BoosterUiContainer has no entry Gold"},
        {"EquipUiContainer[1].BuyMe", std::nullopt, std::nullopt},
        {"BoosterUiContainer[MoreCoin].UpgradeMe", std::nullopt, std::nullopt},
        // Operations of the class itself.
        {"GameController.AddDiamond", "7", std::nullopt},
        {"GameController.SubtractDiamond", "2", std::nullopt},
        {"GameController.AddDiamond", "1.5",
         "GameController.AddDiamond '1.5' is not a whole number in 32 bits"},
        {"GameController.AddMoney", "0.25", std::nullopt},
        {"InAppManager.BuyCoinsPack1", std::nullopt, std::nullopt},
        {"InAppManager.BuyProductID", std::nullopt, "InAppManager.BuyProductID needs a text"},
    };
    // A mismatch doesn't stop the loop, so later calls still run and the totals below stay
    // meaningful.
    for (const Case& c : cases)
        EXPECT_EQ(RunCall(scene(), c.target_op, c.argument), c.error) << c.target_op;
    // The cast is unchecked and relies on the first gun container being an UpgradeContainer. Only
    // one Upgrade in the table is accepted, and it leaves the level at 2.
    auto& kick = static_cast<UpgradeContainer&>(*ui().allGunContainers[0]);
    EXPECT_EQ(kick.lvl, 2);
    EXPECT_EQ(toy->polished, 1);
    // 7 added and 2 subtracted leave 5; the refused "1.5" must add nothing.
    EXPECT_EQ(GameController::curDiamond, 5);
}

}  // namespace
}  // namespace bh::test
