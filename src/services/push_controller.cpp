#include "services/push_controller.h"

#include "platform/scene/engine.h"

namespace bh {

void PushController::OnStart() {
    PushBodyText.insert(PushBodyText.end(), {"Chief we're waiting for you!!!", "We missed you!",
                                             "We need you", "The axe broke down"});
    engine().notifications().Initialize(true);
}

void PushController::OnFocus(bool focused) {
    if (focused) {
        engine().log().Debug("Push Initialize");
        engine().notifications().Initialize(true);
        return;
    }
    if (PushBodyText.empty()) return;  // not started yet: nothing to say
    for (int day = 0; day < kDays; ++day) ScheduleReminder(day);
}

void PushController::ScheduleReminder(int day) {
    engine().log().Debug("Push add");
    Random& random = engine().random();
    const std::string& body = PushBodyText[random.WholeBelow(0, int(PushBodyText.size()))];
    int minutes = random.WholeBelow(0, 60);
    double delay = 24.0 * 3600 * (day + 1) + 60.0 * minutes;
    engine().notifications().Schedule(kTitle, body, delay, "", "", "");
}

}  // namespace bh
