// The enemies' bodies: proportions, a stance, and a drawing, one per kind. Each draws in
// figure space facing forward (+x); the enemy turns it to face the fighter.
#pragma once

#include "platform/drawing/painter.h"
#include "scene/figure_pose.h"

namespace bh {

struct EnemyKind {
    const char* name;
    Color main;     // the colour that tells this enemy apart at a glance
    bool creature;  // falls with a creature's rasp rather than a person's cry
    Proportions body;
    Pose stance;
    void (*draw)(Painter& p, const Affine& m, const Skeleton& s);
};

// Kinds 0 bandit, 1 brute, 2 skeleton; others wrap round.
const EnemyKind& EnemyKindAt(int kind);

}  // namespace bh
