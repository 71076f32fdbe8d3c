#include "core/amount_label.h"

#include "core/game_controller.h"

namespace bh {

void AmountLabel::OnStart() {
    // A new notation redraws on the money event.
    refresh_ = GameController::OnRefreshMoneyReceived.Subscribe([this] { Show(); });
    Show();
}

void AmountLabel::Show() {
    if (!shown_.Changed(FormattingNum::notation)) return;
    const bool own = FormattingNum::notation == Notation::Short && !shortText.empty();
    label->text = own ? shortText : FormattingNum::Get(amount);
}

}  // namespace bh
