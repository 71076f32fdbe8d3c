// The start-up screen: black from the moment the scene is made, while everything loads and
// starts, then faded away after two seconds.
#pragma once

#include "platform/motion/routine.h"
#include "platform/scene/component.h"

namespace bh {

class Image;

class Loader : public ComponentOf<Loader> {
public:
    static constexpr float kBlackSeconds = 2;
    static constexpr float kFadeSeconds = 0.3f;

    Ref<Image> LoaderWhiteScreen;  // covers the whole screen, over everything

    void OnCreate() override;

private:
    Routine FlashScreen();
};

}  // namespace bh
