// The pictures of the statistics and its milestones: the menu button's chart, and one medal
// per milestone, its rim in the colour of its rank and a symbol of its kind on the disk (a
// kick's own picture for each kick).
#pragma once

#include "platform/ui/ui.h"

namespace bh {

const Sprite& StatisticsIcon();  // three bars and a rising line
// The medal of goal `goal` of Milestones::Goals().
const Sprite& MilestoneIcon(size_t goal);

}  // namespace bh
