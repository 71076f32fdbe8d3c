#include "services/social_controller.h"

#include "platform/scene/engine.h"

namespace bh {

void SocialController::OnStart() {
    SocialService& social = engine().social();
    if (social.IsInitialized()) {
        social.ReportActivation();
        return;
    }
    social.Initialize(BoundCall(*this, &SocialController::InitCallback));
}

void SocialController::InitCallback() {
    SocialService& social = engine().social();
    if (!social.IsInitialized()) {
        engine().log().Debug("Social network: failed to start");
        return;
    }
    social.ReportActivation();
    engine().log().Debug("Social network: ready");
}

}  // namespace bh
