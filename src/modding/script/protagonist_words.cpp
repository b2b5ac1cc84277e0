/*
 * Holds the protagonist's script words and the table that ties each word to its handler, its
 * fields and a help text. ProtagonistWords hands that table out; a handler gets the ScriptLine,
 * reads its fields by number from 1, changes her, a camera or the editor, and returns Advance. Two
 * routes lead to her: BoundZelvire goes through the editor's shrine and FoundZelvire searches the
 * scene, so the words differ in what must exist before they can run. Whatever is missing fails the
 * line, and steps done before that point stay done.
 */
#include <array>

#include "crime/shrine/pray_script.h"
#include "engine/animation/animation.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "modding/editor/pose_loop.h"
#include "modding/editor/pose_mod.h"
#include "modding/script/command_table.h"
#include "modding/script/cutscene_module.h"
#include "modding/script/people_reach.h"
#include "modding/script/protagonist_looks.h"
#include "modding/script/routes.h"
#include "modding/script/script_line.h"
#include "player/camera/orbit_camera.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_anims.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"

namespace zv {
namespace zel_words {
namespace {

/// Where her first-person camera sits in her head.
constexpr Vec3 kFirstPersonEye{0, 0, 0.15f};

// Fails the line while the module has no pose editor, so callers get a reference they needn't
// test.
qz_PoseMod& EditorOf(const ScriptLine& line) {
    if (!line.Module.mPoseMode) FailLine();
    return *line.Module.mPoseMode;
}

// The clip words that use this need a shrine bound in the editor, as BoundZelvire fails the line
// without one.
Animation& BoundAnimation(const ScriptLine& line) {
    return *Facet<ZelvireRig>(BoundZelvire(line)).CharacterAnimation;
}

OrbitCamera& SceneOrbitCamera(const ScriptLine& line) {
    // Search::All counts inactive objects too, so the lookup doesn't depend on the camera's object
    // being active.
    const Ref<OrbitCamera> orbit = line.Module.GetScene().FindFirst<OrbitCamera>(Search::All);
    if (!orbit) FailLine();
    return *orbit;
}

// -- Movement, cameras and the editor.

LineEnd ZelCanMove(ScriptLine& line) {
    const bool can = line.Bool(1);
    Facet<ZelvireActions>(BoundZelvire(line)).CanMove = can;
    return LineEnd::Advance;
}

LineEnd ZelVisible(ScriptLine& line) {
    const bool visible = line.Bool(1);
    qz_PoseMod& editor = EditorOf(line);
    editor.ZelVisible = visible;
    // Nothing on her changes here: ZelVisible holds the wanted state and this flag asks the editor
    // to apply it. It is set to true for hiding as well as for showing, since it marks a request
    // and not the state.
    editor.ZelVisibleCheck = true;
    return LineEnd::Advance;
}

LineEnd PlayAsBoy(ScriptLine& line) {
    EditorOf(line).PlayAsZelvireKun();
    return LineEnd::Advance;
}

LineEnd FlyCamera(ScriptLine& line) {
    const bool flying = line.Bool(1);
    ZelvireScreen& screen = Facet<ZelvireScreen>(BoundZelvire(line));
    qz_PoseMod& editor = EditorOf(line);
    // Only the position is copied, not the rotation, and this happens for false as well as for
    // true. It comes before the switch, so the cinematic camera is already in place when it turns
    // on.
    screen.CinematicCamera->SetPosition(screen.OrbitCamera->GetNode().Position());
    screen.CinematicCamera->SetActive(flying);
    editor.FreeCam = flying;
    return LineEnd::Advance;
}

/// Everything is found before the orbiting camera is switched off, so a line that can't complete changes nothing.
LineEnd FirstPerson(ScriptLine& line) {
    ZelvireScript& zelvire = BoundZelvire(line);
    const Ref<Node>& head = Facet<ZelvireRig>(zelvire).Head;
    const Ref<Camera>& camera = Facet<ZelvireScreen>(zelvire).MainCamera;
    if (!head || !camera) FailLine();
    Node& eye = camera->GetNode();
    // HangUnder would fail the line on a parent cycle too, but only once the orbiting camera was
    // off. This test brings that failure ahead of the first change.
    CheckCanHang(eye, *head);
    SceneOrbitCamera(line).SetEnabled(false);
    HangUnder(eye, *head);
    // HangUnder doesn't keep the world placement, so the offset and rotation are set after it:
    // 0.15 along the head's z axis, with no turn relative to the head.
    eye.SetLocalPosition(kFirstPersonEye);
    eye.SetLocalRotation(kNoRotation);
    return LineEnd::Advance;
}

LineEnd FirstPerson1(ScriptLine& line) {
    // No protagonist is looked up, so unlike FirstPerson this word runs without a bound shrine.
    // The main camera stays where it is.
    SceneOrbitCamera(line).SetEnabled(false);
    return LineEnd::Advance;
}

// -- Animation clips.

template <std::string ZelvireAnims::*Clip>
LineEnd SetMoveClip(ScriptLine& line) {
    // The template argument names the ZelvireAnims field, so one body serves standing, walking and
    // running. Only the clip's name is stored here; nothing is played.
    const std::string& clip = line.Text(1);
    Facet<ZelvireAnims>(FoundZelvire(line)).*Clip = clip;
    return LineEnd::Advance;
}

LineEnd ZelPlayExistingAnimation(ScriptLine& line) {
    BoundAnimation(line).Play(line.Text(1));
    return LineEnd::Advance;
}

LineEnd ZelCrossFadeExistingAnimation(ScriptLine& line) {
    BoundAnimation(line).CrossFade(line.Text(1));
    return LineEnd::Advance;
}

LineEnd ZelStopExistingAnimation(ScriptLine& line) {
    BoundAnimation(line).Stop();
    return LineEnd::Advance;
}

LineEnd ZelExistingAnimationSpeed(ScriptLine& line) {
    const float speed = line.FloatQ(2);
    // With fields walk:2, Text(1) picks the clip walk and its Speed becomes 2. The number is read
    // before she is looked up.
    BoundAnimation(line)[line.Text(1)].Speed = speed;
    return LineEnd::Advance;
}

LineEnd ZelSetAnimWeight(ScriptLine& line) {
    const float weight = line.FloatQ(2);
    // Sets the weight on the clip's own state and starts nothing; ZelPlayExistingAnimation and
    // ZelCrossFadeExistingAnimation are the words that play a clip.
    BoundAnimation(line)[line.Text(1)].Weight = weight;
    return LineEnd::Advance;
}

LineEnd ZelSetAnimLoop(ScriptLine& line) {
    // Unlike the words that use BoundAnimation, this one finds her in the scene and needs no
    // shrine. The mode is passed on as field number 2, not as a value, because SetWrapByMode reads
    // the field itself.
    SetWrapByMode(*Facet<ZelvireRig>(FoundZelvire(line)).CharacterAnimation, line.Text(1), line, 2);
    return LineEnd::Advance;
}

LineEnd ZelReplaceAnim(ScriptLine& line) {
    ReplaceClip(BoundAnimation(line), line.Text(1), line.Text(2));
    return LineEnd::Advance;
}

LineEnd ZelAddNew(ScriptLine& line) {
    ZelvireScript& zelvire = BoundZelvire(line);
    Animation& hers = *Facet<ZelvireRig>(zelvire).CharacterAnimation;
    // Clips are added source by source, so a line that fails later keeps what it has added:
    // without a student 7 she already has the delinquents' clips.
    AddDelinquentClips(line, hers);
    const Ref<StudentScript> seventh = EditorOf(line).Turtle->StudentManager->Students[7];
    if (!seventh) FailLine();
    // AnimationOn also accepts an animation below Character, so it needn't sit on that object
    // itself.
    AddClipsOf(hers, AnimationOn(*Facet<StudentBody>(*seventh).Character));
    AddMinigameAndAssetClips(line, hers);
    return LineEnd::Advance;
}

/// A pose loop on her that holds the pose file while the clip of that mode plays.
template <int Mode>
LineEnd PoseWhile(ScriptLine& line) {
    // The table fixes Mode at 0 for standing, 1 for walking and 2 for running, so the line carries
    // only the name of the pose file.
    const std::string& pose = line.Text(1);
    // The file is read before the loop is added, so a line that waits for it adds none.
    qz_PoseLoop::AddTo(Facet<Behaviour>(BoundZelvire(line)).GetNode(), Mode, pose);
    return LineEnd::Advance;
}

// Each entry gives the word as scripts write it, its handler, its fields parted by colons and its
// help text. The array's size is deduced from the entries, so a new word needs one more entry and
// no count to change. Templated handlers appear once for each word, as SetMoveClip does for the
// idle, walk and run clips.
constexpr std::array kWords{
    ScriptWord{"ZelCanMove", ZelCanMove, "on", "false keeps her from moving by herself; true gives her back."},
    ScriptWord{"ZelVisible", ZelVisible, "on", "Shows or hides her from the editor's next frame."},
    ScriptWord{"PlayAsBoy", PlayAsBoy, "", "Dresses her as a copy of student 1, on her own bones."},
    ScriptWord{"FlyCamera", FlyCamera, "on",
               "Puts her cinematic camera where her orbiting camera is and turns it, and the editor's free camera, on "
               "or off."},
    ScriptWord{"FirstPerson", FirstPerson, "",
               "Turns the orbiting camera off and puts the main camera in her head, looking where she looks."},
    ScriptWord{"FirstPerson1", FirstPerson1, "", "Only turns the orbiting camera off."},
    ScriptWord{"ZelSetIdleAnim", SetMoveClip<&ZelvireAnims::IdleAnim>, "clip", "The clip she plays standing."},
    ScriptWord{"ZelSetWalkAnim", SetMoveClip<&ZelvireAnims::WalkAnim>, "clip", "The clip she plays walking."},
    ScriptWord{"ZelSetRunAnim", SetMoveClip<&ZelvireAnims::RunAnim>, "clip", "The clip she plays running."},
    ScriptWord{"ZelPlayExistingAnimation", ZelPlayExistingAnimation, "clip", "She plays the clip at once."},
    ScriptWord{"ZelCrossFadeExistingAnimation", ZelCrossFadeExistingAnimation, "clip", "She blends into the clip."},
    ScriptWord{"ZelStopExistingAnimation", ZelStopExistingAnimation, "", "Stops all her clips."},
    ScriptWord{"ZelExistingAnimationSpeed", ZelExistingAnimationSpeed, "clip:speed",
               "How fast she plays the clip; 1 is its own pace."},
    ScriptWord{"ZelSetAnimWeight", ZelSetAnimWeight, "clip:weight", "How strongly the clip shows on her."},
    ScriptWord{"ZelSetAnimLoop", ZelSetAnimLoop, "clip:mode",
               "0 plays the clip once, 1 loops it, any other number plays it back and forth."},
    ScriptWord{"ZelReplaceAnim", ZelReplaceAnim, "a:b",
               "From now on clip a plays the motion of clip b; nothing changes when she has no clip b."},
    ScriptWord{"ZelAddNew", ZelAddNew, "",
               "Gives her the clips of the delinquents, of student 7, of the pickpocket game and of the script's "
               "packed assets."},
    ScriptWord{"ZelIdlePose", PoseWhile<0>, "pose", "Holds her in that pose file while she stands."},
    ScriptWord{"ZelWalkPose", PoseWhile<1>, "pose", "Holds her in that pose file while she walks."},
    ScriptWord{"ZelRunPose", PoseWhile<2>, "pose", "Holds her in that pose file while she runs."},
    ScriptWord{"ZelHair", ZelHair, "hairstyle", "Shows only that hairstyle of hers; 0 shows none."},
    ScriptWord{"HairToZel", HairToZel, "object",
               "Puts a copy of that part of the students' figures on her head; nothing when neither has it."},
    ScriptWord{"HairToZel2", HairToZel2, "object:new name",
               "As HairToZel; the copy takes the new name and becomes the editor's current object."},
    ScriptWord{"DeliZelHair", DeliZelHair, "object", "Puts that object on her head."},
    ScriptWord{"LayerToZel", LayerToZel, "object", "Draws that object on her hair's layer."},
    ScriptWord{"ZelSetUniform", ZelSetUniform, "", "Puts her uniform on again."},
    ScriptWord{"ZelUniformTex", ZelUniformTex, "index", "Her uniform of that number takes the opened picture."},
    ScriptWord{"ZelCasualTex", ZelCasualTex, "index",
               "Her uniform of that number, in outdoor shoes, takes the opened picture."},
    ScriptWord{"ZelFaceTex", ZelFaceTex, "", "Her face takes the opened picture."},
    ScriptWord{"ZelHairTex", ZelHairTex, "hairstyle:material",
               "That material of that hairstyle of hers takes the opened picture."},
    ScriptWord{"ZelCostume", ZelCostume, "", "She wears her costume."},
    ScriptWord{"SkinMeshChange", SkinMeshChange, "",
               "Her body takes the shape of the first figure in the script's packed asset."},
    ScriptWord{"SkinMeshChange2", SkinMeshChange2, "object",
               "Her body takes the shape of the first figure in that object."},
    ScriptWord{"AttachSkinnedMesh", AttachSkinnedMesh, "object",
               "Each part of that model hangs on her bone of the same name, so that it moves with her."},
    ScriptWord{"AttachSkinnedMeshWithPrefix", AttachSkinnedMeshWithPrefix, "object:prefix",
               "As AttachSkinnedMesh, and each attached part is renamed with the prefix in front."},
};

}  // namespace
}  // namespace zel_words

// The span points at a constant with static storage, so nothing is copied and it stays valid as
// long as the program runs.
std::span<const ScriptWord> ProtagonistWords() {
    return zel_words::kWords;
}

}  // namespace zv
