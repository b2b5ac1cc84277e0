/*
 * Equips the school for noticing and reacting: trigger discs for alarms and giggles, an on-screen
 * overlay with detection markers, and viewpoints and effects on both student figures. AddSenses
 * looks up the student manager, ZelvireScript and PoliceScript at once, so all three must be built
 * before it. It makes the alarm disc, the marker and the scream burst once each, as templates, and
 * gives the same ones to both figures. The overlay comes before the marker, which takes its view
 * and layer from it.
 */
#include "content/day/senses.h"

#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/effects/particles.h"
#include "content/figures/skeleton.h"
#include "content/ui/interface.h"
#include "crime/blood/blood_effects.h"
#include "crime/police/police_script.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/canvas.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/manager/student_manager_script.h"
#include "school/props/light_switch_script.h"
#include "school/senses/alarm_disc_script.h"
#include "school/senses/detection_camera_script.h"
#include "school/senses/detection_marker_script.h"
#include "school/senses/giggle_script.h"
#include "school/senses/low_poly_student_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_school.h"

namespace zv {
namespace {

constexpr float kScreamRadius = 7;
/// A giggle disc is 500 times as wide as its template.
constexpr float kGiggleRadius = 6.0f / 500;
/// Thin enough never to reach another floor.
constexpr float kDiscHeight = 0.5f;
// Distance from the dial's middle to the pointer's lower edge, where its pivot lies.
constexpr float kRingRadius = 295;
constexpr Vec2 kPointerSize{140, 88};

Node& NewGiggleDisc(Scene& scene, const Ref<Node>& marker) {
    Node& disc = scene.NewTemplate("GiggleDisc");
    // The template's radius is only 0.012; a copy has to be widened 500 times to reach 6.
    disc.Add<CylinderCollider>(kGiggleRadius, kDiscHeight).AsZone();
    disc.Add<GiggleScript>().EmptyGameObject = marker;
    return disc;
}

DetectionCameraScript& AddDetectionOverlay(SchoolDay& day) {
    const Ui layer = AddScreenLayer(day.GetScene(), "DetectionCamera");
    Camera& camera = *layer->Get<Canvas>()->Viewer;
    Panel& panel = layer.Panel("DetectionPanel");
    auto& view = camera.GetNode().Add<DetectionCameraScript>();
    view.Overlay = camera;
    view.Panel = panel.GetNode();
    view.ZelvireChan = day.The<ZelvireScript>();
    // The facet is reached through the view's own reference, so that has to be assigned first.
    Facet<ZelvireScreen>(view.ZelvireChan).DetectionPanel = panel;
    day.The<PoliceScript>().DetectionCamera = camera.GetNode();
    return view;
}

Node& NewMarker(DetectionCameraScript& view) {
    // A template does not sit under the panel, so it copies the panel's layer to be drawn along
    // with the overlay.
    Node& root = view.GetScene().NewTemplate("DetectionMarker").SetLayer(view.Panel->Layer());
    auto& marker = root.Add<DetectionMarkerScript>();
    marker.View = view;
    marker.Dial = Ui(root).Panel("Dial");

    // The sprites are set off from the group's origin, so turning the group carries them around
    // the ring.
    const Ui pointer = Ui(*marker.Dial).Group("Pointer");
    marker.Pointer = pointer.Sprite("MarkerFrame", {0, kRingRadius}, kPointerSize);
    marker.Pointer->Pivot = pivot::kBottom;
    // Place, size and pivot match the frame's, so the bar lies exactly over it; a change to one
    // has to be made to both.
    marker.Tex = pointer.Sprite("MarkerBar", {0, kRingRadius}, kPointerSize, Color::Hex(0xFFC83D));
    marker.Tex->Pivot = pivot::kBottom;

    const Ui badge = Ui(*marker.Dial).Group("Badge");
    marker.Badge = badge.GetNode();
    badge.Sprite("Disc", {}, Vec2(80), palette::kInk);
    // The faint ring is a backing for the gauge, which has the same size and is laid over it.
    badge.Sprite("Ring", {}, Vec2(74), palette::kPaper.WithAlpha(0.22f));
    marker.Gauge = badge.Sprite("Ring", {}, Vec2(74));
    marker.Icon = badge.Sprite("CauseEye", {}, Vec2(44));
    return root;
}

Node& NewBloodyScream(Scene& scene) {
    Node& burst = scene.NewTemplate("BloodyScream");
    burst.Add<ParticleSystem>(particles::Splash(particles::kBlood));
    // The source gets no clip here; the names of the screams are on the script instead.
    burst.Add<AudioSource>().At(5, 10);
    burst.Add<BloodyScreamScript>().Screams = {"scream_girl", "scream_girl_2"};
    return burst;
}

void AddSensesTo(StudentScript& student) {
    Node& root = Facet<Behaviour>(student).GetNode();
    // Not on the head, whose trembling would shake the picture.
    Facet<StudentBody>(student).WitnessPOV = root.AddChild("WitnessPOV", {0, body::kEyeHeight, 0.3f}, {6, 0, 0});
    // Ten units straight ahead at eye height. As the root's child it turns with the body and
    // ignores the head.
    Facet<StudentBody>(student).DefaultTarget = root.AddChild("DefaultTarget", {0, body::kEyeHeight, 10});
    // These are second references to the hair locks and not new nodes, so moving one moves the
    // other. The locks must be set before this runs.
    Facet<StudentBody>(student).LeftDrill = Facet<StudentBody>(student).LeftHairLock;
    Facet<StudentBody>(student).RightDrill = Facet<StudentBody>(student).RightHairLock;

    ParticleSettings sick = particles::Jet(Color::Hex(0xA9B85C), 0.6f);
    // Keeps the jet from starting by itself whenever the figure is enabled.
    sick.PlayOnEnable = false;
    Facet<StudentBody>(student).VomitEmitter =
        Facet<StudentBody>(student).Head->AddChild("Vomit", {0, 0.02f, 0.11f}, {110, 0, 0}).Add<ParticleSystem>(sick);
    root.Add<LowPolyStudentScript>().Student = student;
}

}  // namespace

Node& NewAlarmDisc(Scene& scene) {
    Node& node = scene.NewTemplate("AlarmDisc");
    node.Add<CylinderCollider>(kScreamRadius, kDiscHeight).AsZone();
    auto& disc = node.Add<AlarmDiscScript>();
    disc.FemaleScreams = {"scream_girl", "scream_girl_2"};
    disc.MaleScreams = {"scream_boy", "scream_boy_2"};
    disc.LongFemaleScreams = {"scream_girl_long"};
    disc.LongMaleScreams = {"scream_boy_long"};
    return node;
}

void AddSenses(SchoolDay& day) {
    Scene& scene = day.GetScene();
    auto& manager = day.The<StudentManagerScript>();
    auto& zelvire = day.The<ZelvireScript>();
    // Must come before the loop over the figures, which copies this reference into both. The
    // rummage spots also read it from the rig, when the day finishes.
    Facet<ZelvireRig>(zelvire).AlarmDisc = NewAlarmDisc(scene);
    Facet<ZelvireRig>(zelvire).GiggleDisc = NewGiggleDisc(scene, manager.EmptyObject);

    Node& marker = NewMarker(AddDetectionOverlay(day));
    Node& bloody_scream = NewBloodyScream(scene);
    for (const Ref<Node>& figure : {manager.StudentChan, manager.StudentKun}) {
        StudentScript& student = *figure->Get<StudentScript>();
        Facet<StudentBody>(student).Marker = marker;
        Facet<StudentBody>(student).AlarmDisc = Facet<ZelvireRig>(zelvire).AlarmDisc;
        Facet<StudentBody>(student).BloodyScream = bloody_scream;
        AddSensesTo(student);
    }
    // The switch is in the girls' toilets.
    day.Link(Facet<StudentSchool>(manager.StudentChan->Get<StudentScript>()).LightSwitch);
}

}  // namespace zv
