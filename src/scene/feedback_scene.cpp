#include <cmath>
#include <string>

#include "core/fight_feedback.h"
#include "core/sound_controller.h"
#include "scene/art_shapes.h"
#include "scene/palette.h"
#include "scene/scene_parts.h"
#include "scene/sound_art.h"
#include "scene/ui_builder.h"

namespace bh {

namespace {

constexpr int kNumberPool = 14;
constexpr int kSparkPool = 6;
constexpr Rect kFightZone{0, 250, 720, 680};
// The enemy's chest, where its damage numbers rise from.
constexpr Vec2 kEnemyChest{500, 600};

// A burst of light: eight rays about a bright core, in the tint's colour.
void PaintSpark(Painter& p, const Affine& world, const Rect& box, Color tint) {
    Affine m = art::BoxFrame(world, box);
    const Vec2 c{50, 50};
    for (int ray = 0; ray < 8; ++ray) {
        const float angle = float(ray) * 0.785398f;
        const float reach = ray % 2 ? 30.0f : 48.0f;
        const Vec2 dir{std::cos(angle), std::sin(angle)}, side{-dir.y * 5, dir.x * 5};
        art::FillTriangle(p, m, {c.x + side.x, c.y + side.y},
                          {c.x + dir.x * reach, c.y + dir.y * reach}, {c.x - side.x, c.y - side.y},
                          tint);
    }
    FillEllipse(p, m, c, {14, 14}, Color::White().WithAlpha(tint.a));
}

const Sprite& SparkSprite() {
    static const Sprite sprite{"spark", {100, 100}, PaintSpark};
    return sprite;
}

}  // namespace

void BuildSounds(SoundController& sound) {
    sound._hitSounds = KickHitSounds();
    sound._punchSounds = PunchHitSounds();
    sound._enemyDeadHuman = HumanDeathSounds();
    sound._enemyDeadCreature = CreatureDeathSounds();
    sound._uiCoinGet = CoinChimeSounds();
    // The single sounds are kept as pointers to what these functions return by reference, so those
    // sounds must outlive the controller.
    sound._uiDiamondGet = &DiamondSound();
    sound._upgrade = &UpgradeSound();
    sound._buy = &BuySound();
    sound._uiClick = &ClickSound();
    sound._uiEquip = &EquipSound();
    sound._weaponStrike = &WeaponStrikeSound();
    sound._popupOpen = &PopupOpenSound();
    sound._popupClose = &PopupCloseSound();
    sound._wheelTick = &WheelTickSound();
    sound._wheelPrize = &WheelPrizeSound();
    sound._speedStart = &SpeedStartSound();
    sound._speedEnd = &SpeedEndSound();
    sound._prestige = &PrestigeSound();
    sound.musicTracks = MusicTracks();
}

void BuildFightFeedback(Node& hud, Node& shaken, FightFeedback& feedback) {
    Node& layer = AddBox(hud, "FightFeedback", {0, 0, 720, 1280});
    Image& flash = AddImage(layer, "StrikeFlash", kFightZone, Color::White().WithAlpha(0));
    flash.takesTouches = false;
    feedback.flash = &flash;
    feedback.shaken = &shaken;
    feedback.hitPoint = &AddBox(layer, "HitPoint", {kEnemyChest.x, kEnemyChest.y, 0, 0});
    for (int i = 0; i < kSparkPool; ++i) {
        Image& spark =
            AddPicture(layer, "TapSpark_" + std::to_string(i), {0, 0, 110, 110}, SparkSprite());
        spark.color = palette::kGold;
        spark.node().SetRect({0, 0}, {110, 110});  // centred on where it is put
        spark.node().SetActiveFlag(false);
        feedback.sparks.push_back(&spark);
    }
    for (int i = 0; i < kNumberPool; ++i) {
        Label& number = AddLabel(layer, "FloatingNumber_" + std::to_string(i), {0, 0, 360, 90}, "",
                                 34, palette::kText);
        number.node().SetRect({0, 0}, {360, 90});
        number.takesTouches = false;
        number.shadow = true;
        number.node().SetActiveFlag(false);
        feedback.numbers.push_back(&number);
    }
    feedback.tapLook = {palette::kDiamond, 30};
    feedback.kickLook = {palette::kText, 40};
    feedback.strikeLook = {palette::kGold, 64};
}

}  // namespace bh
