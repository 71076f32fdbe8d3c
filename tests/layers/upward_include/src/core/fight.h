// A fight that knows a popup: the include points up.
#pragma once

#include "features/popup.h"
