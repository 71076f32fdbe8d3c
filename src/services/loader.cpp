#include "services/loader.h"

#include "platform/scene/engine.h"
#include "platform/ui/ui.h"

namespace bh {

void Loader::OnCreate() {
    StartRoutine(FlashScreen());
}

Routine Loader::FlashScreen() {
    LoaderWhiteScreen->color = Color::Black();
    co_await WaitSeconds{kBlackSeconds};
    engine().tweens().Colour(*LoaderWhiteScreen, Color::Clear(), {kFadeSeconds, Ease::InQuad});
}

}  // namespace bh
