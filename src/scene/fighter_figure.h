// The fighter's body: its proportions, its stance, and how it is drawn from a skeleton.
// Shared by the fighter on the fight screen and the kick icons.
#pragma once

#include "platform/drawing/painter.h"
#include "scene/figure_pose.h"

namespace bh {

const Proportions& FighterBody();
// Guard up, lead (left) leg forward, weight between the feet.
Pose FighterStance();

// The full figure in its own colours: gi, belt, skin, headband.
void DrawFighterFigure(Painter& p, const Affine& world, const Skeleton& s);

// Which limb a strike event names: 0 right foot, 1 left foot, 2 right hand, 3 left hand;
// -1 for any other event.
int StrikeLimb(std::string_view event);
inline constexpr const char* kStrikeEvents[4] = {"AttackRightFoot", "AttackLeftFoot",
                                                 "AttackRightHand", "AttackLeftHand"};
// Where a limb strikes, in figure space; the enemy stands in front, towards +x on screen.
Vec2 StrikePoint(const Skeleton& s, int limb);

}  // namespace bh
