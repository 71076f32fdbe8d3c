#include <string>

#include "common/pool_manager.h"
#include "platform/drawing/camera.h"
#include "platform/motion/particles.h"
#include "scene/enemy_figures.h"
#include "scene/scene_parts.h"

namespace bh {

namespace {
// Both stand at the same height, 860, so that they share one ground line.
constexpr Vec2 kFighterFeet{230, 860};
constexpr Vec2 kEnemyFeet{500, 860};

void SetUpCoinBurst(ParticleBurst& burst) {
    burst.count = 14;
    burst.lifetime = 0.9f;
    burst.speedMin = 250;
    burst.speedMax = 600;
    burst.sizeStart = 26;
    burst.sizeEnd = 14;
    burst.gravity = 900;
    burst.colorStart = Color::Hex(0xFFD340);
    // The end colour has zero alpha, so the coins fade out rather than vanish at once.
    burst.colorEnd = Color::Hex(0xFFB020, 0);
    burst.shape = ParticleShape::Coin;
    burst.hideWhenDone = true;  // so that the next kill shows it anew
}
}  // namespace

WorldParts BuildWorld(Node& scene_root) {
    WorldParts parts;
    Node& world = scene_root.AddChild("World");
    parts.root = &world;
    Camera& camera = world.AddChild("Main Camera").Attach<Camera>();

    Node& levels = world.AddChild("Levels");
    for (int i = 0; i < kEnvironmentCount; ++i) {
        EnvironmentRig env = BuildEnvironment(levels, i);
        Level& level = env.root->Attach<Level>();
        level.EnvColor = env.envColor;
        level.DensityFog = env.fogDensity;
        // Only the first environment starts active, and the camera takes its background from the
        // same one so that the two agree.
        env.root->SetActiveFlag(i == 0);
        if (i == 0) camera.backgroundColor = env.envColor;
        parts.levels.push_back(&level);
    }

    parts.fighter = BuildFighter(world, kFighterFeet);

    Node& enemies = world.AddChild("Enemies");
    for (int kind = 0; kind < kEnemyKindCount; ++kind) {
        EnemyRig rig = BuildEnemy(enemies, kind, kEnemyFeet);
        EnemyData& data = rig.root->Attach<EnemyData>();
        data.animator = rig.animator;
        data.CurSkinnedMeshRenderer = rig.renderer;
        data.CurEnemyGO = rig.root;
        data.deathSound = EnemyKindAt(kind).creature ? SoundController::SoundType::EnemyDeadCreature
                                                     : SoundController::SoundType::EnemyDeadHuman;
        // Every enemy starts hidden, as they all stand on the same spot.
        rig.root->SetActiveFlag(false);
        parts.enemies.push_back(&data);
    }

    Node& coins = world.AddChild("CoinEffect");
    // The burst starts 200 units from the enemy's feet, at the same x, so that coins leave the
    // body rather than the ground.
    coins.position = {kEnemyFeet.x, kEnemyFeet.y - 200, 0};
    SetUpCoinBurst(coins.Attach<ParticleBurst>());
    parts.coinEffect = &coins;
    return parts;
}

std::unique_ptr<Node> BuildHitEffectTemplate() {
    auto effect = std::make_unique<Node>("SoftFightAction2");
    auto& burst = effect->Attach<ParticleBurst>();
    burst.count = 10;
    burst.lifetime = 0.35f;
    burst.speedMin = 300;
    burst.speedMax = 700;
    burst.sizeStart = 34;
    burst.sizeEnd = 6;
    burst.gravity = 0;
    burst.colorStart = Color::Hex(0xFFF4B0);
    burst.colorEnd = Color::Hex(0xFF7A20, 0);
    burst.shape = ParticleShape::Star;
    effect->Attach<PoolObject>();
    return effect;
}

}  // namespace bh
