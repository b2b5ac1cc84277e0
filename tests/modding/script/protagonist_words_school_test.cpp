/*
 * Runs script lines that act on the bound protagonist in the real school and checks her movement,
 * camera, clips, hair, textures and mesh. The first test passes an ordered table to RunRows, which
 * starts each script, applies any given setup, runs one frame and then calls the row's check. The
 * character, editor and helper objects are shared by the whole table, so some rows rely on what
 * earlier ones left behind. The second test runs lines that must hold, some of them with the
 * editor's Turtle set to null, and checks that nothing changed.
 */
#include "crime/shrine/pray_script.h"
#include "engine/animation/animation.h"
#include "engine/animation/clip_library.h"
#include "engine/render/camera.h"
#include "engine/render/contact_shadow.h"
#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/node.h"
#include "engine/storage/assets.h"
#include "modding/editor/pose_loop.h"
#include "modding/script/people_rows.h"
#include "player/camera/orbit_camera.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_anims.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_egg_looks.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_screen.h"
#include "player/zelvire/zelvire_wardrobe.h"
#include "school/looks/cosmetic_script.h"
#include "school/staff/delinquent_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "state/globals/student_globals.h"

namespace zv {
namespace {

using ProtagonistWordsSchoolTest = PeopleWordsTest;

// The clip must exist in the shared library, since the result is dereferenced at once. Returning
// the library's own object lets the checks compare clips by address.
const Clip& Library(std::string_view clip) {
    return *ClipLibrary::Shared().Find(clip);
}

// Every word of her family, run in the real school on the bound protagonist, in an order in which each row's
// effect can be seen.
TEST_F(ProtagonistWordsSchoolTest, EveryWordActsOnHer) {
    EnterSchoolWithEditor();
    ZelvireScript& her = Zelvire();
    // Looked up on each call and among all children, so the shadow is found while she is hidden as
    // well.
    const auto HerShadow = [&]() -> ContactShadow& {
        return *Facet<Behaviour>(her).GetNode().GetInChildren<ContactShadow>(Search::All);
    };
    Animation& clips = *Facet<ZelvireRig>(her).CharacterAnimation;
    Node& head = *Facet<ZelvireRig>(her).Head;
    Node& prop = GetScene().NewNode("ScriptProp", {1, 2, 3});
    // A known starting layer, so that the layer seen after DeliZelHair is the one the word gave
    // it.
    prop.SetLayer(0);
    // The name is read from the student's own hair list, so the scripts built from it name a part
    // that exists.
    const std::string template_part = Facet<StudentBody>(Student(2)).Cosmetic->FemaleHair[3]->Name();
    // Clips that only a delinquent, student 7 and the packed assets have, under names of their own.
    GetScene()
        .FindFirst<DelinquentScript>(Search::All)
        ->CharacterAnimation->AddClip(Library("f02_walk_00"), "DelinquentOnly");
    Facet<StudentBody>(Student(7)).CharacterAnimation->AddClip(Library("f02_idle_00"), "SeventhOnly");
    Node& packed = GetScene().NewNode("Packed");
    packed.Add<Animation>().AddClip(Library("f02_newSprint_00"), "PackedOnly");
    // A model with two bones of her names under a root of its own.
    Node& model = GetScene().NewNode("ScriptModel", {5, 0, 5});
    // The offsets of this bone and the next are not zero, so a local position of zero later proves
    // that the attach reset them.
    Node& model_hips = model.AddChild(Facet<ZelvireRig>(her).Hips->Name(), {1, 1, 1});
    Node& model_head = model_hips.AddChild(head.Name(), {0, 1, 0});
    // Taken before any row runs, for the row that binds her to herself and must leave the hips
    // where they were.
    Node* const hips_parent = Facet<ZelvireRig>(her).Hips->Parent();
    Node& kit = GetScene().NewNode("ScriptKit");
    // Shares the head bone's name but sits at (2, 2, 2), so both the match and the reset to zero
    // can be seen.
    kit.AddChild(head.Name(), {2, 2, 2});
    OrbitCamera& orbit = *GetScene().FindFirst<OrbitCamera>(Search::All);
    Node& eye = Facet<ZelvireScreen>(her).MainCamera->GetNode();
    // A figure whose first skinned renderer, on a child, wears a boy's body.
    const MeshPtr figure_mesh = Facet<StudentBody>(Student(11)).MyRenderer->GetMesh();
    Node& figure = GetScene().NewNode("ScriptFigure");
    figure.AddChild("Body").Add<SkinnedMeshRenderer>(figure_mesh);

    // The file holds a single bone line, which is the count of 1 that the ZelIdlePose row expects.
    ASSERT_TRUE(
        Assets::Write("PoseMode/Poses/Still.txt", Facet<ZelvireRig>(her).Hips->Name() + "/0/0/0/1/1/1/1/0/1/0\r\n"));

    // The rows share one character. Words that switch something off are followed by the row that
    // switches it back on, and the texture, mesh and hair rows build on each other.
    RunRows({
        {"ZelCanMove:false", [&] { EXPECT_FALSE(Facet<ZelvireActions>(her).CanMove); }},
        {"ZelCanMove:true", [&] { EXPECT_TRUE(Facet<ZelvireActions>(her).CanMove); }},
        // The editor shows or hides her on its next frame.
        {"ZelVisible:false",
         [&] {
             // The script changes only this flag. Her renderer follows when the editor next
             // updates, so the check runs one more frame itself.
             EXPECT_FALSE(Editor().ZelVisible);
             RunFrames(1);
             // Hidden means that the renderer has no mesh; her node and the renderer stay in
             // place.
             EXPECT_EQ(Facet<ZelvireRig>(her).MyRenderer->GetMesh(), nullptr);
             EXPECT_FALSE(HerShadow().IsEnabled()) << "no patch on the floor under nobody";
         }},
        {"ZelVisible:true",
         [&] {
             RunFrames(1);
             EXPECT_NE(Facet<ZelvireRig>(her).MyRenderer->GetMesh(), nullptr);
             EXPECT_TRUE(HerShadow().IsEnabled());
         }},
        {"FlyCamera:true",
         [&] {
             // One word drives two things that must agree: the camera object and the editor's free
             // camera flag.
             EXPECT_TRUE(Facet<ZelvireScreen>(her).CinematicCamera->IsActiveSelf());
             EXPECT_TRUE(Editor().FreeCam);
         }},
        {"FlyCamera:false",
         [&] {
             EXPECT_FALSE(Facet<ZelvireScreen>(her).CinematicCamera->IsActiveSelf());
             EXPECT_FALSE(Editor().FreeCam);
         }},
        {"FirstPerson1", [&] { EXPECT_FALSE(orbit.IsEnabled()); }},
        {"FirstPerson",
         [&] {
             EXPECT_FALSE(orbit.IsEnabled());
             // The orbit camera is already off from the row before, so the new parent and the
             // local placement are what show this word at work. The eye sits 0.15 along the head's
             // z axis, without a turn of its own.
             EXPECT_EQ(eye.Parent(), &head);
             EXPECT_EQ(eye.LocalPosition(), Vec3(0, 0, 0.15f));
             EXPECT_EQ(eye.LocalRotation(), kNoRotation);
         }},
        {"ZelSetIdleAnim:f02_idle_00", [&] { EXPECT_EQ(Facet<ZelvireAnims>(her).IdleAnim, "f02_idle_00"); }},
        {"ZelSetWalkAnim:f02_walk_00", [&] { EXPECT_EQ(Facet<ZelvireAnims>(her).WalkAnim, "f02_walk_00"); }},
        {"ZelSetRunAnim:f02_run_00", [&] { EXPECT_EQ(Facet<ZelvireAnims>(her).RunAnim, "f02_run_00"); }},
        {"ZelPlayExistingAnimation:f02_idle_00",
         [&] {
             // A plain play has full weight after its one frame. The cross-fade row below checks
             // only that the clip plays, not its weight.
             EXPECT_TRUE(clips.IsPlaying("f02_idle_00"));
             EXPECT_EQ(clips["f02_idle_00"].Weight, 1);
         }},
        {"ZelCrossFadeExistingAnimation:f02_walk_00", [&] { EXPECT_TRUE(clips.IsPlaying("f02_walk_00")); }},
        {"ZelExistingAnimationSpeed:f02_walk_00:0.5", [&] { EXPECT_EQ(clips["f02_walk_00"].Speed, 0.5f); }},
        {"ZelStopExistingAnimation", [&] { EXPECT_FALSE(clips.IsPlaying()); }},
        {"ZelSetAnimWeight:f02_walk_00:0.25", [&] { EXPECT_EQ(clips["f02_walk_00"].Weight, 0.25f); }},
        {"ZelSetAnimLoop:f02_walk_00:5", [&] { EXPECT_EQ(clips["f02_walk_00"].Wrap, WrapMode::PingPong); }},
        {"ZelSetAnimLoop:f02_walk_00:0", [&] { EXPECT_EQ(clips["f02_walk_00"].Wrap, WrapMode::Once); }},
        {"ZelSetAnimLoop:f02_walk_00:1", [&] { EXPECT_EQ(clips["f02_walk_00"].Wrap, WrapMode::Loop); }},
        {"ZelReplaceAnim:f02_idleShort_00:f02_newSprint_00",
         [&] { EXPECT_EQ(&clips["f02_idleShort_00"].GetClip(), &Library("f02_newSprint_00")); }},
        {"ZelIdlePose:Still",
         [&] {
             const std::vector<qz_PoseLoop*> loops = Facet<Behaviour>(her).GetNode().GetAll<qz_PoseLoop>();
             // No earlier row adds a pose loop, so exactly one is expected here. The walk and run
             // rows look at the last one, where iindex tells the use: 0 for idle, 1 for walk, 2
             // for run.
             ASSERT_EQ(loops.size(), 1u);
             EXPECT_EQ(loops[0]->iindex, 0);
             EXPECT_EQ(loops[0]->PoseFileLines.Size(), 1);
         }},
        {"ZelWalkPose:Still",
         [&] { EXPECT_EQ(Facet<Behaviour>(her).GetNode().GetAll<qz_PoseLoop>().back()->iindex, 1); }},
        {"ZelRunPose:Still",
         [&] { EXPECT_EQ(Facet<Behaviour>(her).GetNode().GetAll<qz_PoseLoop>().back()->iindex, 2); }},
        {"ZelHair:3",
         [&] {
             // The number is both the stored style and the index into Hairstyles, so 3 must be on
             // and another entry off. ZelHairTex later paints this same entry.
             EXPECT_EQ(Facet<ZelvireMotion>(her).Hairstyle, 3);
             EXPECT_TRUE(Facet<ZelvireRig>(her).Hairstyles[3]->IsActiveSelf());
             EXPECT_FALSE(Facet<ZelvireRig>(her).Hairstyles[1]->IsActiveSelf());
         }},
        {"HairToZel:NoSuchPart", [&] { EXPECT_FALSE(head.Find("NoSuchPart(Clone)")); }},
        {"HairToZel:" + template_part,
         [&] {
             // A copy is named after its source with "(Clone)" added. The row above looks for such
             // a name too: an unknown part completes its line but adds nothing to the head.
             const Ref<Node> copy = head.Find(template_part + "(Clone)");
             ASSERT_TRUE(copy);
             EXPECT_TRUE(copy->IsActiveSelf());
             // The copy comes from another character's hair, so its layer has to be changed to
             // hers.
             EXPECT_EQ(copy->Layer(), Facet<Behaviour>(her).GetNode().Layer());
         }},
        {"HairToZel2:" + template_part + ":LentHair",
         [&] {
             // The second argument replaces the "(Clone)" name, and the copy also becomes the
             // editor's current object.
             const Ref<Node> copy = head.Find("LentHair");
             ASSERT_TRUE(copy);
             EXPECT_EQ(Editor().EditObjectRef[0], copy);
         }},
        {"DeliZelHair:ScriptProp",
         [&] {
             EXPECT_EQ(prop.Parent(), &head);
             // The prop stood at (1, 2, 3) with no parent, and those numbers are now its offset
             // from the head: the local position is carried over, not the place in the world.
             EXPECT_EQ(prop.LocalPosition(), Vec3(1, 2, 3));
             EXPECT_EQ(prop.Layer(), Facet<ZelvireRig>(her).Character->Layer());
         }},
        {"LayerToZel:ScriptProp", [&] { EXPECT_EQ(prop.Layer(), Facet<ZelvireEggLooks>(her).TornadoHair->Layer()); }},
        {"ZelUniformTex:2", [&] { EXPECT_EQ(Facet<ZelvireWardrobe>(her).UniformTextures[2], Picture); }, Pictures()},
        {"ZelCasualTex:2", [&] { EXPECT_EQ(Facet<ZelvireWardrobe>(her).CasualTextures[2], Picture); }, Pictures()},
        {"ZelFaceTex", [&] { EXPECT_EQ(Facet<ZelvireWardrobe>(her).FaceTexture, Picture); }, Pictures()},
        {"ZelHairTex:3:0",
         [&] { EXPECT_EQ(Facet<ZelvireRig>(her).Hairstyles[3]->Get<Renderer>()->GetMaterial(0).MainTexture, Picture); },
         Pictures()},
        {"ZelCostume",
         [&] {
             EXPECT_EQ(Facet<ZelvireRig>(her).MyRenderer->GetMesh(), Facet<ZelvireEggLooks>(her).CostumeMesh);
             // This row is given no pictures of its own. Picture is here because an earlier
             // texture row put it on her, so this row must stay below those.
             EXPECT_EQ(Facet<ZelvireRig>(her).MyRenderer->GetMaterial(0).MainTexture, Picture);
             EXPECT_EQ(Facet<ZelvireRig>(her).MyRenderer->GetMaterial(1).MainTexture,
                       Facet<ZelvireEggLooks>(her).CostumeTexture);
             EXPECT_EQ(Facet<ZelvireRig>(her).MyRenderer->GetMaterial(2).MainTexture,
                       Facet<ZelvireEggLooks>(her).CostumeTexture);
         }},
        {"SkinMeshChange2:ScriptFigure", [&] { EXPECT_EQ(Facet<ZelvireRig>(her).MyRenderer->GetMesh(), figure_mesh); }},
        {"ZelSetUniform",
         [&] {
             // The rows before left the costume and then the boy's mesh on her. The uniform to
             // return to is picked by the global uniform number.
             EXPECT_EQ(Facet<ZelvireRig>(her).MyRenderer->GetMesh(),
                       Facet<ZelvireWardrobe>(her).Uniforms[StudentGlobals::FemaleUniform.Get()]);
         }},
        {"AttachSkinnedMesh:ScriptModel",
         [&] {
             // The model's root matches none of her bones, so it stays at the top of the scene
             // while its bones leave it.
             EXPECT_EQ(model.Parent(), nullptr);
             for (Node* part : {&model_hips, &model_head}) {
                 ASSERT_TRUE(part->Parent());
                 // Each part must hang under a bone of its own name that belongs to her and not to
                 // the model. For the hips, the local position goes from (1, 1, 1) to zero.
                 EXPECT_EQ(part->Parent()->Name(), part->Name());
                 EXPECT_TRUE(part->Parent()->IsWithin(Facet<Behaviour>(her).GetNode()));
                 EXPECT_FALSE(part->Parent()->IsWithin(model));
                 EXPECT_EQ(part->LocalPosition(), kZero);
             }
         }},
        {"AttachSkinnedMeshWithPrefix:ScriptKit:Kit_",
         [&] {
             // The kit's part is matched by its plain name and carries the prefix afterwards. That
             // keeps it distinct from the part the row above attached, which still has the bone's
             // own name.
             const Ref<Node> part = head.Find("Kit_" + head.Name());
             ASSERT_TRUE(part);
             EXPECT_EQ(part->LocalPosition(), kZero);
         }},
        // Bound to herself, each bone meets only itself: nothing moves, and no cycle forms.
        {"AttachSkinnedMesh:ZelvireChan",
         [&] {
             // Attaching a bone to its match would make it its own parent here, so the old parent
             // must still be in place.
             EXPECT_EQ(Facet<ZelvireRig>(her).Hips->Parent(), hips_parent);
             EXPECT_EQ(Facet<Behaviour>(her).GetNode().Parent(), nullptr);
         }},
        {"ZelAddNew",
         [&] {
             for (const char* clip : {"DelinquentOnly", "SeventhOnly", "PackedOnly"})
                 EXPECT_TRUE(clips.Has(clip)) << clip;
             // The clip itself is shared, not just its name: student 7's entry was made from this
             // library clip.
             EXPECT_EQ(&clips["SeventhOnly"].GetClip(), &Library("f02_idle_00"));
         },
         [&](qz_CutsceneModule& module) { module.AssetsObj = module.NewAsset = packed; }},
        {"SkinMeshChange", [&] { EXPECT_EQ(Facet<ZelvireRig>(her).MyRenderer->GetMesh(), figure_mesh); },
         [&](qz_CutsceneModule& module) {
             module.NewAsset = figure;
             // Clearing the mesh first makes sure that the boy's mesh seen afterwards was put
             // there by this row.
             Facet<ZelvireRig>(her).MyRenderer->SetMesh(nullptr);
         }},
        {"PlayAsBoy",
         [&] {
             // Kept at the end of the table: the boy hangs under her node and her own renderer is
             // left without a mesh.
             ASSERT_TRUE(Editor().ZelvireKun);
             EXPECT_EQ(Editor().ZelvireKun->Parent(), &Facet<Behaviour>(her).GetNode());
             EXPECT_EQ(Facet<ZelvireRig>(her).MyRenderer->GetMesh(), nullptr);
         }},
    });
}

// A line that can't complete waits on its line, retried every frame, and leaves nothing behind; with no shrine
// bound the bound route waits until one is.
TEST_F(ProtagonistWordsSchoolTest, LinesThatCannotCompleteWaitAndChangeNothing) {
    EnterSchoolWithEditor();
    ZelvireScript& her = Zelvire();
    Node& head = *Facet<ZelvireRig>(her).Head;
    Node& eye = Facet<ZelvireScreen>(her).MainCamera->GetNode();
    // Kept to show that a waiting FirstPerson has not moved the camera.
    Node* const eye_parent = eye.Parent();
    OrbitCamera& orbit = *GetScene().FindFirst<OrbitCamera>(Search::All);
    // A hair copy left behind by a failed try would raise this count.
    const int head_children = head.ChildCount();
    const std::string template_part = Facet<StudentBody>(Student(2)).Cosmetic->FemaleHair[3]->Name();
    // Rows clear this binding, so it is kept here and put back after each one.
    const Ref<PrayScript> shrine = Editor().Turtle;
    const TexturePtr face = Facet<ZelvireWardrobe>(her).FaceTexture;

    struct Waiting {
        std::string Script;
        // When true, the line itself could complete and only the missing binding holds it. When
        // false, the binding stays and the line's own argument or a picture that was not opened is
        // the obstacle.
        bool Unbound;
        std::function<void()> Unchanged;
    };
    // The DeliZelHair row asks her to hang under her own head, which would form a loop, so her
    // node must still have no parent.
    const std::vector<Waiting> rows{
        {"FirstPerson", true,
         [&] {
             EXPECT_TRUE(orbit.IsEnabled());
             EXPECT_EQ(eye.Parent(), eye_parent);
         }},
        {"HairToZel:" + template_part, true, [&] { EXPECT_EQ(head.ChildCount(), head_children); }},
        {"ZelHair:4", true, [&] { EXPECT_NE(Facet<ZelvireMotion>(her).Hairstyle, 4); }},
        {"ZelReplaceAnim:f02_idleShort_00:NoSuchClip", false,
         [&] {
             // The clip under this name must still be the library's own, compared by address.
             EXPECT_EQ(&(*Facet<ZelvireRig>(her).CharacterAnimation)["f02_idleShort_00"].GetClip(),
                       ClipLibrary::Shared().Find("f02_idleShort_00"));
         }},
        {"DeliZelHair:ZelvireChan", false, [&] { EXPECT_EQ(Facet<Behaviour>(her).GetNode().Parent(), nullptr); }},
        {"ZelFaceTex", false, [&] { EXPECT_EQ(Facet<ZelvireWardrobe>(her).FaceTexture, face); }},
        {"ZelIdlePose:NoSuchPose", false,
         [&] { EXPECT_TRUE(Facet<Behaviour>(her).GetNode().GetAll<qz_PoseLoop>().empty()); }},
    };
    for (const Waiting& row : rows) {
        SCOPED_TRACE(row.Script);
        // Started with zero frames, so no line runs before the binding is cleared below. The extra
        // ZelCanMove line gives the script somewhere to go if it wrongly moves on.
        qz_CutsceneModule& module = RunScript(row.Script + "\nZelCanMove:true", 0);
        if (row.Unbound) Editor().Turtle = nullptr;
        // Several frames mean several tries, so a change made by a repeated attempt would show as
        // well.
        RunFrames(3);
        // There is no OneFrame line in front here, so the waiting line has index 0.
        EXPECT_EQ(module.CurrentCommand, 0u);
        EXPECT_FALSE(Completed(module));
        row.Unchanged();
        // Stopped before the binding returns; otherwise a line held only by the missing binding
        // could complete during a later row.
        module.Stop();
        Editor().Turtle = shrine;
    }

    // Bound again, the waiting line completes on its next try.
    qz_CutsceneModule& module = RunScript("FirstPerson", 0);
    // Cleared before the first frame runs, so both of the next two frames are failed tries.
    Editor().Turtle = nullptr;
    RunFrames(2);
    Editor().Turtle = shrine;
    RunFrames(1);
    EXPECT_TRUE(Completed(module));
    // Completion alone would not show that the word acted, so the camera's new parent is checked
    // too.
    EXPECT_EQ(eye.Parent(), &head);
}

}  // namespace
}  // namespace zv
