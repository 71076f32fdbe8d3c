// The daily reminders: thirty of them are scheduled each time the game loses focus, one a
// day with a random body, and every pending one is cancelled when it comes back.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace bh {

class PushController : public ComponentOf<PushController> {
public:
    static constexpr const char* kTitle = "Brukhold";
    static constexpr int kDays = 30;

    std::vector<std::string> PushBodyText;  // the scene's own bodies come first

    void OnStart() override;
    void OnFocus(bool focused) override;

private:
    void ScheduleReminder(int day);
};

}  // namespace bh
