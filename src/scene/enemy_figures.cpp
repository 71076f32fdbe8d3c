#include "scene/enemy_figures.h"

#include <array>
#include <cmath>
#include <initializer_list>

#include "scene/art.h"
#include "scene/art_shapes.h"

namespace bh {

namespace {

using namespace art;

// Gives a body part its own frame: a local point is turned by the angle, moved to `at`, then
// mapped by m. Inside the frame up is -y and forward is +x, so the torso runs from y 0 at the hip
// to -b.torso at the top, and the outlines tilt with the body without any change to their points.
Affine Along(const Affine& m, Vec2 at, float degrees_from_up) {
    return m * Affine::Translate(at) * Affine::Rotate(degrees_from_up);
}

// A two-segment limb in outline-then-fill order, so its joints show no seam.
void Limb(Painter& p, const Affine& m, Vec2 a, Vec2 b, Vec2 c, float r0, float r1, Color fill0,
          Color fill1, Color line) {
    // Both outlines go down before either fill; otherwise the second segment's outline would cut
    // across the first one's fill at the joint b. The a-b fill comes last, so at the joint its
    // colour covers the b-c one.
    FillCapsule(p, m, a, b, r0 + kOutline, line);
    FillCapsule(p, m, b, c, r1 + kOutline, line);
    FillCapsule(p, m, b, c, r1, fill1);
    FillCapsule(p, m, a, b, r0, fill0);
}

// ---- Bandit: lean, hooded and masked, a red scarf and a knife.

constexpr Color kBanditLine = Color::Hex(0x17131F);
// Also the bandit's `main` colour in MakeBandit, so a change here reaches beyond the drawing.
constexpr Color kBanditCloth = Color::Hex(0x4B3F78);
constexpr Color kBanditDark = Color::Hex(0x2E2748);
constexpr Color kBanditSkin = Color::Hex(0xC68B63);
constexpr Color kBanditScarf = Color::Hex(0xD92F2A);
constexpr Color kBanditBoot = Color::Hex(0x3B2A22);
constexpr Color kBanditWrap = Color::Hex(0xCFC3A6);
constexpr Color kSteel = Color::Hex(0xC9D2DE);

// The foot is split round the Limb call: its outline goes under the leg and its fill over it, so
// no line separates ankle and boot. The boot shaft then covers the lowest 40% of the shin at
// radius 12, one more than the shin's 11, so no trouser cloth shows at its sides.
void BanditLeg(Painter& p, const Affine& m, const Skeleton& s, int side, float shade) {
    const Proportions& b = EnemyKindAt(0).body;
    Color cloth = Shade(kBanditDark, shade), boot = Shade(kBanditBoot, shade);
    FillCapsule(p, m, s.heel[side], s.toe[side], 8 + kOutline, kBanditLine);
    Limb(p, m, s.hip, s.knee[side], s.ankle[side], b.legRadius, b.legRadius - 1, cloth, cloth,
         kBanditLine);
    FillCapsule(p, m, s.heel[side], s.toe[side], 8, boot);
    // Boots up to mid-shin.
    FillCapsule(p, m, s.ankle[side], Lerp(s.ankle[side], s.knee[side], 0.4f), b.legRadius, boot);
}

void BanditArm(Painter& p, const Affine& m, const Skeleton& s, int side, float shade, bool knife) {
    const Proportions& b = EnemyKindAt(0).body;
    if (knife) {
        // The blade points along the forearm, out past the fist.
        Vec2 dir = DirFromDown(s.foreArmAngle[side]);
        Vec2 tip = s.hand[side] + dir * 46, base = s.hand[side] + dir * 8;
        Vec2 across{-dir.y * 5, dir.x * 5};
        Vec2 blade[4] = {base + across, tip, base - across, s.hand[side]};
        OutlinedPolygon(p, m, blade, 4, kSteel, kBanditLine, 2.5f);
    }
    Limb(p, m, s.shoulder, s.elbow[side], s.wrist[side], b.armRadius + 1, b.armRadius,
         Shade(kBanditCloth, shade), Shade(kBanditWrap, shade), kBanditLine);
    OutlinedEllipse(p, m, s.hand[side], {10, 10}, Shade(kBanditSkin, shade), kBanditLine);
}

void BanditTorso(Painter& p, const Affine& m, const Skeleton& s) {
    const Proportions& b = EnemyKindAt(0).body;
    Affine t = Along(m, s.hip, s.torsoAngle);
    float top = -b.torso;
    const Vec2 tunic[6] = {{-22, 22},     {24, 22},       {25, top * 0.6f},
                           {16, top + 6}, {-16, top + 6}, {-24, top * 0.6f}};
    OutlinedPolygon(p, t, tunic, 6, kBanditCloth, kBanditLine);
    FillCapsule(p, t, {-8, top * 0.45f}, {18, top * 0.75f}, 3, Shade(kBanditCloth, 0.8f));
    const Vec2 sash[4] = {{-25, -6}, {27, -6}, {27, 8}, {-25, 8}};
    OutlinedPolygon(p, t, sash, 4, Color::Hex(0x7A5533), kBanditLine, 2);
    FillRoundRect(p, t, {16, -7, 10, 16}, 2, Color::Hex(0xE0B44A));
}

void BanditHead(Painter& p, const Affine& m, const Skeleton& s) {
    float r = EnemyKindAt(0).body.headRadius;
    Affine h = Along(m, s.head, s.headAngle);
    // The scarf: a loop round the neck and two long ends streaming back.
    Affine t = Along(m, s.hip, s.torsoAngle);
    float top = -EnemyKindAt(0).body.torso;
    OutlinedCapsule(p, t, {-14, top - 2}, {-58, top + 26}, 7, kBanditScarf, kBanditLine, 2.5f);
    OutlinedCapsule(p, t, {-14, top + 2}, {-48, top + 46}, 6, Shade(kBanditScarf, 0.8f),
                    kBanditLine, 2.5f);
    OutlinedCapsule(p, t, {-16, top + 2}, {20, top + 2}, 12, kBanditScarf, kBanditLine);
    // Hood, the strip of face round the eyes, and the mask below.
    OutlinedEllipse(p, h, {-3, -2}, {r + 3, r + 2}, kBanditDark, kBanditLine);
    const Vec2 face[4] = {{2, -0.42f * r}, {r + 1, -0.36f * r}, {r + 1, 0.08f * r}, {2, 0.1f * r}};
    FillPolygonLocal(p, h, face, 4, kBanditSkin);
    const Vec2 mask[5] = {{-2, 0.08f * r},
                          {r + 3, 0.06f * r},
                          {r + 1, 0.55f * r},
                          {0.5f * r, 0.95f * r},
                          {-2, 0.8f * r}};
    FillPolygonLocal(p, h, mask, 5, kBanditScarf);
    // Narrow angry eyes under a slanted brow.
    FillCapsule(p, h, {0.35f * r, -0.3f * r}, {0.88f * r, -0.16f * r}, 2.2f, kBanditLine);
    FillEllipse(p, h, {0.66f * r, -0.1f * r}, {4, 2.6f}, kBanditLine);
    FillEllipse(p, h, {0.7f * r, -0.12f * r}, {1.4f, 1.2f}, Color::White());
}

// The order of the calls is the depth order. The near arm comes last, so the knife hand passes in
// front of the head and body in any pose.
void DrawBandit(Painter& p, const Affine& m, const Skeleton& s) {
    BanditLeg(p, m, s, 1, 0.8f);
    BanditArm(p, m, s, 1, 0.8f, false);
    BanditTorso(p, m, s);
    BanditHead(p, m, s);
    BanditLeg(p, m, s, 0, 1);
    BanditArm(p, m, s, 0, 1, true);
}

// ---- Brute: huge, hunched, green-grey, with an iron pauldron and tusks.

constexpr Color kBruteLine = Color::Hex(0x1E2419);
// Also the brute's `main` colour in MakeBrute.
constexpr Color kBruteSkin = Color::Hex(0x7F9577);
constexpr Color kBruteBelly = Color::Hex(0x97A88C);
constexpr Color kBruteCloth = Color::Hex(0x6A4A30);
constexpr Color kIron = Color::Hex(0x7D8390);

// Thigh in cloth and shin in bare skin, with the foot's outline below the limb and its fill above,
// so foot and shin join without a line. The cuff covers 72% to 88% of the way from knee to ankle
// at radius 22, against 20 for the shin, so it stands slightly proud.
void BruteLeg(Painter& p, const Affine& m, const Skeleton& s, int side, float shade) {
    const Proportions& b = EnemyKindAt(1).body;
    Color skin = Shade(kBruteSkin, shade);
    FillCapsule(p, m, s.heel[side], s.toe[side], 12 + kOutline, kBruteLine);
    Limb(p, m, s.hip, s.knee[side], s.ankle[side], b.legRadius, b.legRadius - 3,
         Shade(kBruteCloth, shade), skin, kBruteLine);
    FillCapsule(p, m, s.heel[side], s.toe[side], 12, skin);
    // An iron cuff round the ankle.
    FillCapsule(p, m, Lerp(s.knee[side], s.ankle[side], 0.72f),
                Lerp(s.knee[side], s.ankle[side], 0.88f), b.legRadius - 1, Shade(kIron, shade));
}

void BruteArm(Painter& p, const Affine& m, const Skeleton& s, int side, float shade) {
    const Proportions& b = EnemyKindAt(1).body;
    Color skin = Shade(kBruteSkin, shade);
    Limb(p, m, s.shoulder, s.elbow[side], s.wrist[side], b.armRadius + 2, b.armRadius, skin, skin,
         kBruteLine);
    OutlinedEllipse(p, m, s.hand[side], {b.armRadius + 5, b.armRadius + 5}, skin, kBruteLine);
    FillCapsule(p, m, Lerp(s.elbow[side], s.wrist[side], 0.55f),
                Lerp(s.elbow[side], s.wrist[side], 0.85f), b.armRadius + 1,
                Shade(kBruteCloth, shade));
}

void BruteTorso(Painter& p, const Affine& m, const Skeleton& s) {
    const Proportions& b = EnemyKindAt(1).body;
    Affine t = Along(m, s.hip, s.torsoAngle);
    float top = -b.torso;
    const Vec2 barrel[8] = {{-40, 14},     {30, 20},   {58, top * 0.35f},  {56, top * 0.7f},
                            {30, top + 4}, {-20, top}, {-52, top * 0.72f}, {-50, top * 0.3f}};
    OutlinedPolygon(p, t, barrel, 8, kBruteSkin, kBruteLine);
    FillEllipse(p, t, {22, top * 0.3f}, {28, 36}, kBruteBelly);
    FillCapsule(p, t, {10, top * 0.72f}, {40, top * 0.62f}, 3, Shade(kBruteSkin, 0.82f));
    const Vec2 loin[4] = {{-44, -4}, {36, -2}, {40, 30}, {-42, 26}};
    OutlinedPolygon(p, t, loin, 4, kBruteCloth, kBruteLine);
    const Vec2 belt[4] = {{-46, -12}, {40, -10}, {40, 4}, {-46, 2}};
    OutlinedPolygon(p, t, belt, 4, Color::Hex(0x3E2C1E), kBruteLine, 2);
    OutlinedRoundRect(p, t, {18, -14, 20, 20}, 4, kIron, kBruteLine, 2);
}

void BrutePauldron(Painter& p, const Affine& m, const Skeleton& s) {
    Affine t = Along(m, s.shoulder, s.torsoAngle + 10) * Affine::Translate({-10, 12});
    for (float x : {-18.0f, 0.0f, 18.0f})
        OutlinedPolygon(
            p, t, std::array<Vec2, 3>{Vec2{x - 7, -22}, Vec2{x, -44}, Vec2{x + 7, -22}}.data(), 3,
            Color::Hex(0xD8D4C8), kBruteLine, 2);
    OutlinedEllipse(p, t, {0, -6}, {34, 22}, kIron, kBruteLine);
    FillEllipse(p, t, {-8, -14}, {14, 6}, Shade(kIron, 1.35f));
}

// At radius 26 the skull ends at x 28 and the jaw box, starting at -6 and 40 wide, at 34, so the
// jaw juts out by 6. The jaw is painted over the skull, and the tusks over the jaw.
void BruteHead(Painter& p, const Affine& m, const Skeleton& s) {
    float r = EnemyKindAt(1).body.headRadius;
    Affine h = Along(m, s.head, s.headAngle);
    OutlinedCapsule(p, h, {-4, -r - 4}, {-16, -r - 22}, 7, Color::Hex(0x2A2A22), kBruteLine);
    OutlinedEllipse(p, h, {0, 0}, {r + 2, r}, kBruteSkin, kBruteLine);
    // Heavy jaw, tusks, a heavy brow over a small red eye.
    OutlinedRoundRect(p, h, {-6, 0.2f * r, r + 14, r * 0.85f}, 10, kBruteSkin, kBruteLine);
    for (float x : {0.55f * r, 0.95f * r}) {
        // The tip has the smaller y, so the tusk points up: at radius 26 it rises from 7.8 to
        // -3.9, past the jaw's top edge at 5.2.
        Vec2 tusk[3] = {{x - 4, 0.3f * r}, {x + 1, -0.15f * r}, {x + 5, 0.3f * r}};
        OutlinedPolygon(p, h, tusk, 3, Color::Hex(0xF2ECD8), kBruteLine, 2);
    }
    FillCapsule(p, h, {0.1f * r, -0.38f * r}, {r + 3, -0.25f * r}, 5, Shade(kBruteSkin, 0.7f));
    FillEllipse(p, h, {0.65f * r, -0.08f * r}, {4, 3.5f}, Color::Hex(0xFF3B2A));
    FillEllipse(p, h, {-0.2f * r, 0.05f * r}, {5, 7}, Shade(kBruteSkin, 0.8f));
}

// Unlike the bandit, the head comes after the near leg, and the pauldron must come last to cover
// the top of the near arm.
void DrawBrute(Painter& p, const Affine& m, const Skeleton& s) {
    BruteLeg(p, m, s, 1, 0.8f);
    BruteArm(p, m, s, 1, 0.8f);
    BruteTorso(p, m, s);
    BruteLeg(p, m, s, 0, 1);
    BruteHead(p, m, s);
    BruteArm(p, m, s, 0, 1);
    BrutePauldron(p, m, s);
}

// ---- Skeleton: pale bones with knobbed joints, a rib cage and ember eyes.

constexpr Color kBoneLine = Color::Hex(0x3C362E);
// Also the skeleton's `main` colour in MakeSkeleton, and the tone of its near limbs; the far limbs
// use kBoneShade where the other kinds pass a shade factor.
constexpr Color kBone = Color::Hex(0xEDE6CF);
constexpr Color kBoneShade = Color::Hex(0xC2B99E);
constexpr Color kEmber = Color::Hex(0xFF6A2A);

// All three outlines precede the fills, so shaft and knobs merge into one bone; a radius of 5
// gives knobs of 8.5. Each call finishes its bone, so the next bone's outline crosses the shared
// joint and the two read as separate pieces, the opposite of Limb.
void Bone(Painter& p, const Affine& m, Vec2 a, Vec2 b, float r, Color c) {
    FillCapsule(p, m, a, b, r + kOutline, kBoneLine);
    FillEllipse(p, m, a, {r * 1.7f + kOutline, r * 1.7f + kOutline}, kBoneLine);
    FillEllipse(p, m, b, {r * 1.7f + kOutline, r * 1.7f + kOutline}, kBoneLine);
    FillCapsule(p, m, a, b, r, c);
    FillEllipse(p, m, a, {r * 1.7f, r * 1.7f}, c);
    FillEllipse(p, m, b, {r * 1.7f, r * 1.7f}, c);
}

void BoneLeg(Painter& p, const Affine& m, const Skeleton& s, int side, Color c) {
    Bone(p, m, s.hip, s.knee[side], 5, c);
    Bone(p, m, s.knee[side], s.ankle[side], 4.5f, c);
    Bone(p, m, s.heel[side], s.toe[side], 4, c);
}

void BoneArm(Painter& p, const Affine& m, const Skeleton& s, int side, Color c, bool sword) {
    if (sword) {
        // A rusty, notched sword held point forward.
        Vec2 dir = DirFromDown(s.foreArmAngle[side] - 60);
        Vec2 base = s.hand[side], tip = base + dir * 120;
        Vec2 across{-dir.y * 6, dir.x * 6};
        // Tapers from 6 to 2.4 either side of the centre line over a length of 120. The guard
        // reaches 14.4 to each side, and the hand, painted later, covers the middle of it.
        Vec2 blade[4] = {base + across, tip + across * 0.4f, tip - across * 0.4f, base - across};
        OutlinedPolygon(p, m, blade, 4, Color::Hex(0xA8987E), kBoneLine, 2.5f);
        FillCapsule(p, m, base - across * 2.4f, base + across * 2.4f, 3.5f, Color::Hex(0x6E4A2C));
    }
    Bone(p, m, s.shoulder, s.elbow[side], 4.5f, c);
    Bone(p, m, s.elbow[side], s.wrist[side], 4, c);
    OutlinedEllipse(p, m, s.hand[side], {8, 7}, c, kBoneLine);
}

void BoneTorso(Painter& p, const Affine& m, const Skeleton& s) {
    const Proportions& b = EnemyKindAt(2).body;
    Affine t = Along(m, s.hip, s.torsoAngle);
    float top = -b.torso;
    // Pelvis, spine, then the ribs curving forward from it.
    const Vec2 pelvis[6] = {{-18, -10}, {14, -14}, {22, 0}, {10, 14}, {-10, 14}, {-22, 2}};
    OutlinedPolygon(p, t, pelvis, 6, kBone, kBoneLine);
    FillEllipse(p, t, {0, 0}, {6, 5}, kBoneLine);
    FillCapsule(p, t, {-6, -8}, {-8, top + 6}, 5 + kOutline, kBoneLine);
    FillCapsule(p, t, {-6, -8}, {-8, top + 6}, 5, kBone);
    for (int i = 0; i < 4; ++i) {
        // With top at -116 the ribs start at y -88, -73, -58 and -43 and reach 30, 28, 26 and 24
        // forward, so the cage narrows downwards. Each rib rises 6 to its bend and then drops to
        // 10 below its start.
        float y = top + 28 + float(i) * 15;
        float reach = 30 - float(i) * 2;
        Vec2 a{-8, y}, mid{reach * 0.6f, y - 6}, end{reach, y + 10};
        FillCapsule(p, t, a, mid, 4 + kOutline, kBoneLine);
        FillCapsule(p, t, mid, end, 3.5f + kOutline, kBoneLine);
        FillCapsule(p, t, a, mid, 4, kBone);
        FillCapsule(p, t, mid, end, 3.5f, kBone);
    }
    // Painted after the ribs so that it lies over the front of the cage, in the darker bone tone
    // to stand apart from them.
    FillCapsule(p, t, {24, top + 30}, {26, top + 70}, 3.5f + kOutline, kBoneLine);
    FillCapsule(p, t, {24, top + 30}, {26, top + 70}, 3.5f, kBoneShade);
    // Collar bone.
    Bone(p, t, {-14, top + 16}, {20, top + 18}, 3.5f, kBone);
}

void Skull(Painter& p, const Affine& m, const Skeleton& s) {
    float r = EnemyKindAt(2).body.headRadius;
    Affine h = Along(m, s.head, s.headAngle);
    OutlinedEllipse(p, h, {0, -2}, {r, r * 0.95f}, kBone, kBoneLine);
    OutlinedRoundRect(p, h, {0.1f * r, 0.35f * r, r * 0.85f, r * 0.6f}, 6, kBone, kBoneLine);
    // Teeth.
    for (int i = 0; i < 4; ++i) {
        // At radius 30 the dark strokes fall at x 7.5, 12.6, 17.7 and 22.8, inside the jaw box
        // that runs from 3 to 28.5.
        float x = 0.25f * r + float(i) * 0.17f * r;
        FillCapsule(p, h, {x, 0.42f * r}, {x, 0.8f * r}, 1.2f, kBoneLine);
    }
    // Socket, ember and bright centre are stacked from large to small, so their order matters.
    FillEllipse(p, h, {0.5f * r, -0.12f * r}, {0.26f * r, 0.28f * r}, Color::Hex(0x231E1A));
    FillEllipse(p, h, {0.54f * r, -0.1f * r}, {4.5f, 4.5f}, kEmber);
    FillEllipse(p, h, {0.55f * r, -0.11f * r}, {2, 2}, Color::Hex(0xFFE28A));
    FillTriangle(p, h, {0.88f * r, 0.12f * r}, {0.98f * r, 0.3f * r}, {0.8f * r, 0.3f * r},
                 Color::Hex(0x231E1A));
    FillCapsule(p, h, {-0.55f * r, -0.5f * r}, {-0.2f * r, -0.2f * r}, 1.5f, kBoneShade);
}

void DrawSkeleton(Painter& p, const Affine& m, const Skeleton& s) {
    BoneLeg(p, m, s, 1, kBoneShade);
    BoneArm(p, m, s, 1, kBoneShade, false);
    BoneTorso(p, m, s);
    Skull(p, m, s);
    BoneLeg(p, m, s, 0, kBone);
    BoneArm(p, m, s, 0, kBone, true);
}

// A stance: the neutral pose with these channels bent.
struct Bend {
    PoseChannel channel;
    float degrees;
};
Pose Stance(std::initializer_list<Bend> bends) {
    Pose pose = NeutralPose();
    for (const Bend& bend : bends) pose[bend.channel] = bend.degrees;
    return pose;
}

}  // namespace

const EnemyKind& EnemyKindAt(int kind) {
    // One row a kind: its name and colour, whether it is a creature, its proportions, its
    // stance and its drawing.
    // clang-format off
    static const EnemyKind kinds[kEnemyKindCount] = {
        {"Bandit", kBanditCloth, false,
         {.thigh = 94, .shin = 92, .foot = 30, .torso = 112, .neck = 10, .headRadius = 25,
          .upperArm = 64, .foreArm = 60, .legRadius = 12, .armRadius = 9, .bodyRadius = 22},
         Stance({{kLean, 12}, {kHead, -8}, {kRThigh, -14}, {kRKnee, 18}, {kRAnkle, 10},
                 {kLThigh, 27}, {kLKnee, 34}, {kRUpper, 28}, {kRElbow, 80}, {kLUpper, 20},
                 {kLElbow, 115}}),
         DrawBandit},
        {"Brute", kBruteSkin, false,
         {.thigh = 80, .shin = 78, .foot = 38, .torso = 150, .neck = -6, .headRadius = 26,
          .upperArm = 84, .foreArm = 80, .legRadius = 23, .armRadius = 19, .bodyRadius = 50},
         Stance({{kLean, 26}, {kHead, -18}, {kRThigh, -24}, {kRKnee, 18}, {kLThigh, 28},
                 {kLKnee, 24}, {kRUpper, -4}, {kRElbow, 30}, {kLUpper, 8}, {kLElbow, 38}}),
         DrawBrute},
        {"Skeleton", kBone, true,
         {.thigh = 94, .shin = 92, .foot = 30, .torso = 116, .neck = 14, .headRadius = 30,
          .upperArm = 68, .foreArm = 64, .legRadius = 8, .armRadius = 7, .bodyRadius = 20},
         Stance({{kLean, 6}, {kHead, 8}, {kRThigh, -16}, {kRKnee, 12}, {kLThigh, 22},
                 {kLKnee, 16}, {kRUpper, 40}, {kRElbow, 60}, {kLUpper, 70}, {kLElbow, 20}}),
         DrawSkeleton},
    };
    // clang-format on
    int i = ((kind % kEnemyKindCount) + kEnemyKindCount) % kEnemyKindCount;
    return kinds[i];
}

}  // namespace bh
