#include "core/sound_controller.h"

namespace bh {

SoundController* SoundController::Instance = nullptr;

}  // namespace bh
