#include "content/castle/castle_level.h"
#include "content/castle/castle_scenes.h"
#include "content/castle/castle_set.h"
#include "content/road/staging.h"
#include "modes/castle/camera_script.h"
#include "modes/castle/jukebox_script.h"
#include "modes/castle/zelmont_script.h"

namespace zv {

void BuildZelvaniaScene(Scene& scene) {
    const Interface& screen = InterfaceOf(scene);
    AddCastleSet(scene);
    ZelvaniaZelmontScript& heroine = AddHeroine(scene);

    Camera& camera = AddMainCamera(scene);
    auto& follow = camera.GetNode().Add<ZelvaniaCameraScript>();
    follow.Zelmont = heroine;
    heroine.ZelvaniaCamera = follow;

    AudioSource& music = AddMusic(scene, "music/castle_approach_intro", 1);
    auto& jukebox = music.GetNode().Add<ZelvaniaJukeboxScript>();
    follow.Jukebox = music.GetNode();

    CastleLevel level{scene, screen, heroine, follow, jukebox, screen.Hud};
    AddCastleFoes(level);
}

}  // namespace zv
