#include "core/sound_controller.h"

#include "core/class_wide_state.h"

namespace bh {

SoundController* SoundController::Instance = nullptr;

namespace {
const ClassWideFields kClassWide{SoundController::Instance};
}  // namespace

}  // namespace bh
