// An inline part of a fight: its include points up.
#include "features/popup.h"
