#include "content/castle/castle_level.h"
#include "content/castle/castle_set.h"
#include "content/figures/figure.h"
#include "engine/physics/character_controller.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "modes/castle/zelmont_script.h"

namespace zv {

ZelvaniaZelmontScript& AddHeroine(Scene& scene) {
    Node& root = scene.NewNode("ZelmontChan", {castle::kStartX, castle::kGroundY, 0}).SetTag("Player");
    const Figure figure = BuildFigure(root, {.Outfit = Outfit::Costume});
    auto& heroine = root.Add<ZelvaniaZelmontScript>();
    heroine.MyController = root.Add<CharacterController>(0.3f, 1.5f, Vec3(0, 0.75f, 0));
    heroine.Character = figure.CharacterAnimation;
    heroine.MyRenderer = figure.MyRenderer;
    heroine.Hips = figure[Bone::Hips];
    return heroine;
}

}  // namespace zv
