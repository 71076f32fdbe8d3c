// A fight that reaches the popup through its own folder's parent: it points up.
#include "../features/popup.h"
