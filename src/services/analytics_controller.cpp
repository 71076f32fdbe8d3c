/*
 * Initializes the engine's analytics service when its component starts.
 */
#include "services/analytics_controller.h"

#include "platform/engine.h"

namespace bh {

void AnalyticsController::OnStart() {
    engine().analytics().Initialize();
}

}  // namespace bh
