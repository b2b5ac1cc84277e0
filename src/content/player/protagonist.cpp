#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/figures/zelvire_figure.h"
#include "content/player/prompt.h"
#include "content/ui/interface.h"
#include "engine/animation/animation.h"
#include "engine/render/camera.h"
#include "engine/render/image_effects.h"
#include "player/camera/orbit_camera.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_script.h"

namespace zv {

PromptScript& AddPrompt(Node& node, const PromptSetup&) {
    return node.Add<PromptScript>();
}

void AddProtagonist(SchoolDay& day) {
    auto& zelvire = day.Add<ZelvireScript>("ZelvireChan");
    zelvire.GetNode().PlaceAt(day.World.Place("ProtagonistStart"));
    zelvire.CharacterAnimation = BuildZelvireFigure(zelvire.GetNode()).CharacterAnimation;

    Node& camera = day.GetScene().NewNode("MainCamera").SetTag("MainCamera");
    zelvire.MainCamera = camera.Add<Camera>();
    zelvire.OrbitCamera = camera.Add<OrbitCamera>();
    zelvire.OrbitCamera->Pivot = zelvire.GetNode().AddChild("CameraFocus", {0, 1.4f, 0});
    camera.Add<Bloom>();
    camera.Add<MotionBlur>().SetEnabled(false);
    for (int i = 0; i < 3; ++i) camera.Add<Vignette>();
    InterfaceOf(day.GetScene()).Hud.Group("PromptParent");
}

}  // namespace zv
