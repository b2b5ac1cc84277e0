/*
 * Ties the script words about students to the functions that carry them out, and holds those for
 * animation, movement, schedule and state; the ones for looks come from student_looks.h.
 * StudentWords hands the table out. A handler reads its fields by position, changes the part of
 * the student concerned and answers Advance, while a missing editor, mover, spot or shoe script
 * fails the line. Several words also leave their student in the module's Stud or the editor's
 * EditCharacter, replacing the one before.
 */
#include <array>

#include "engine/animation/animation.h"
#include "engine/navigation/mover.h"
#include "engine/scene/node.h"
#include "modding/components/loop_animation.h"
#include "modding/editor/pose_mod.h"
#include "modding/script/command_table.h"
#include "modding/script/cutscene_module.h"
#include "modding/script/people_reach.h"
#include "modding/script/routes.h"
#include "modding/script/script_line.h"
#include "modding/script/student_looks.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_rig.h"
#include "school/student/shoe_removal_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_clips.h"
#include "school/student/student_day.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"
#include "state/globals/student_globals.h"

namespace zv {
namespace student_words {
namespace {

/// Where a student heads once its shoes are changed: its morning spot.
constexpr int kIndoorPhase = 2;

// Words that use the editor need the module to have one; with none, the line fails here and not on
// the dereference.
qz_PoseMod& EditorOf(const ScriptLine& line) {
    if (!line.Module.mPoseMode) FailLine();
    return *line.Module.mPoseMode;
}

Animation& AnimationOf(StudentScript& student) {
    return *Facet<StudentBody>(student).CharacterAnimation;
}

// Callers fetch the mover before they change anything on the student, so one without a mover fails
// the line with its day and target unaltered.
Mover& MoverOf(StudentScript& student) {
    const Ref<Mover>& mover = Facet<StudentBody>(student).Pathfinding;
    if (!mover) FailLine();
    return *mover;
}

// The index is a schedule block, counted as StudentDay's Phase is, so passing the Phase gives the
// spot of the present block. An empty slot fails the line.
Node& Spot(StudentScript& student, int index) {
    const Ref<Node>& spot = Facet<StudentDay>(student).Destinations[index];
    if (!spot) FailLine();
    return *spot;
}

// -- Animation.

LineEnd CharacterAnimationPlay(ScriptLine& line) {
    StudentScript& student = line.Student(1);
    AnimationOf(student).Play(line.Text(2));
    return LineEnd::Advance;
}

LineEnd CharacterAnimationCrossfade(ScriptLine& line) {
    StudentScript& student = line.Student(1);
    AnimationOf(student).CrossFade(line.Text(2));
    return LineEnd::Advance;
}

LineEnd CharacterAnimationStop(ScriptLine& line) {
    AnimationOf(line.Student(1)).Stop();
    return LineEnd::Advance;
}

LineEnd CharacterAnimationPlayLoop(ScriptLine& line) {
    StudentScript& student = line.Student(1);
    const std::string& clip = line.Text(2);
    qz_PoseMod& editor = EditorOf(line);
    editor.EditCharacter = student;
    AnimationOf(student).Play(clip);
    // The marker has to be on the student's node already; this word does not add one, and fails
    // when it is missing.
    const Ref<qz_LoopAnimation> marker = Facet<Behaviour>(student).GetNode().Get<qz_LoopAnimation>();
    if (!marker) FailLine();
    marker->LoopAnimation = clip;
    marker->Loop = true;
    marker->ThisCharacter = student;
    // Comes last because it takes no arguments: the clip, the flag and the student must be in the
    // marker's fields by now.
    marker->LoopTheClip();
    return LineEnd::Advance;
}

// One body for the idle, walk and run words, where the template argument names the StudentClips
// member to write. Only the clip's name is stored: nothing is played here, and the name is not
// looked up.
template <std::string StudentClips::*Clip>
LineEnd SetMoveClip(ScriptLine& line) {
    StudentScript& student = line.Student(1);
    Facet<StudentClips>(student).*Clip = line.Text(2);
    return LineEnd::Advance;
}

LineEnd CharacterSetAnimLoop(ScriptLine& line) {
    StudentScript& student = line.Student(1);
    // The mode is passed as the line and a field number, so the helper reads field 3 itself.
    SetWrapByMode(AnimationOf(student), line.Text(2), line, 3);
    return LineEnd::Advance;
}

LineEnd CharacterReplaceAnim(ScriptLine& line) {
    StudentScript& student = line.Student(1);
    ReplaceClip(AnimationOf(student), line.Text(2), line.Text(3));
    return LineEnd::Advance;
}

// All three calls add to the student's own Animation. Put this word ahead of lines that play one
// of the added clips on a student who does not have it yet.
LineEnd CharacterAddNew(ScriptLine& line) {
    Animation& theirs = AnimationOf(line.Student(1));
    AddDelinquentClips(line, theirs);
    AddClipsOf(theirs, *Facet<ZelvireRig>(BoundZelvire(line)).CharacterAnimation);
    AddMinigameAndAssetClips(line, theirs);
    return LineEnd::Advance;
}

// -- Movement, schedule and state.

LineEnd RefPathfinding(ScriptLine& line) {
    StudentScript& student = line.Student(1);
    Node& target = line.Object(2);
    Mover& mover = MoverOf(student);
    // The destination is held twice, by the mover that walks and by the student's day. Both are
    // set to the same node; with only one changed, the student would walk to one place while its
    // day named another.
    mover.Target = target;
    Facet<StudentDay>(student).CurrentDestination = target;
    return LineEnd::Advance;
}

// Field 1 is read as an object and not as a student, so whatever node carries a Mover will do; a
// node without one fails the line.
LineEnd RefPathfindingSpeed(ScriptLine& line) {
    Node& walker = line.Object(1);
    const float speed = line.FloatQ(2);
    const Ref<Mover> mover = walker.Get<Mover>();
    if (!mover) FailLine();
    mover->Speed = speed;
    return LineEnd::Advance;
}

LineEnd CharacterGetDestinations(ScriptLine& line) {
    Facet<StudentMethods>(line.Student(1)).GetDestinations();
    return LineEnd::Advance;
}

using SpotSetter = Node& (Node::*)(const Vec3&);

/// "ChangeDestinationLocation" and "ChangeDestinationRotation": the spot of that block.
template <SpotSetter Set>
LineEnd ChangeDestination(ScriptLine& line) {
    // Set is Node::SetPosition or Node::SetEulerAngles, the only difference between the two words.
    // It acts on the spot's own node, so anyone else bound for that node is affected too. For
    // example, student:2:1:0:5 gives Destinations[2] the vector (1, 0, 5).
    StudentScript& student = line.Student(1);
    const int index = line.IntQ(2);
    const Vec3 value = line.VectorQ(3);
    (Spot(student, index).*Set)(value);
    return LineEnd::Advance;
}

/// The same for the spot of the student's present block.
template <SpotSetter Set>
LineEnd ChangeCurrentDestination(ScriptLine& line) {
    // The block is taken from Phase at the moment the line runs: at Phase 3 this changes
    // Destinations[3], and it does not follow the student into the next block. With no block
    // field, the vector starts at field 2.
    StudentScript& student = line.Student(1);
    const Vec3 value = line.VectorQ(2);
    (Spot(student, Facet<StudentDay>(student).Phase).*Set)(value);
    return LineEnd::Advance;
}

// Shared by both shoe words. A student without the shoe script fails the line, by which time Stud
// is set but ChangeShoes has not yet written the phase or the destination.
void ChangeShoesNow(StudentScript& student) {
    const Ref<ShoeRemovalScript>& change = Facet<StudentBody>(student).ShoeRemoval;
    if (!change) FailLine();
    change->PutOnShoes();  // sets up first, as at the scene's start
}

LineEnd ChangeShoes(ScriptLine& line) {
    StudentScript& student = line.Student(1);
    // Set ahead of the phase test, so the student becomes Stud even when the line does nothing
    // else.
    line.Module.Stud = student;
    StudentDay& day = Facet<StudentDay>(student);
    // Phases 0 and 1 go on; from 2 upwards the student keeps its plan. As the lines below set
    // Phase to 2, running the word again straight away stops here.
    if (day.Phase > 1) return LineEnd::Advance;
    // The spot and the mover are fetched before the shoes are changed, so a student lacking either
    // keeps its shoes, phase and destination.
    Node& spot = Spot(student, kIndoorPhase);
    Mover& mover = MoverOf(student);
    ChangeShoesNow(student);
    // These three writes belong together: Phase 2 stands for Destinations[2], and the day and the
    // mover must both name that spot.
    day.Phase = kIndoorPhase;
    day.CurrentDestination = spot;
    mover.Target = spot;
    return LineEnd::Advance;
}

LineEnd ChangeShoes2(ScriptLine& line) {
    StudentScript& student = line.Student(1);
    line.Module.Stud = student;
    // A student already indoors is left in the shoes it has. Unlike ChangeShoes, this neither
    // reads nor sets Phase, so the student goes on to wherever it was heading.
    if (!Facet<StudentDay>(student).Indoors) ChangeShoesNow(student);
    return LineEnd::Advance;
}

// Writes the flag named by the template argument and nothing else. StudsTex picks students by the
// same Teacher flag, so a Teacher line placed before it changes whom it reaches.
template <bool StudentIdentity::*Flag>
LineEnd SetIdentityFlag(ScriptLine& line) {
    StudentScript& student = line.Student(1);
    Facet<StudentIdentity>(student).*Flag = line.Bool(2);
    return LineEnd::Advance;
}

LineEnd InEvent(ScriptLine& line) {
    StudentScript& student = line.Student(1);
    Facet<StudentDay>(student).InEvent = line.Bool(2);
    return LineEnd::Advance;
}

// The editor and the mover are both found before the first write, so a line that fails on either
// leaves no student half held.
LineEnd CharacterToEdit(ScriptLine& line) {
    StudentScript& student = line.Student(1);
    const bool hold = line.Bool(2);
    qz_PoseMod& editor = EditorOf(line);
    Mover& mover = MoverOf(student);
    editor.EditCharacter = student;
    StudentDay& day = Facet<StudentDay>(student);
    // With hold true, Stop and ClubActivity are on and the mover is off; with false all three are
    // turned round, whatever ClubActivity was before the hold.
    day.Stop = day.ClubActivity = hold;
    mover.SetEnabled(!hold);
    return LineEnd::Advance;
}

// Leaves ClubActivity alone, but switches the student's own behaviour off as well as its mover.
// Release such a hold with this same word: CharacterToEdit with false starts the mover again but
// does not enable the behaviour.
LineEnd CharacterToEdit2(ScriptLine& line) {
    StudentScript& student = line.Student(1);
    const bool hold = line.Bool(2);
    qz_PoseMod& editor = EditorOf(line);
    Mover& mover = MoverOf(student);
    editor.EditCharacter = student;
    Facet<StudentDay>(student).Stop = hold;
    mover.SetEnabled(!hold);
    Facet<Behaviour>(student).SetEnabled(!hold);
    return LineEnd::Advance;
}

/// Stored under the student's own id, which is what the saved game reads.
LineEnd KillCharacter(ScriptLine& line) {
    StudentScript& student = line.Student(1);
    const int id = Facet<StudentIdentity>(student).StudentID;
    // Both records are written before the body falls, so code that BecomeRagdoll runs and that
    // asks for them finds the student dead already.
    StudentGlobals::SetStudentDying(id, true);
    StudentGlobals::SetStudentDead(id, true);
    Facet<StudentMethods>(student).BecomeRagdoll();
    return LineEnd::Advance;
}

// An entry gives the word, its handler, its fields and the text for players. The fields are
// written in the order the handler reads them, counting from 1: "student:clip" goes with
// Student(1) and Text(2). Nothing compares the two, so a handler whose fields change needs its
// entry changed by hand. The order of entries is also their order on the page that ScriptWordsPage
// builds. To add a word, write its handler above or declare it in student_looks.h, then add an
// entry here.
constexpr std::array kWords{
    ScriptWord{"CharacterAnimationPlay", CharacterAnimationPlay, "student:clip", "The student plays the clip at once."},
    ScriptWord{"CharacterAnimationCrossfade", CharacterAnimationCrossfade, "student:clip",
               "The student blends into the clip."},
    ScriptWord{"CharacterAnimationStop", CharacterAnimationStop, "student", "Stops all the student's clips."},
    ScriptWord{"CharacterAnimationPlayLoop", CharacterAnimationPlayLoop, "student:clip",
               "The student becomes the editor's, plays the clip and keeps it looping; the student needs the "
               "editor's loop marker."},
    ScriptWord{"CharacterSetIdleAnim", SetMoveClip<&StudentClips::IdleAnim>, "student:clip",
               "The clip the student plays standing."},
    ScriptWord{"CharacterSetWalkAnim", SetMoveClip<&StudentClips::WalkAnim>, "student:clip",
               "The clip the student plays walking."},
    ScriptWord{"CharacterSetRunAnim", SetMoveClip<&StudentClips::RunAnim>, "student:clip",
               "The clip the student plays running."},
    ScriptWord{"CharacterSetAnimLoop", CharacterSetAnimLoop, "student:clip:mode",
               "0 plays the student's clip once, 1 loops it, any other number plays it back and forth."},
    ScriptWord{"CharacterReplaceAnim", CharacterReplaceAnim, "student:a:b",
               "From now on the student's clip a plays the motion of clip b; nothing changes when there is no clip "
               "b."},
    ScriptWord{"CharacterAddNew", CharacterAddNew, "student",
               "Gives the student the clips of the delinquents, of the protagonist, of the pickpocket game and of "
               "the script's packed assets."},
    ScriptWord{"RefPathfinding", RefPathfinding, "student:object", "The student walks to that object."},
    ScriptWord{"RefPathfindingSpeed", RefPathfindingSpeed, "object:speed",
               "How fast that walker (a student, or anything that walks) goes, in metres a second."},
    ScriptWord{"CharacterGetDestinations", CharacterGetDestinations, "student",
               "The student takes its spots afresh from its schedule."},
    ScriptWord{"ChangeDestinationLocation", ChangeDestination<&Node::SetPosition>, "student:block:x:y:z",
               "Moves the student's spot for that schedule block to that point."},
    ScriptWord{"ChangeDestinationRotation", ChangeDestination<&Node::SetEulerAngles>, "student:block:x:y:z",
               "Turns the student's spot for that schedule block to those angles."},
    ScriptWord{"ChangeCurrentDestinationLocation", ChangeCurrentDestination<&Node::SetPosition>, "student:x:y:z",
               "Moves the spot of the student's present block to that point."},
    ScriptWord{"ChangeCurrentDestinationRotation", ChangeCurrentDestination<&Node::SetEulerAngles>, "student:x:y:z",
               "Turns the spot of the student's present block to those angles."},
    ScriptWord{"ChangeShoes", ChangeShoes, "student",
               "Before its morning, the student is in indoor shoes at once and heads for its morning spot; it "
               "becomes the script's student either way."},
    ScriptWord{"ChangeShoes2", ChangeShoes2, "student",
               "The student is in indoor shoes at once, with no change of plan; it becomes the script's student."},
    ScriptWord{"Teacher", SetIdentityFlag<&StudentIdentity::Teacher>, "student:on",
               "Whether the student counts as a teacher."},
    ScriptWord{"InEvent", InEvent, "student:on", "Whether the student is held by an event."},
    ScriptWord{"CharacterToEdit", CharacterToEdit, "student:hold",
               "The student becomes the editor's; true holds it where it is, false lets it walk on."},
    ScriptWord{"CharacterToEdit2", CharacterToEdit2, "student:hold",
               "As CharacterToEdit, and true also stops everything the student does by itself."},
    ScriptWord{"KillCharacter", KillCharacter, "student",
               "The student dies where it stands; the saved game records it as dead."},
    ScriptWord{"SetClothing", SetClothing, "student:kind", "The student wears school wear 0 to 3, or 4 the judo gi."},
    ScriptWord{"SetUniform", SetUniform, "student:n", "The student wears the n-th uniform."},
    ScriptWord{"SetAccessory", SetAccessory, "student:accessory:on",
               "Shows or hides one of the student's accessories: 0 occult book, 1 armband, 2 bento, 3 phone, 4 "
               "smartphone, 5 pen, 6 stockings."},
    ScriptWord{"DoStudAccessory", DoStudAccessory, "student:index:on",
               "Puts the protagonist's club accessory of that number on the student's head, shown or hidden."},
    ScriptWord{"HairStyle", HairStyle, "student:hairstyle", "The student's hairstyle, in the same hair colour."},
    ScriptWord{"RandStuds", RandStuds, "name",
               "Every student of that name takes a random hairstyle and a random colour for hair and eyes."},
    ScriptWord{"HairColor", HairColor, "student:r:g:b", "The colour of the student's hair, each part 0 to 1."},
    ScriptWord{"LeftEyeColor", LeftEyeColor, "student:r:g:b", "The colour of the student's left eye."},
    ScriptWord{"RightEyeColor", RightEyeColor, "student:r:g:b", "The colour of the student's right eye."},
    ScriptWord{"DoStudHair", DoStudHair, "student:object",
               "Every part of the protagonist of that name goes onto the student's head, outlined."},
    ScriptWord{"DoStudHair2", DoStudHair2, "student:hairstyle",
               "The protagonist's hairstyle of that name moves onto the student's head."},
    ScriptWord{"DoStudHair3", DoStudHair3, "object:student",
               "That object goes onto the student's head and becomes the script's object."},
    ScriptWord{"DeliStudHair", DeliStudHair, "object:student", "That object goes onto the student's head."},
    ScriptWord{"HairFromZelTo", HairFromZelTo, "student:hairstyle",
               "A copy of the protagonist's hairstyle of that name goes onto the student's head."},
    ScriptWord{"HairFromZelTo2", HairFromZelTo2, "student:hairstyle:new name",
               "As HairFromZelTo; the copy takes the new name."},
    ScriptWord{"StudCostume", StudCostume, "student", "The student wears the protagonist's costume."},
    ScriptWord{"StudTex2", StudTex2, "student", "The student's uniform takes the opened picture."},
    ScriptWord{"StudTex3", StudTex3, "student",
               "The student's uniform takes the opened picture, with the second one laid over it indoors."},
    ScriptWord{"StudTex", StudTex, "student:material", "As StudTex3, but only on that material of the student's body."},
    ScriptWord{"StudsTex", StudsTex, "material:male:teacher",
               "StudTex for every student whose being male and being a teacher match."},
};

}  // namespace
}  // namespace student_words

// The span refers to an array with static storage, so it stays valid for the whole run and callers
// need not copy the words.
std::span<const ScriptWord> StudentWords() {
    return student_words::kWords;
}

}  // namespace zv
