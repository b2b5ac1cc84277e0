#pragma once

#include "content/ui/interface.h"
#include "engine/scene/ref.h"
#include "modes/castle/fwd.h"

namespace zv {

/// Where things stand along the level. Play is on the plane z 0, running toward -x; the camera looks along +z,
/// so what lies behind the plane has z above 0.
namespace castle {

inline constexpr float kGroundY = 0;
inline constexpr float kUpperY = 6.5f;
/// Where she starts, and the camera's cap on the +x side.
inline constexpr float kStartX = 47.9f;
/// The east gate, behind her at the start.
inline constexpr float kEastEndX = 52;

/// The zombies' stretch of ground floor.
inline constexpr float kZombiesRightX = 46;
inline constexpr float kZombiesLeftX = 16;
/// The witch stands here facing +x; her wall stands just to her -x side and blocks the way until she dies.
inline constexpr Vec3 kWitchSpot{12, kGroundY, 0};
inline constexpr float kWitchWallX = 10.5f;
/// The climb to the upper floor: ledges of `kLedgeRise` from `kClimbStartX` down to `kUpperStartX`.
inline constexpr float kClimbStartX = 7;
inline constexpr float kLedgeRise = 1.3f;
inline constexpr float kLedgeWidth = 1.8f;
inline constexpr int kLedgeCount = 5;
inline constexpr float kUpperStartX = kClimbStartX - kLedgeCount * kLedgeWidth;
/// The jars' stretch of the upper floor.
inline constexpr float kJarsRightX = -6;
inline constexpr float kJarsLeftX = -26;

/// The boss arena, floor `kUpperY`, closed at `kArenaLeftX`. The trigger and `BossBattleWall` are at its +x entrance.
inline constexpr float kArenaLeftX = -38.5f;
inline constexpr float kArenaRightX = -31;
inline constexpr float kArenaMiddleX = -34.675f;
inline constexpr float kBossWallX = -30;
/// Where the developer key puts her, inside the arena.
inline constexpr Vec3 kArenaSpot{-31.75f, 6.51f, 0};
/// Where her cutscene walk ends.
inline constexpr float kCutsceneX = -34;
/// The boss's balcony behind the plane, and where it comes down to before the fight.
inline constexpr Vec3 kBalconySpot{kArenaMiddleX, 9.2f, 4.2f};
inline constexpr Vec3 kBossDescentSpot{kArenaMiddleX, 7.5f, 2.8f};

}  // namespace castle

/// The castle level while it is being built. The staging fills the first part; the foes fill the refs at the end,
/// which the staging then wires to its own behaviours.
struct CastleLevel {
    Scene& World;
    const Interface& Screen;
    /// On the object "ZelmontChan", tagged "Player".
    ZelvaniaZelmontScript& Zelmont;
    ZelvaniaCameraScript& Camera;
    ZelvaniaJukeboxScript& Jukebox;
    /// Her bars and level are on it, and the boss's bar goes on it too; the try-again window lies above it.
    Ui Hud;

    // Set by the foes.
    /// The boss's bar, which she hides when she dies.
    Ref<Node> BossHealthBar;
    Ref<ZelvaniaDraculaScript> Dracula;
    Ref<ZelvaniaZombieSpawnerScript> ZombieSpawner;
    /// The boss's wine glass: a rigid body without gravity, parented to its hand.
    Ref<Node> Glass;
};

/// The zombies, the witch and her wall, the candlesticks, the jars, and the boss with its glass and its bar.
void AddCastleFoes(CastleLevel& level);

}  // namespace zv
