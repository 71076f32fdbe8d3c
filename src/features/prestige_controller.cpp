#include "features/prestige_controller.h"

namespace bh {

PrestigeController* PrestigeController::Instance = nullptr;

}  // namespace bh
