#include "features/prestige_controller.h"

#include "core/class_wide_state.h"

namespace bh {

Published<PrestigeController> PrestigeController::Instance;

namespace {
const ClassWideFields kClassWide{PrestigeController::Instance};
}  // namespace

}  // namespace bh
