/*
 * Builds the camera that follows her through school, with its image effects, and wires it to her
 * facets and the scripts that steer it. AddSchoolCamera makes the node, then runs AddEffects,
 * AddOrbit and AddShots. AddShots must come last, since it reads the OrbitCamera that AddOrbit
 * stores. Her rig has to be filled beforehand, because the first-person view hangs from the last
 * bone of its Spine.
 */
#include "content/day/school_day.h"
#include "content/player/protagonist.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/image_effects.h"
#include "engine/scene/behaviour.h"
#include "player/camera/camera_effects_script.h"
#include "player/camera/orbit_camera.h"
#include "player/camera/shoulder_camera_script.h"
#include "player/camera/zoom_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/manager/student_manager_script.h"
#include "school/time/portal_script.h"

namespace zv {
namespace {

constexpr float kOpeningPitch = 11;
/// Above every other view of the school, and below the interface.
constexpr float kCinematicDepth = 10;

// The effect takes its place in the camera's order although it starts disabled, so swapping Add
// for AddOff never shifts the others. The reference lets a caller store it for switching on later.
template <class Effect>
Effect& AddOff(Node& camera) {
    Effect& effect = camera.Add<Effect>();
    effect.SetEnabled(false);
    return effect;
}

/// Others find effects by their order: the first bloom is the clock's, and the third vignette the atmosphere's.
void AddEffects(Node& camera, ZelvireScript& zelvire) {
    auto& effects = camera.Add<CameraEffectsScript>();
    Facet<ZelvireScreen>(zelvire).CameraEffects = effects;
    effects.Zelvire = zelvire;
    effects.Noticed = "sting_noticed";
    effects.MurderNoticed = "sting_murder";
    effects.RavozaNoticed = "sting_heartbreak";

    // On from the start and stored nowhere here, since it is found by its place. It must stay
    // ahead of AlarmBloom, or the clock would pick up the alarm's bloom.
    camera.Add<Bloom>();
    effects.AlarmBloom = AddOff<Bloom>(camera);
    Facet<ZelvireScreen>(zelvire).SelectGrayscale = camera.Add<SelectiveGrayscale>();
    Facet<ZelvireScreen>(zelvire).ColorCorrection = AddOff<ColorCorrection>(camera);
    Facet<ZelvireScreen>(zelvire).ZelvireColorCorrection = AddOff<ColorCorrection>(camera);
    effects.Vignette = camera.Add<Vignette>();
    Facet<ZelvireScreen>(zelvire).Vignette = AddOff<Vignette>(camera);
    // The third vignette, again kept only by its place: the effects script holds the first and her
    // screen facet the second. Another vignette added above this line would push it to fourth.
    camera.Add<Vignette>();
    AddOff<MotionBlur>(camera);
    Facet<ZelvireScreen>(zelvire).Obscurance = AddOff<AmbientObscurance>(camera);
    Facet<ZelvireScreen>(zelvire).DepthOfField = AddOff<DepthOfField>(camera);
    Facet<ZelvireScreen>(zelvire).Blur = AddOff<ScreenBlur>(camera);
    Facet<ZelvireScreen>(zelvire).HighlightingR = AddOff<HighlightEffect>(camera);
}

void AddOrbit(Node& camera, ZelvireScript& zelvire) {
    Facet<ZelvireRig>(zelvire).CameraTarget = Facet<Behaviour>(zelvire).GetNode().AddChild("CameraTarget", kUp);
    Facet<ZelvireScreen>(zelvire).OrbitCamera = camera.Add<OrbitCamera>();
    Facet<ZelvireScreen>(zelvire).OrbitCamera->LowestHeight = 1;
    // A little above the zoom's own point, so that she doesn't stand in front of what she is looking at.
    Facet<ZelvireScreen>(zelvire).OrbitCamera->Pivot =
        Facet<ZelvireRig>(zelvire).CameraTarget->AddChild("CameraPivot", {0, 0.2f, 0});
    // The zoom sits on CameraTarget, the pivot's parent, so whatever moves that node carries the
    // pivot along and keeps the 0.2 between them.
    auto& zoom = Facet<ZelvireRig>(zelvire).CameraTarget->Add<ZoomScript>();
    zoom.CameraScript = Facet<ZelvireScreen>(zelvire).OrbitCamera;
    zoom.Zelvire = zelvire;
}

void AddShots(SchoolDay& day, Node& camera, ZelvireScript& zelvire) {
    Node& root = Facet<Behaviour>(zelvire).GetNode();
    auto& shots = camera.Add<ShoulderCameraScript>();
    Facet<ZelvireScreen>(zelvire).ShoulderCamera = shots;
    shots.Zelvire = zelvire;
    shots.OrbitCamera = Facet<ZelvireScreen>(zelvire).OrbitCamera;
    shots.MyAudio = camera.Add<AudioSource>();
    shots.StruggleLose = "struggle_lost";
    shots.Slam = "body_slam";
    day.Link(shots.Portal);

    // On her chest, which bends as she aims.
    Node& chest = *Facet<ZelvireRig>(zelvire).Spine.Last();
    // The point is given in her root's space, 1.44 up and 0.08 ahead, then taken through world
    // space into the chest's. The view thus starts at that spot however the bone is turned, and
    // follows the chest afterwards. The result depends on the chest's pose at the moment of this
    // call.
    shots.CameraPOV = Facet<ZelvireRig>(zelvire).CameraPOV =
        chest.AddChild("CameraPOV", chest.InverseTransformPoint(root.TransformPoint({0, 1.44f, 0.08f})));
    shots.CameraFocus = Facet<ZelvireRig>(zelvire).CameraFocus =
        Facet<ZelvireRig>(zelvire).CameraPOV->AddChild("CameraFocus", kForward);
    // Unlike the first-person view, these hang from her root, so they turn with her but don't bend
    // with her chest.
    shots.ShoulderPOV = root.AddChild("ShoulderPOV", {0.9f, 1.5f, -0.6f});
    shots.ShoulderFocus = root.AddChild("ShoulderFocus");
    shots.StrugglePOV = root.AddChild("StrugglePOV", {1.7f, 1.3f, 0.1f});
    shots.StruggleFocus = root.AddChild("StruggleFocus", {0, 1.1f, 0.3f});
    shots.LossPOV = {1.5f, 1, -0.2f};
    shots.LossFocus = {0, 0.35f, -0.2f};
    shots.Focus = root.AddChild("Focus", kUp);
    // Made in the scene rather than under her, so these two stay where they are put when she
    // moves.
    shots.NoticedPOV = day.GetScene().NewNode("NoticedPOV");
    shots.NoticedFocus = day.GetScene().NewNode("NoticedFocus");
}

}  // namespace

void AddSchoolCamera(SchoolDay& day, ZelvireScript& zelvire) {
    Scene& scene = day.GetScene();
    // The yaw is copied from her once, so she must already be placed and turned when this runs.
    Node& camera =
        scene.NewNode("MainCamera", kZero, {kOpeningPitch, Facet<Behaviour>(zelvire).GetNode().EulerAngles().y, 0});
    Facet<ZelvireScreen>(zelvire).MainCamera = camera.SetTag("MainCamera").Add<Camera>();
    // It takes over from her own in the scenes that she is not part of.
    AddOff<AudioListener>(camera);
    AddEffects(camera, zelvire);
    AddOrbit(camera, zelvire);
    AddShots(day, camera, zelvire);
    // The school's atmosphere drains the picture through her camera's greyscale.
    day.Later([&day, &zelvire] {
        // Both captures are references, so the day and her script must still exist when the
        // deferred call runs. The greyscale is read only then.
        day.The<StudentManagerScript>().SelectiveGreyscale = Facet<ZelvireScreen>(zelvire).SelectGrayscale;
    });

    // The whole node is inactive, so its camera draws nothing until a cinematic activates it.
    Facet<ZelvireScreen>(zelvire).CinematicCamera = scene.NewNode("CinematicCamera").SetActive(false);
    Facet<ZelvireScreen>(zelvire).CinematicCamera->Add<Camera>().Depth = kCinematicDepth;
}

}  // namespace zv
