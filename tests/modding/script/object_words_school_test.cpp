/*
 * Runs script lines against the loaded school and checks what they did to its scene objects. The
 * first test walks an ordered table that pairs script text with a check: RunBatch runs the text
 * within one frame, then the check reads the scene. Parents, names, positions and editor
 * selections carry over from row to row, so a row often starts from what an earlier one left, and
 * moving or removing it can break those below. The second test feeds in lines that cannot complete
 * and requires the script to stay on them without running what follows.
 */
#include <functional>

#include <gmock/gmock.h>

#include "engine/animation/animation.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/storage/assets.h"
#include "engine/ui/label.h"
#include "home/phone/debug_menu_script.h"
#include "modding/components/loop_animation.h"
#include "modding/editor/old_edit_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_clips.h"
#include "support/script_school_test.h"

namespace zv {
namespace {

// Script arguments are split at colons, so the spaces and parentheses in this name travel as part
// of one argument.
constexpr std::string_view kStudent = "Student_17 (Vovov Nelira)";
constexpr std::string_view kBall = "Crystal Ball";
constexpr std::string_view kPoison = "Rat Poison";
// Tolerance in world units. Positions pass through parent transforms and back, so exact equality
// is too strict for them.
constexpr float kNear = 1e-3f;

// Lookups here go by name at the moment of the call, because the rows rename, copy and re-parent
// objects while the test runs.
class ObjectWordsSchoolTest : public ScriptSchoolTest {
protected:
    /// Found among all, so that switched-off objects count too.
    Node& Named(std::string_view name) {
        // The first match wins, so for duplicate names the result depends on the scene's node
        // order. That is why the Triplet row reads the editor's selection and does not call this.
        for (Node* node : GetScene().Nodes(Search::All)) {
            if (node->Name() == name) return *node;
        }
        // A missing object ends the test with its name in the message, and the rename row uses
        // this throw as its check.
        throw Error("no object {}", name);
    }
    // Slot 0 holds the editor's current object. It can be null, so assert before dereferencing it.
    Node* EditorCurrent() { return Editor().EditObjectRef[0].Get(); }
    // The part must exist under the name it has at that moment: "Body" and "Character" both get
    // new names partway through the first test.
    Node& StudentPart(std::string_view part) { return *Named(kStudent).FindDescendant(part); }
    /// Runs the lines together in one frame and expects them all done.
    qz_CutsceneModule& RunBatch(const std::string& lines) {
        // The added first line takes command index 0, so a reported stop at 1 means the first line
        // of the row's own text.
        qz_CutsceneModule& module = RunScript("OneFrame:true\n" + lines);
        // A non-fatal check, so the row's own expectations still run and show how far the batch
        // got.
        EXPECT_TRUE(Completed(module)) << lines << "\nstopped at line " << module.CurrentCommand;
        return module;
    }
};

MATCHER_P(Near, expected, "") {
    return Distance(arg, expected) < kNear;
}

// The check receives the module because some words store their result there, such as EditObject
// and Portal, and not in the scene.
struct Row {
    std::string Lines;
    std::function<void(qz_CutsceneModule&)> Holds;
};

// Every word of the family on the real school's objects, each row run as one batch after those above it.
TEST_F(ObjectWordsSchoolTest, EveryWordActsOnTheSchool) {
    EnterSchoolWithEditor();
    Node& poison = Named(kPoison);
    // These positions are copied by value before any row runs; later rows move the ball, and the
    // checks need where it first stood.
    const Vec3 ball_at = Named(kBall).Position();
    const Vec3 poison_at = poison.Position();
    // Only the child shares a name with one of the student's bones. The root matches none, so the
    // attach row can tell a joined part from one left alone.
    Node& puppet = GetScene().NewNode("Puppet", {3, 0, 3});
    Node& puppet_head = puppet.AddChild("Head", {0, 5, 0});
    // Serves as a parent for the ball and, at the end, as the vector that RefMoveSomething
    // follows. Rows turn it but do not move it, so its z stays 2.
    Node& arrow = GetScene().NewNode("Arrow", {0, 0, 2});
    // SetEditObjectToEditCharacter takes its target from here, so it has to be set before the
    // table runs.
    Editor().EditCharacter = Student(17);
    const DebugMenuScript& debug = The<DebugMenuScript>();
    StudentClips& clips = Facet<StudentClips>(Student(17));
    // After the bone name come ten values. The last six are scale and then position: 2, 2, 2 and
    // 0, 0.25, 0 are what the RefLoadPose row expects on the head.
    ASSERT_TRUE(Assets::Write("PoseMode/Poses/Nod.txt",
                              "Head/0.000/0.000/0.000/1.000/2.000/2.000/2.000/0.000/0.250/0.000\r\n"));
    const Vec3 zel_at = Facet<Behaviour>(Zelvire()).GetNode().Position();
    // Added before the rows so that the loop words have a component to fill in. The reference
    // stays valid when its object is renamed from "Character" to "Vovov Figure".
    qz_LoopAnimation& marker = StudentPart("Character").Add<qz_LoopAnimation>();
    const Animation& figure = *Facet<StudentBody>(Student(17)).CharacterAnimation;

    // The ball's parent through the first rows goes: Occult Club, Rat Poison, Arrow, Rat Poison,
    // Arrow, Rat Poison, Arrow, none. Each attach check compares with the place the previous row
    // left it in.
    const std::vector<Row> rows = {
        {"Activate:Crystal Ball:false\n", [&](auto&) { EXPECT_FALSE(Named(kBall).IsActiveSelf()); }},
        {"ActivateChild:Occult Club:Crystal Ball:true\nActivateChild:Occult Club:Nothing Here:false\n",
         [&](auto&) { EXPECT_TRUE(Named(kBall).IsActive()); }},
        {"ActivateChildAll:Student_17 (Vovov Nelira):Model:false\n",
         [&](auto&) {
             int off = 0;
             // Search::All is needed because the parts being counted have just been switched off.
             // The comparison adds 1 for a match and 0 otherwise.
             for (Node* part : Named(kStudent).Descendants(Search::All))
                 off += part->Name() == "Model" && !part->IsActiveSelf();
             EXPECT_EQ(off, 2) << "both shoes";
         }},
        {"ActivateChildAll:Student_17 (Vovov Nelira):Model:true\nAttach:Crystal Ball:Rat Poison\n",
         [&](auto&) {
             EXPECT_EQ(Named(kBall).Parent(), &poison);
             EXPECT_THAT(Named(kBall).Position(), Near(ball_at)) << "kept in the world";
         }},
        {"Attach2:Crystal Ball:Arrow:true\n",
         [&](auto&) {
             // With true, the ball goes to the pivot of the parent it leaves: it stood at ball_at
             // under Rat Poison and ends at poison_at while hanging from Arrow. With false, in the
             // next row, it goes to the new parent's pivot; that parent is Rat Poison again, so
             // both rows expect the same point.
             EXPECT_EQ(Named(kBall).Parent(), &arrow);
             EXPECT_THAT(Named(kBall).Position(), Near(poison_at)) << "at the old parent's pivot";
         }},
        {"Attach2:Crystal Ball:Rat Poison:false\n",
         [&](auto&) { EXPECT_THAT(Named(kBall).Position(), Near(poison_at)) << "at the new pivot"; }},
        {"RefLocalPosition:Crystal Ball:1:0:0\nAttach3:Crystal Ball:Arrow:false\n",
         [&](auto&) {
             // With false the local offset is carried over: (1, 0, 0) under Rat Poison becomes (0,
             // 0, 2) + (1, 0, 0) = (1, 0, 2) under Arrow. With true, in the next row, the world
             // position is kept, so the ball stays at (1, 0, 2) although its parent changes.
             EXPECT_EQ(Named(kBall).Parent(), &arrow);
             EXPECT_THAT(Named(kBall).Position(), Near(arrow.Position() + Vec3(1, 0, 0))) << "local kept";
         }},
        {"Attach3:Crystal Ball:Rat Poison:true\n",
         [&](auto&) { EXPECT_THAT(Named(kBall).Position(), Near(arrow.Position() + Vec3(1, 0, 0))); }},
        {"Attach4:Crystal Ball:Arrow:true\n",
         [&](auto&) {
             // Here the offset is dropped: the ball moves from (1, 0, 2) to the new parent's pivot
             // at (0, 0, 2).
             EXPECT_EQ(Named(kBall).Parent(), &arrow);
             EXPECT_THAT(Named(kBall).Position(), Near(arrow.Position()));
         }},
        {"UnAttach:Crystal Ball\nRefPosition:Crystal Ball:40.25:0:40\nAttach:Crystal Ball:Arrow\nDeAttach:Crystal "
         "Ball\n",
         [&](auto&) {
             EXPECT_EQ(Named(kBall).Parent(), nullptr);
             // The position set while the ball was loose must survive both the attach to Arrow and
             // the detach.
             EXPECT_THAT(Named(kBall).Position(), Near(Vec3(40.25f, 0, 40)));
         }},
        {"AttachSkinnedMeshTo:Puppet:Student_17 (Vovov Nelira)\n",
         [&](auto&) {
             EXPECT_EQ(puppet_head.Parent(), &StudentPart("Head")) << "joined her head";
             EXPECT_THAT(puppet_head.LocalPosition(), Near(kZero));
             EXPECT_EQ(puppet.Parent(), nullptr) << "no bone of the root's name";
         }},
        {"Duplicate:Crystal Ball:Ball Copy\nDuplicate2:Crystal Ball:40.25:0:40:0:0.7071068:0:0.7071068:Ball Turned\n",
         [&](auto&) {
             Node& copy = Named("Ball Copy");
             EXPECT_EQ(copy.Parent(), nullptr);
             EXPECT_THAT(copy.Position(), Near(Vec3(40.25f, 0, 40)));
             EXPECT_TRUE(copy.Get<MeshRenderer>()) << "a copy, model and all";
             // The four numbers after the position are a quaternion: y and w of 0.7071068 make a
             // quarter turn about y, hence 90 degrees.
             EXPECT_NEAR(Named("Ball Turned").EulerAngles().y, 90, 0.1f);
         }},
        {"ObjPosition:40.25:0:40:41:0:42\n",
         [&](auto&) {
             // ObjPosition picks objects by where they stand, not by name. The ball and both
             // copies share (40.25, 0, 40), so one line has to move all three.
             for (std::string_view name : {kBall, std::string_view("Ball Copy"), std::string_view("Ball Turned")})
                 EXPECT_THAT(Named(name).Position(), Near(Vec3(41, 0, 42))) << name << ": every one at the place";
         }},
        {"DuplicateChild:Student_17 (Vovov Nelira):Ring:Loose Ring\nDuplicateChild:Student_17 (Vovov "
         "Nelira):Nothing Here:X\n",
         [&](auto&) {
             // The second line names a child that does not exist, yet the batch completes. A
             // missing child is passed over here and in ActivateChild, whereas a missing object
             // holds the line.
             EXPECT_EQ(Named("Loose Ring").Parent(), nullptr);
             // Where the ring was when copied; her hand has moved on a little since.
             EXPECT_LT(Distance(Named("Loose Ring").Position(), StudentPart("Ring").Position()), 0.05f);
             EXPECT_TRUE(StudentPart("Ring").IsWithin(Named(kStudent))) << "the ring itself stays";
         }},
        {"RenameRef:Ball Copy:Ball Twin\nRenameRefChild:Student_17 (Vovov Nelira):Body:Vovov Body\n",
         [&](auto&) {
             EXPECT_NO_THROW(Named("Ball Twin"));
             // The renamed node must still carry the same renderer. From this row on, scripts have
             // to call it "Vovov Body".
             EXPECT_EQ(StudentPart("Vovov Body").Get<SkinnedMeshRenderer>(),
                       Facet<StudentBody>(Student(17)).MyRenderer);
         }},
        {"RefPosition:Ball Twin:1:2:3\nRefRotation:Ball Twin:0:0.7071068:0:0.7071068\nRefScale:Ball Twin:2:3:4\n",
         [&](auto&) {
             Node& twin = Named("Ball Twin");
             EXPECT_THAT(twin.Position(), Near(Vec3(1, 2, 3)));
             EXPECT_NEAR(twin.EulerAngles().y, 90, 0.1f);
             EXPECT_THAT(twin.LocalScale(), Near(Vec3(2, 3, 4)));
         }},
        {"Attach:Ball Twin:Arrow\nRefRotation3:Arrow:0:90:0\nRefLocalRotation3:Ball Twin:0:0:0\nRefPositionRef:Ball "
         "Turned:Ball Twin\n",
         [&](auto&) {
             // The twin came in turned by 90 degrees and Arrow now adds 90 of its own. Zeroing the
             // local turn leaves only Arrow's 90; without it the sum would be 180.
             EXPECT_NEAR(Named("Ball Twin").EulerAngles().y, 90, 0.1f) << "the parent's turn, its own undone";
             EXPECT_THAT(Named("Ball Turned").Position(), Near(Named("Ball Twin").Position()));
         }},
        {"SetEditObject:Ball Turned\nRefPosition2:5:6:7\nRefRotation2:0:0:0:1\n",
         [&](auto&) {
             // RefPosition2 and RefRotation2 name no object and act on the editor's selection, so
             // SetEditObject must come first. The identity quaternion clears the 90 degrees the
             // copy was made with.
             EXPECT_EQ(EditorCurrent(), &Named("Ball Turned"));
             EXPECT_THAT(Named("Ball Turned").Position(), Near(Vec3(5, 6, 7)));
             EXPECT_NEAR(Named("Ball Turned").EulerAngles().y, 0, 0.1f);
         }},
        {"EditObject:Ball Twin\nEditObjectLocalPosition:0:1:0\n",
         [&](auto& module) {
             // EditObject stores its choice in the running script, unlike SetEditObject, which
             // fills the editor's slot.
             EXPECT_EQ(module.EditObject.Get(), &Named("Ball Twin"));
             EXPECT_THAT(Named("Ball Twin").LocalPosition(), Near(Vec3(0, 1, 0)));
         }},
        {"SaveClassSeat\nClassSeatPosition:-30:0:-5\nSetEditObjectToClassSeat\n",
         [&](auto& module) {
             // The class seat is the debug menu's teleport spot 2: the same node is stored in
             // Portal, moved and then selected.
             EXPECT_EQ(module.Portal.Get(), debug.TeleportSpot[2].Get());
             EXPECT_THAT(debug.TeleportSpot[2]->Position(), Near(Vec3(-30, 0, -5)));
             EXPECT_EQ(EditorCurrent(), debug.TeleportSpot[2].Get());
         }},
        {"SetEditObjectToEditCharacter\n", [&](auto&) { EXPECT_EQ(EditorCurrent(), &Named(kStudent)); }},
        {"Duplicate2:Crystal Ball:1:0:0:0:0:0:1:Triplet\nDuplicate2:Crystal Ball:2:0:0:0:0:0:1:Triplet\n"
         "Duplicate2:Crystal Ball:3:0:0:0:0:0:1:Triplet\nFindTransform:Triplet\nFindTransform:Nobody At All\n",
         [&](auto&) {
             // The search for a name nobody has comes last and still leaves the earlier selection
             // in place. The copies differ only in x (1, 2, 3), which tells which one was found.
             ASSERT_TRUE(EditorCurrent());
             EXPECT_EQ(EditorCurrent()->Name(), "Triplet");
             EXPECT_THAT(EditorCurrent()->Position(), Near(Vec3(3, 0, 0))) << "the last one made, the last found";
         }},
        {"RefOldEditSystem:Ball Twin\nRefStatic:Ball Twin:true\n",
         [&](auto&) {
             // RefStatic needs this component on the object, so RefOldEditSystem runs before it;
             // the second test shows RefStatic waiting on the plain ball.
             const Ref<qz_OldEditScript> edit = Named("Ball Twin").Get<qz_OldEditScript>();
             ASSERT_TRUE(edit);
             EXPECT_TRUE(edit->Static);
         }},
        {"RefLoadPose:Student_17 (Vovov Nelira):Nod\n",
         [&](auto&) {
             EXPECT_EQ(EditorCurrent(), &Named(kStudent));
             EXPECT_THAT(StudentPart("Head").LocalPosition(), Near(Vec3(0, 0.25f, 0)));
             EXPECT_THAT(StudentPart("Head").LocalScale(), Near(Vec3(2)));
         }},
        {"RenameRefChild:Student_17 (Vovov Nelira):Character:Vovov Figure\nRefExistingAnimationPlay:Vovov Figure:" +
             clips.WalkAnim + "\n",
         [&](auto&) { EXPECT_TRUE(Facet<StudentBody>(Student(17)).CharacterAnimation->IsPlaying(clips.WalkAnim)); }},
        {"RefExistingAnimationCrossfade:Vovov Figure:" + clips.RunAnim + "\n",
         [&](auto&) { EXPECT_TRUE(Facet<StudentBody>(Student(17)).CharacterAnimation->IsPlaying(clips.RunAnim)); }},
        {"RefExistingAnimationPlayLoop:Vovov Figure:" + clips.IdleAnim + "\n",
         [&](auto&) {
             // Playing in a loop does three things at once: it selects the object, starts the clip
             // and records the clip's name and loop flag in the marker.
             EXPECT_EQ(EditorCurrent(), &StudentPart("Vovov Figure"));
             EXPECT_TRUE(figure.IsPlaying(clips.IdleAnim));
             EXPECT_EQ(marker.LoopAnimation, clips.IdleAnim);
             EXPECT_TRUE(marker.Loop);
             EXPECT_FALSE(marker.ThisCharacter) << "the figure carries no student";
         }},
        {"RefExistingAnimationStop:Vovov Figure\n",
         [&](auto&) {
             EXPECT_FALSE(marker.Loop);
             EXPECT_FALSE(figure.IsPlaying(clips.IdleAnim));
         }},
        {"RefPrompts:Rat Poison:true\nRefPrompts3:Rat Poison:1:false\nRefEnablePrompt:Rat Poison:false\n",
         [&](auto&) {
             const PromptScript& prompt = *poison.Get<PromptScript>();
             // RefPrompts hides the buttons together, then RefPrompts3 shows index 1 again.
             // Counted from zero, that gives hidden, shown, hidden.
             EXPECT_TRUE(prompt.HideButton[0] && !prompt.HideButton[1] && prompt.HideButton[2]);
             EXPECT_FALSE(prompt.IsEnabled());
         }},
        {"Prompt.Enabled:Rat Poison:true\nIgnoreCol:ZelvireChan:ShowerStool\n",
         [&](auto&) {
             EXPECT_TRUE(poison.Get<PromptScript>()->IsEnabled());
             EXPECT_TRUE(
                 Facet<Behaviour>(Zelvire()).GetNode().Get<Collider>()->Ignores(*Named("ShowerStool").Get<Collider>()));
         }},
        {"MeshColor:Ball Twin:1:0:0\nRendererColor:Ball Turned:0:1:0\nSkinnedMeshColor:Vovov Body:0:0:1\n",
         [&](auto&) {
             // The words take red, green and blue only; alpha is expected to be 1.
             EXPECT_EQ(Named("Ball Twin").Get<MeshRenderer>()->GetMaterial().Tint, Color(1, 0, 0, 1));
             EXPECT_EQ(Named("Ball Turned").Get<MeshRenderer>()->GetMaterial().Tint, Color(0, 1, 0, 1));
             EXPECT_EQ(Facet<StudentBody>(Student(17)).MyRenderer->GetMaterial().Tint, Color(0, 0, 1, 1));
         }},
        {"FloatRange:0:1\nChildMeshColor:Student_17 (Vovov Nelira):Model:?:?:?\nChildSkinnedMeshColor:Student_17 "
         "(Vovov Nelira):Vovov Body:1:1:0\n",
         [&](auto&) {
             std::vector<Color> shoes;
             for (Node* part : Named(kStudent).Descendants(Search::All)) {
                 if (part->Name() == "Model") shoes.push_back(part->Get<MeshRenderer>()->GetMaterial().Tint);
             }
             // Indexing below needs both shoes, so a wrong count ends this check. One line colours
             // both, and a ? drawn once for the whole line would make the two tints equal.
             ASSERT_EQ(shoes.size(), 2u);
             EXPECT_NE(shoes[0], shoes[1]) << "each its own random colour";
             EXPECT_EQ(Facet<StudentBody>(Student(17)).MyRenderer->GetMaterial().Tint, Color(1, 1, 0, 1));
         }},
        {"LabelText:MorningTalkSubtitle:Good morning, everyone\n",
         [&](auto&) { EXPECT_EQ(Named("MorningTalkSubtitle").Get<Label>()->Text, "Good morning, everyone"); }},
    };
    // A fatal assertion inside a check leaves only that lambda, so the later rows still run and
    // may fail as a consequence. The first failing row is the one to read.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Lines);
        row.Holds(RunBatch(row.Lines));
    }

