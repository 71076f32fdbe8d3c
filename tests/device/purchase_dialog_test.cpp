#include "device/services/purchase_dialog.h"

#include <gtest/gtest.h>

#include <functional>

namespace bh::test {
namespace {

TEST(PurchaseDialog, ItsButtonsAnswerAndATapBesideOrBackCancel) {
    auto tap = [](Vec2 at) {
        return [at](PurchaseDialog& d) {
            d.Pointer({PointerEvent::Kind::Press, at});
            d.Pointer({PointerEvent::Kind::Release, at});
        };
    };
    struct Case {
        const char* what;
        std::function<void(PurchaseDialog&)> act;
        std::optional<PurchaseAnswer> answer;
    };
    const Case cases[] = {
        {"buy", tap({490, 785}), PurchaseAnswer::Buy},
        {"cancel", tap({230, 785}), PurchaseAnswer::Cancel},
        {"the panel", tap({360, 560}), std::nullopt},
        {"beside", tap({360, 200}), PurchaseAnswer::Cancel},
        {"back", [](PurchaseDialog& d) { d.Back(); }, PurchaseAnswer::Cancel},
        {"a key's confirm", [](PurchaseDialog& d) { d.Confirm(); }, PurchaseAnswer::Buy},
    };
    for (const Case& c : cases) {
        PurchaseDialog dialog;
        dialog.Ask("100 Diamonds", "$0.99");
        c.act(dialog);
        EXPECT_EQ(dialog.Step(0), c.answer) << c.what;
        EXPECT_EQ(dialog.showing(), !c.answer) << c.what;
    }
}

}  // namespace
}  // namespace bh::test
