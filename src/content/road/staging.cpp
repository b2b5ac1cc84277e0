/*
 * Supplies the pieces that the road scenes have in common: cameras, music, the hill backdrop,
 * petals and the love-sick filter. The helpers build on each other, the plain camera on the main
 * one and the hill on the drifting petals. Those that return something hand back the new piece so
 * that the caller can adjust it further.
 */
#include "content/road/staging.h"

#include "content/effects/particles.h"
#include "engine/render/camera.h"
#include "engine/render/image_effects.h"
#include "engine/ui/tween.h"
#include "home/road/scene_extras.h"

namespace zv {
namespace {

/// Enables another component for as long as its own node is active.
class Relay : public Component {
public:
    WIRED(Component, Target);

    void OnEnable() override { Target->SetEnabled(true); }
    void OnDisable() override {
        // Unlike OnEnable, this can come when the target is already gone, as while a scene is torn
        // down.
        if (Target) Target->SetEnabled(false);
    }
};

}  // namespace

Camera& AddMainCamera(Scene& scene, const Vec3& position, const Vec3& euler) {
    Node& node = scene.NewNode("MainCamera", position, euler).SetTag("MainCamera");
    node.Add<AudioListener>();
    return node.Add<Camera>();
}

Camera& AddPlainCamera(Scene& scene, const Color& background) {
    Camera& camera = AddMainCamera(scene);
    camera.Clear = ClearMode::SolidColor;
    camera.BackgroundColor = background;
    return camera;
}

AudioSource& AddMusic(Scene& scene, const char* name, float volume) {
    return scene.NewNode("Music").Add<AudioSource>(name).Looping().WithVolume(volume);
}

Ui AddSchoolHill(Ui parent) {
    const Ui hill = parent.Group("SchoolHill");
    hill.Picture("road/school-hill", {}, {2560, 1152});
    AddDriftingPetals(hill, kWhite);
    // The script sits on the parent because it could not bring the hill back from a node that it
    // had itself switched off.
    parent->Add<MemeManagerScript>().Memes = {hill.GetNode()};
    return hill;
}

void AddDriftingPetals(Ui parent, const Color& color) {
    constexpr int kPetals = 22;
    for (int i = 0; i < kPetals; ++i) {
        // Steps of irrational size spread them evenly without drawing on the game's random numbers.
        const float across = Repeat(i * 0.618f, 1), phase = Repeat(i * 0.414f, 1), size = Repeat(i * 0.732f, 1);
        // Bigger petals fall faster, as if nearer: from 16 seconds for the smallest down to almost
        // 9.
        const float seconds = 16 - 7 * size;
        const Vec3 from(across * 2800 - 1100, 600, 0);
        Node& petal = parent.Sprite("Petal", {}, Vec2(20 + 18 * size), color.WithAlpha(0.8f)).GetNode();
        // The negative delay starts each petal partway through its fall, so the screen is filled
        // from the first picture.
        petal.Add<Tween>(Tween::Position, from, from + Vec3(-600, -1200, 0), seconds, Tween::Loop, -phase * seconds);
        petal.Add<Tween>(Tween::Rotation, kZero, Vec3(0, 0, 360), 4 + 4 * across, Tween::Loop, -phase * 8);
    }
}

ParticleSystem& AddFallingPetals(Node& parent, const Vec3& centre, Vec2 area, float rate) {
    auto& petals = parent.AddChild("Petals", centre).Add<ParticleSystem>(particles::Blossoms(area, centre.y));
    petals.EmissionRate = rate;
    petals.Size = {0.035f, 0.06f};
    return petals;
}

Node& AddLoveSickFilter(Camera& camera) {
    auto& grayscale = camera.GetNode().Add<SelectiveGrayscale>();
    grayscale.Desaturation = 1;
    grayscale.SetEnabled(false);
    // Deactivated before the Relay is added, as otherwise OnEnable would run while Target is still
    // unset.
    Node& filter = camera.GetNode().AddChild("LoveSickCamera").SetActive(false);
    filter.Add<Relay>().Target = grayscale;
    return filter;
}

}  // namespace zv
