/*
 * Checks the bodies that can replace the protagonist's own: a boy whose bones hang from hers, an
 * idol whose bones copy hers, and a rack that gives her another character's mesh, textures and
 * hair. Each test calls Begin first, then changes the look with keys, through the rack's prompt or
 * by a direct call to Bind. In the first two bodies, Kun and Chan are parallel arrays: the same
 * index gives the body's bone and the one of hers it follows.
 */
#include "engine/input/input_state.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "modding/editor/high_light_bug_script.h"
#include "player/prompts/prompt_script.h"
#include "player/world/skinned_mesh_updater.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_egg_looks.h"
#include "player/zelvire/zelvire_kun_script.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_state.h"
#include "support/protagonist_test.h"

namespace zv {
namespace {

class AlternateBodiesTest : public ProtagonistTest {
protected:
    void Tap(Key key) {
        InputState::Current().SetKey(key, true);
        RunFrames(1);
        // A frame with the key up makes the next tap of the same key a new press, which the
        // repeated presses of Space depend on.
        InputState::Current().SetKey(key, false);
        RunFrames(1);
    }
    void PickLook(Key key) {
        Tap(Key::Slash);
        Tap(key);
    }
    void Walk(float seconds) {
        Set(Axis::Vertical, 1);
        RunSeconds(seconds);
        Set(Axis::Vertical, 0);
    }
    ZelvireKunScript& Body(const Ref<Node>& node) { return *node->Get<ZelvireKunScript>(); }
    SkinnedMeshUpdater& Rack() { return The<SkinnedMeshUpdater>(); }
    void UseRack() {
        // A fill of 0 counts as a completed prompt, so the rack is used without walking up to it.
        // The wait then covers the change, after which she must be able to move again.
        Rack().Prompt->SetFill(kPromptA, 0);
        RunSeconds(1.2f);
    }
    static void ExpectNear(Vec3 a, Vec3 b, const char* what) { EXPECT_LT(Distance(a, b), 1e-3f) << what; }
};

TEST_F(AlternateBodiesTest, TheBoyHangsFromHerBonesAndShowsOnlyWithHisLook) {
    Begin();
    ZelvireScript& z = Zelvire();
    const ZelvireRig& rig = Facet<ZelvireRig>(z);
    const ZelvireEggLooks& looks = Facet<ZelvireEggLooks>(z);
    ZelvireKunScript& boy = Body(looks.Kun);
    EXPECT_FALSE(looks.Kun->IsActive());
    for (int i = 0; i < ZelvireKunScript::kBoneCount; ++i)
        EXPECT_EQ(boy.Kun[i]->Parent(), &*boy.Chan[i]) << boy.Kun[i]->Name();

    PickLook(Key::Digit8);
    EXPECT_TRUE(looks.Kun->IsActive());
    EXPECT_TRUE(looks.KunHair->IsActive());
    EXPECT_FALSE(rig.MyRenderer->IsEnabled());
    // Walking takes her out of her resting pose, so bones that merely agreed at rest would now be
    // apart.
    Walk(0.7f);
    for (const int i : {6, 20, 26, 56})
        ExpectNear(boy.Kun[i]->Position(), boy.Chan[i]->Position(), boy.Kun[i]->Name().c_str());
}

TEST_F(AlternateBodiesTest, TheIdolCopiesHerPoseAndSpaceStepsRoundEveryExpression) {
    Begin();
    ZelvireScript& z = Zelvire();
    const ZelvireRig& rig = Facet<ZelvireRig>(z);
    const ZelvireEggLooks& looks = Facet<ZelvireEggLooks>(z);
    ZelvireKunScript& idol = Body(looks.Marevi);
    EXPECT_FALSE(looks.Marevi->IsActive());
    PickLook(Key::Digit9);
    ASSERT_TRUE(looks.Marevi->IsActive());
    EXPECT_FALSE(rig.MyRenderer->IsEnabled());
    Walk(0.7f);
    // The bones are not hers: each is copied after the frame.
    EXPECT_NE(idol.Kun[20]->Parent(), &*idol.Chan[20]);
    for (const int i : {0, 6, 20, 26, 41})
        ExpectNear(idol.Kun[i]->Position(), idol.Chan[i]->Position(), idol.Kun[i]->Name().c_str());
    // Her grip must coincide with the idol's, or a carried item would hang beside the visible
    // hand.
    ExpectNear(rig.ItemParent->Position(), idol.KunItemParent->Position(), "her grip");

    const int shapes = static_cast<int>(idol.SecondRenderer->GetMesh()->BlendShapes.size());
    ASSERT_EQ(shapes, 32);
    // Past the last shape the first comes round again, and no press shows a shape the face lacks.
    for (int press = 1; press <= shapes + 2; ++press) {
        Tap(Key::Space);
        // Press 1 shows shape 0 and press 32 shows shape 31; press 33 is back at shape 0.
        const int shown = (press - 1) % shapes;
        // The loop goes one index past the last shape, which must stay at weight 0.
        for (int shape = 0; shape <= shapes; ++shape)
            EXPECT_EQ(idol.SecondRenderer->GetBlendShapeWeight(shape), shape == shown ? 100 : 0)
                << "press " << press << ", shape " << shape;
    }
}

TEST_F(AlternateBodiesTest, TheRackTakesOverEachCharacterInTurnAndNeverTheFirstPlace) {
    Begin();
    ZelvireScript& z = Zelvire();
    const ZelvireRig& rig = Facet<ZelvireRig>(z);
    // The players' editor's cursor lowers the egg flag every school frame; here the rack's own raising is seen.
    Facet<Behaviour>(z).GetNode().Get<qz_HighLightBugScript>()->SetEnabled(false);
    SkinnedMeshUpdater& rack = Rack();
    // Slot 0 of Characters is not a character, so ids run from 1 to Size() - 1.
    const int cast = rack.Characters.Size() - 1;
    // Ids 7 and 8 are the ones with glasses, so a shorter cast would leave those checks without a
    // true case.
    ASSERT_GE(cast, 8);
    for (int use = 1; use <= cast + 1; ++use) {
        UseRack();
        // One use more than there are characters shows the wrap: with a cast of 8, use 8 gives id
        // 8 and use 9 gives 8 % 8 + 1 = 1, not 0.
        const int id = (use - 1) % cast + 1;
        ASSERT_EQ(rack.ID, id);
        EXPECT_EQ(Facet<ZelvireMotion>(z).Hairstyle, id + 120);
        EXPECT_TRUE(rig.Hairstyles[Facet<ZelvireMotion>(z).Hairstyle]->IsActive());
        // Her first hairstyle must be hidden, or it would show through the new one.
        EXPECT_FALSE(rig.Hairstyles[1]->IsActive());
        EXPECT_EQ(rack.ZaveGlasses->IsActive(), id == 7);
        EXPECT_EQ(rack.DuzaGlasses->IsActive(), id == 8);
        EXPECT_EQ(rig.MyRenderer->GetMesh(),
                  rack.Characters[id]->GetInChildren<SkinnedMeshRenderer>(Search::All)->GetMesh());
        EXPECT_EQ(rig.MyRenderer->GetMaterial(0).MainTexture, rack.Bodies[id]);
        EXPECT_EQ(rig.MyRenderer->GetMaterial(2).MainTexture, rack.Faces[id]);
        EXPECT_TRUE(Facet<ZelvireActions>(z).CanMove) << "a second after use " << use;
        EXPECT_TRUE(Facet<ZelvireState>(z).Egg);
    }
    // Every bone of the new body is hers, found by name.
    const Node& her = Facet<Behaviour>(z).GetNode();
    // A bone still belonging to the rack's model would hold that part of the mesh at the model and
    // not move it with her.
    for (const Ref<Node>& bone : rig.MyRenderer->Bones) {
        ASSERT_TRUE(bone);
        EXPECT_TRUE(bone->IsWithin(her)) << bone->Name();
    }
}

TEST_F(AlternateBodiesTest, ABoneSheLacksIsLeftUnboundAndTheOthersFindHers) {
    Begin();
    ZelvireScript& z = Zelvire();
    const ZelvireRig& rig = Facet<ZelvireRig>(z);
    // The model shares the names Head and RightHairLock with her, while TailTip has no counterpart
    // on her.
    Node& model = GetScene().NewTemplate("Stranger");
    Node& head = model.AddChild("Head");
    Node& tail = head.AddChild("TailTip");
    Node& lock = model.AddChild("RightHairLock");
    auto& body = model.Add<SkinnedMeshRenderer>(rig.MyRenderer->GetMesh(), Array<Ref<Node>>{head, tail, lock});
    Rack().Bind(body);
    // The missing bone keeps its place as an empty entry. A mesh refers to its bones by index, so
    // closing the gap would move the hair lock from 2 to 1 and tie its vertices to the wrong bone.
    ASSERT_EQ(rig.MyRenderer->Bones.Size(), 3);
    EXPECT_EQ(rig.MyRenderer->Bones[0], rig.Head);
    EXPECT_FALSE(rig.MyRenderer->Bones[1]);
    EXPECT_EQ(rig.MyRenderer->Bones[2], rig.RightHairLock);
}

}  // namespace
}  // namespace zv