    // The timed moves hold their lines, leave batch mode, and make the move of the frame that passes the time too.
    auto& walk = RunScript("OneFrame:true\nRefMoveVector3:ZelvireChan:2:1:1:0:0\n", 60);
    EXPECT_FALSE(Completed(walk));
    // The script switched batch mode on in its first line; the timed move must have switched it
    // off to spread over frames.
    EXPECT_FALSE(walk.OneFrame);
    RunFrames(70);
    EXPECT_TRUE(Completed(walk));
    const float walked = Facet<Behaviour>(Zelvire()).GetNode().Position().x - zel_at.x;
    // Two seconds at unit speed along x give 2. The frame that passes the limit moves her too, so
    // she ends slightly beyond, by less than two steps.
    EXPECT_GT(walked, 2.0f);
    EXPECT_LT(walked, 2.0f + 2 * Time::kStepLength);
    const float z = Facet<Behaviour>(Zelvire()).GetNode().Position().z;
    EXPECT_TRUE(Completed(RunScript("RefMoveSomething:ZelvireChan:Arrow:0.5:1\n", 40)));
    // Arrow's position acts as a velocity, not a destination: z of 2 for 0.5 seconds gives 1. The
    // tolerance is two steps at that speed of 2.
    EXPECT_NEAR(Facet<Behaviour>(Zelvire()).GetNode().Position().z - z, 0.5f * arrow.Position().z,
                2 * Time::kStepLength * 2);
}

// A line that can't be done waits on its own line, retried every frame, and what it would have moved stays put; an
// object can never hang under itself or under what hangs under it.
TEST_F(ObjectWordsSchoolTest, ALineThatCannotBeDoneWaitsAndChangesNothing) {
    EnterSchoolWithEditor();
    Node& club = Named("Occult Club");
    Node* const club_parent = club.Parent();
    // The ball hangs under the club at the start, so attaching the club to the ball would close a
    // loop. Parent and local position are kept to show that the club did not move.
    const Vec3 club_local = club.LocalPosition();
    ASSERT_TRUE(Assets::Write("PoseMode/Poses/Half.txt",
                              "Head/0.000/0.000/0.000/1.000/1.000/1.000/1.000/0.000/0.300/0.000\r\n"
                              "NoSuchBone/0.000/0.000/0.000/1.000/1.000/1.000/1.000/0.000/0.000/0.000\r\n"));
    // The reasons for waiting differ: an object, pose, clip or component that is not there, a
    // parent that would form a loop, nothing selected, or, in the last line, no name for the copy.
    const std::vector<std::string> waiting = {
        "Activate:No Such Thing:true",
        "Attach:Occult Club:Crystal Ball",
        "Attach2:Occult Club:Crystal Ball:false",
        "Attach4:Crystal Ball:Crystal Ball:true",
        "RefPosition2:1:2:3",
        "RefLoadPose:Student_17 (Vovov Nelira):Missing",
        "RefLoadPose:Student_17 (Vovov Nelira):../Poses/Half",
        "RefLoadPose:Student_17 (Vovov Nelira):Half",
        "RefStatic:Crystal Ball:true",
        "RefExistingAnimationStop:Crystal Ball",
        "RefPrompts3:Rat Poison:7:true",
        "RefExistingAnimationPlay:Character:NoSuchClip",
        "RefMoveVector3:Crystal Ball:1:1:1:0:0",
        "Duplicate2:Crystal Ball:1:2:3:0:0:0:1",
    };
    // Starting from zero means that the 0.3 read after the loop can only come from the pose file's
    // first line.
    StudentPart("Head").SetLocalPosition(kZero);
    for (const std::string& line : waiting) {
        SCOPED_TRACE(line);
        // The added RefPosition is a probe: had the script got past the waiting line, the ball
        // would stand at (9, 9, 9).
        auto& module = RunScript("OneFrame:true\n" + line + "\nRefPosition:Crystal Ball:9:9:9\n", 3);
        EXPECT_EQ(module.CurrentCommand, 1u) << "waits on its line";
        EXPECT_GT(Distance(Named(kBall).Position(), Vec3(9)), 1.0f) << "nothing after it ran";
        EXPECT_EQ(club.Parent(), club_parent);
        EXPECT_THAT(club.LocalPosition(), Near(club_local));
        // Ends the script while its line is still pending, so its retries do not mix with the next
        // case.
        module.Stop();
    }
    EXPECT_THAT(StudentPart("Head").LocalPosition(), Near(Vec3(0, 0.3f, 0))) << "the pose's lines before the bad one";
    // Neither the loop through the club nor attaching the ball to itself may have changed its
    // parent.
    EXPECT_EQ(Named(kBall).Parent(), &club);

    // A skeleton inside the model: each transform meets only itself there, and stays where it was.
    Node& rig = GetScene().NewNode("Rig");
    Node& arm = rig.AddChild("Arm", {0, 1, 0});
    Node& hand = arm.AddChild("Hand", {0, 0.5f, 0});
    EXPECT_TRUE(Completed(RunScript("AttachSkinnedMeshTo:Rig:Arm\n", 3)));
    EXPECT_EQ(hand.Parent(), &arm);
    EXPECT_EQ(arm.Parent(), &rig);
    EXPECT_THAT(hand.LocalPosition(), Near(Vec3(0, 0.5f, 0)));
    EXPECT_THAT(arm.LocalPosition(), Near(Vec3(0, 1, 0)));

    // Retried every frame, it goes on once it can.
    auto& module = RunScript("Activate:Late Comer:false\n", 3);
    EXPECT_FALSE(Completed(module));
    // The name is looked up again on each try, so an object made after the script started is found
    // on the next frame.
    GetScene().NewNode("Late Comer");
    RunFrames(1);
    EXPECT_TRUE(Completed(module));
    EXPECT_FALSE(Named("Late Comer").IsActiveSelf());
}

}  // namespace
}  // namespace zv
