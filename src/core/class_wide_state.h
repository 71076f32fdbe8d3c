// Restores every class-wide field of the game to the value a fresh process has.
#pragma once

namespace bh {

void ResetClassWideState();

}  // namespace bh
