// A fight in a subfolder, its include indented and spaced: it points up.
#pragma once

#if 1
#include "features/popup.h"
#endif
