#include "content/castle/castle_effects.h"
#include "content/castle/castle_level.h"
#include "content/castle/castle_scenes.h"
#include "content/castle/castle_screens.h"
#include "content/castle/castle_set.h"
#include "content/effects/particles.h"
#include "content/road/staging.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "modes/castle/camera_script.h"
#include "modes/castle/intro_script.h"
#include "modes/castle/jukebox_script.h"
#include "modes/castle/zelmont_script.h"
#include "player/input/input_manager_script.h"

namespace zv {
namespace {

ZelvaniaJukeboxScript& AddJukebox(Scene& scene) {
    // The intro switches it on; it opens with the approach's first bars.
    AudioSource& music = AddMusic(scene, "music/castle_approach_intro", 1);
    music.Loop = false;
    music.GetNode().SetActive(false);
    auto& jukebox = music.GetNode().Add<ZelvaniaJukeboxScript>();
    jukebox.ApproachIntro = "music/castle_approach_intro";
    jukebox.ApproachMain = "music/castle_approach";
    jukebox.BossIntro = "music/castle_boss_intro";
    jukebox.BossMain = "music/castle_boss";
    return jukebox;
}

/// Ink-red drops from where she falls, flat and theatrical. A thin drip stays, as her death's mark.
Node& DeathBlood(Scene& scene) {
    // Seen from six metres against the night, it needs large drops of a bright red to read.
    constexpr Color kStageBlood = Color::Hex(0xD8202E);
    constexpr int kDrops = 90;
    ParticleSettings drops = particles::Splash(kStageBlood);
    drops.Burst = kDrops;
    drops.Speed = {2.6f, 4.2f};
    drops.Spread = 75;
    drops.Size = {0.1f, 0.2f};
    drops.Stretch = 0.05f;
    drops.Lifetime = {0.45f, 0.65f};  // gone before they would fall through the floor
    drops.Lit = false;
    ParticleSettings drip = particles::Drips(kStageBlood);
    drip.Size = {0.06f, 0.1f};
    drip.Lit = false;
    Node& blood = scene.NewTemplate("DeathBlood");
    blood.Add<ParticleSystem>(drops);
    blood.Add<ParticleSystem>(drip);
    return blood;
}

/// The trigger at the arena's entrance, and the portcullis that drops behind her.
void AddBossGate(Scene& scene, ZelvaniaZelmontScript& heroine) {
    Node& wall = scene.NewNode("BossBattleWall", {castle::kBossWallX, castle::kUpperY, 0});
    AddPortcullis(wall);
    wall.SetActive(false);
    Node& entrance = scene.NewNode("CutsceneTrigger", {castle::kArenaRightX - 0.5f, castle::kUpperY, 0});
    entrance.Add<BoxCollider>(Vec3(1, 3, 3), Vec3(0, 1.5f, 0)).AsTrigger();
    auto& trigger = entrance.Add<ZelvaniaCutsceneTriggerScript>();
    trigger.Zelmont = heroine;
    trigger.BossBattleWall = wall;
}

}  // namespace

void BuildZelvaniaScene(Scene& scene) {
    const Interface& screen = InterfaceOf(scene);
    AddCastleSet(scene);
    ZelvaniaZelmontScript& heroine = AddHeroine(scene);
    heroine.InputManager = screen.InputManager;
    heroine.DeathBlood = DeathBlood(scene);

    Camera& camera = AddMainCamera(scene);
    camera.FarClip = 120;
    auto& follow = camera.GetNode().Add<ZelvaniaCameraScript>();
    follow.Zelmont = heroine;
    heroine.ZelvaniaCamera = follow;
    ZelvaniaJukeboxScript& jukebox = AddJukebox(scene);
    follow.Jukebox = jukebox.GetNode();
    AddBossGate(scene, heroine);

    CastleLevel level{scene, screen, heroine, follow, jukebox, screen.Hud};
    AddHeroineHud(level);
    AddTryAgainWindow(level);
    AddCastleFoes(level);
    heroine.Dracula = level.Dracula;
    heroine.BossHealthBar = level.BossHealthBar;
    AddDialogueBox(level);
    AddIntroCard(level);
}

}  // namespace zv
