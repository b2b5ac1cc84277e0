/*
 * Assembles the player: her node, physics, helper points, body, sounds, camera and interface.
 * AddProtagonist fills her rig and school facets step by step, and the later steps read what the
 * earlier ones stored. The body must precede the camera, which hangs a view from the rig's Spine,
 * and her node must be placed before the camera copies its yaw.
 */
#include "content/player/protagonist.h"

#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/effects/particles.h"
#include "content/player/prompt.h"
#include "crime/police/police_script.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/mover.h"
#include "engine/navigation/obstacles.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/joints.h"
#include "engine/render/trail_renderer.h"
#include "home/phone/pause_screen_script.h"
#include "player/input/input_device_script.h"
#include "player/prompts/prompt_script.h"
#include "player/world/guide_script.h"
#include "player/world/mirror_script.h"
#include "player/world/obstacle_detector_script.h"
#include "player/zelvire/footsteps_script.h"
#include "player/zelvire/zelvire_anims.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/layers.h"
#include "school/manager/student_manager_script.h"
#include "social/notifications/notification_manager_script.h"
#include "social/subtitles/subtitle_script.h"

namespace zv {
namespace {

void AddSounds(ZelvireScript& zelvire) {
    Node& root = Facet<Behaviour>(zelvire).GetNode();
    auto& rig = Facet<ZelvireRig>(zelvire);
    rig.MyAudio = root.Add<AudioSource>();
    // The loop is silent at first; its volume has to be raised before it is heard.
    rig.HeartBeat = root.AddChild("HeartBeat").Add<AudioSource>("heartbeat").Looping().WithVolume(0);
    auto& anims = Facet<ZelvireAnims>(zelvire);
    anims.Laugh1 = "giggle";
    anims.Laugh2 = "giggle_2";
    anims.Laugh3 = "laugh";
    anims.Laugh4 = "laugh_wild";
    anims.ChargeUp = "charge_up";
    anims.Thud = "thud";

    auto& steps = root.AddChild("Footsteps").Add<FootstepsScript>();
    steps.Zelvire = zelvire;
    // Steps play from a source on their own node, so they don't compete with the clips on the
    // rig's MyAudio.
    steps.Sound = steps.GetNode().Add<AudioSource>();
}

/// A spark that leads her to her classroom at her own pace and leaves a ribbon on the floor.
Node& BuildGuideTrail(Scene& scene, Node& zelvire) {
    // A template, kept in the rig's Trail to be copied when a guide is wanted.
    Node& trail = scene.NewTemplate("Trail");
    auto& mover = trail.Add<Mover>();
    mover.Radius = 0;
    auto& guide = trail.Add<GuideScript>();
    guide.Pathfinding = mover;
    guide.Follower = zelvire;
    trail.Add<AudioSource>("guide_trail").Playing();

    // Above head height, so that it shows over her shoulders from behind.
    trail.AddChild("Spark", {0, 1.8f, 0}).Add<ParticleSystem>(particles::Sparkles());
    auto& ribbon = trail.AddChild("Ribbon", {0, 0.3f, 0}).Add<TrailRenderer>();
    // Points fade after 20 seconds and lie at least 0.25 apart, which bounds the ribbon's length.
    // At a speed of 1 per second that is at most 4 new points a second, or about 80 alive at once.
    ribbon.Lifetime = 20;
    ribbon.StartWidth = 0.1f;
    ribbon.EndWidth = 0.05f;
    ribbon.MinPointDistance = 0.25f;
    ribbon.Tint = Color::Hex(0xFF5C93);
    return trail;
}

void AddMirrors(SchoolDay& day) {
    for (Node* node : day.World.Root->Descendants()) {
        // The name must match exactly, so a node called "Mirror2" gets neither a prompt nor poses.
        // The loop adds components but no nodes, which leaves the tree it walks unchanged.
        if (node->Name() != "Mirror") continue;
        auto& mirror = node->Add<MirrorScript>();
        mirror.Prompt = AddPrompt(*node, {.A = "Change Pose", .Offset = {0, 0, 0.1f}, .Reach = 2.1f});
        mirror.Idles = {"f02_idleShort_00", "f02_idleGirly_00", "f02_idleConfident_00", "f02_idleElegant_00",
                        "f02_idleChill_00", "f02_tsunIdle_00",  "f02_idleDelinquent_00"};
    }
}

}  // namespace

void AddProtagonist(SchoolDay& day) {
    ZelvireScript& zelvire = AddZelvireScript(day.GetScene().NewNode("ZelvireChan"));
    Node& root = Facet<Behaviour>(zelvire).GetNode().SetLayer(kProtagonistLayer).SetTag("Player");
    // Comes before the body and the camera, because the children are given relative to this node
    // and the opening view takes its yaw.
    root.PlaceAt(day.World.Place("ProtagonistStart"));
    auto& rig = Facet<ZelvireRig>(zelvire);
    rig.MyController = root.Add<CharacterController>();
    root.Add<NavObstacle>();
    rig.RagdollDragger = root.AddChild("RagdollDragger", {0, 0.6f, -0.35f}).Add<SpringJoint>();
    rig.RagdollPK = root.AddChild("RagdollPK", {0, 1.5f, 2}).Add<SpringJoint>();
    // Starts inactive, so it detects nothing until a script switches its node on.
    rig.ObstacleDetector =
        root.AddChild("ObstacleDetector", {0, 0, 0.8f}).SetActive(false).Add<ObstacleDetectorScript>();
    // These two stand in front of her and look back. The first is straight ahead, so its yaw is
    // 180. The second is 1.2 to the side and 1.8 ahead, where facing her takes about 34 degrees
    // more (1.2 / 1.8 is close to tan 34), hence 214. Moving either point means working out its
    // yaw again.
    rig.DismemberSpot = root.AddChild("DismemberSpot", {0, 1.3f, 1.6f}, {25, 180, 0});
    rig.DigSpot = root.AddChild("DigSpot", {1.2f, 1.3f, 1.8f}, {18, 214, 0});
    rig.Trail = BuildGuideTrail(day.GetScene(), root);
    auto& school = Facet<ZelvireSchool>(zelvire);
    school.Homeroom = day.World.Place("Homeroom");
    school.InputDevice = InterfaceOf(day.GetScene()).InputDevice;

    // Fills the Spine and the other bones of the rig, so nothing that needs a bone can move above
    // this call.
    AddZelvireBody(zelvire);
    AddSounds(zelvire);
    AddSchoolCamera(day, zelvire);
    AddZelvireHud(day, zelvire);
    AddPromptParent(day);
    AddMirrors(day);
    day.Link(school.StudentManager, school.Police, school.NotificationManager, school.Subtitle,
             Facet<ZelvireScreen>(zelvire).PauseScreen);
}

}  // namespace zv
