#include "core/sound_controller.h"

#include "core/class_wide_state.h"

namespace bh {

Published<SoundController> SoundController::Instance;

namespace {
const ClassWideFields kClassWide{SoundController::Instance};
}  // namespace

}  // namespace bh
