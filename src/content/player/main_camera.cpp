#include "content/day/school_day.h"
#include "content/player/protagonist.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/image_effects.h"
#include "player/camera/camera_effects_script.h"
#include "player/camera/orbit_camera.h"
#include "player/camera/shoulder_camera_script.h"
#include "player/camera/zoom_script.h"
#include "player/zelvire/zelvire_script.h"
#include "school/time/portal_script.h"

namespace zv {
namespace {

constexpr float kOpeningPitch = 11;
/// Above every other view of the school, and below the interface.
constexpr float kCinematicDepth = 10;

template <class Effect>
Effect& AddOff(Node& camera) {
    Effect& effect = camera.Add<Effect>();
    effect.SetEnabled(false);
    return effect;
}

/// Others find effects by their order: the first bloom is the clock's, and the third vignette the atmosphere's.
void AddEffects(Node& camera, ZelvireScript& zelvire) {
    auto& effects = camera.Add<CameraEffectsScript>();
    zelvire.CameraEffects = effects;
    effects.Zelvire = zelvire;
    effects.Noticed = "sting_noticed";
    effects.MurderNoticed = "sting_murder";
    effects.RavozaNoticed = "sting_heartbreak";

    camera.Add<Bloom>();
    effects.AlarmBloom = AddOff<Bloom>(camera);
    zelvire.SelectGrayscale = camera.Add<SelectiveGrayscale>();
    zelvire.ColorCorrection = AddOff<ColorCorrection>(camera);
    zelvire.ZelvireColorCorrection = AddOff<ColorCorrection>(camera);
    effects.Vignette = camera.Add<Vignette>();
    zelvire.Vignette = AddOff<Vignette>(camera);
    camera.Add<Vignette>();
    AddOff<MotionBlur>(camera);
    zelvire.Obscurance = AddOff<AmbientObscurance>(camera);
    zelvire.DepthOfField = AddOff<DepthOfField>(camera);
    zelvire.Blur = AddOff<ScreenBlur>(camera);
    zelvire.HighlightingR = AddOff<HighlightEffect>(camera);
}

void AddOrbit(Node& camera, ZelvireScript& zelvire) {
    zelvire.CameraTarget = zelvire.GetNode().AddChild("CameraTarget", kUp);
    zelvire.OrbitCamera = camera.Add<OrbitCamera>();
    zelvire.OrbitCamera->LowestHeight = 1;
    // A little above the zoom's own point, so that she doesn't stand in front of what she is looking at.
    zelvire.OrbitCamera->Pivot = zelvire.CameraTarget->AddChild("CameraPivot", {0, 0.2f, 0});
    auto& zoom = zelvire.CameraTarget->Add<ZoomScript>();
    zoom.CameraScript = zelvire.OrbitCamera;
    zoom.Zelvire = zelvire;
}

void AddShots(SchoolDay& day, Node& camera, ZelvireScript& zelvire) {
    Node& root = zelvire.GetNode();
    auto& shots = camera.Add<ShoulderCameraScript>();
    zelvire.ShoulderCamera = shots;
    shots.Zelvire = zelvire;
    shots.OrbitCamera = zelvire.OrbitCamera;
    shots.MyAudio = camera.Add<AudioSource>();
    shots.StruggleLose = "struggle_lost";
    shots.Slam = "body_slam";
    day.Link(shots.Portal);

    // On her chest, which bends as she aims.
    Node& chest = *zelvire.Spine.Last();
    shots.CameraPOV = zelvire.CameraPOV =
        chest.AddChild("CameraPOV", chest.InverseTransformPoint(root.TransformPoint({0, 1.44f, 0.08f})));
    shots.CameraFocus = zelvire.CameraFocus = zelvire.CameraPOV->AddChild("CameraFocus", kForward);
    shots.ShoulderPOV = root.AddChild("ShoulderPOV", {0.9f, 1.5f, -0.6f});
    shots.ShoulderFocus = root.AddChild("ShoulderFocus");
    shots.StrugglePOV = root.AddChild("StrugglePOV", {1.7f, 1.3f, 0.1f});
    shots.StruggleFocus = root.AddChild("StruggleFocus", {0, 1.1f, 0.3f});
    shots.LossPOV = {1.5f, 1, -0.2f};
    shots.LossFocus = {0, 0.35f, -0.2f};
    shots.Focus = root.AddChild("Focus", kUp);
    shots.NoticedPOV = day.GetScene().NewNode("NoticedPOV");
    shots.NoticedFocus = day.GetScene().NewNode("NoticedFocus");
}

}  // namespace

void AddSchoolCamera(SchoolDay& day, ZelvireScript& zelvire) {
    Scene& scene = day.GetScene();
    Node& camera = scene.NewNode("MainCamera", kZero, {kOpeningPitch, zelvire.GetNode().EulerAngles().y, 0});
    zelvire.MainCamera = camera.SetTag("MainCamera").Add<Camera>();
    // It takes over from her own in the scenes that she is not part of.
    AddOff<AudioListener>(camera);
    AddEffects(camera, zelvire);
    AddOrbit(camera, zelvire);
    AddShots(day, camera, zelvire);

    zelvire.CinematicCamera = scene.NewNode("CinematicCamera").SetActive(false);
    zelvire.CinematicCamera->Add<Camera>().Depth = kCinematicDepth;
}

}  // namespace zv
