// A fight that knows a popup by angled brackets: the include points up.
#pragma once

#include <features/popup.h>
