#include "features/prestige_controller.h"

#include "core/class_wide_state.h"

namespace bh {

PrestigeController* PrestigeController::Instance = nullptr;

namespace {
const ClassWideFields kClassWide{PrestigeController::Instance};
}  // namespace

}  // namespace bh
