#include "services/analytics_controller.h"

#include "platform/scene/engine.h"

namespace bh {

void AnalyticsController::OnStart() {
    engine().analytics().Initialize();
}

}  // namespace bh
