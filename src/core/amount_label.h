// An amount a scene writes into a label once (a prize on the fortune wheel's face), kept in
// the notation the player chose. In the short form it may keep a shorter text of its own.
#pragma once

#include <string>

#include "core/formatting_num.h"
#include "platform/last_inputs.h"
#include "platform/scene/event.h"
#include "platform/ui/ui.h"

namespace bh {

class AmountLabel : public ComponentOf<AmountLabel> {
public:
    Ref<Label> label;
    double amount = 0;
    std::string shortText;  // in the short form; empty for the amount's own short text

    void OnStart() override;
    void OnDestroyed() override { refresh_.Reset(); }

private:
    void Show();
    Subscription refresh_;
    LastInputs<Notation> shown_;
};

}  // namespace bh
