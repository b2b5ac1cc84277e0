/*
 * Runs the editor's script-facing operations in a loaded school and checks what they leave on
 * students, scene nodes and the protagonist's body. The first group of tests shares one bound
 * editor; the last test stages its own school and swaps her body for a borrowed one. Results are
 * read from the renderers, wardrobes and nodes themselves, so a call has to reach the scene to
 * pass. Steps within a test build on each other: clothing 5 stocks the swimsuit that clothing 2
 * then shows.
 */
#include "engine/audio/audio_source.h"
#include "engine/input/input_state.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/storage/assets.h"
#include "modding/editor/pose_mod.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_wardrobe.h"
#include "school/looks/cosmetic_script.h"
#include "school/student/student_body.h"
#include "school/student/student_clothes.h"
#include "school/student/student_wardrobe.h"
#include "support/school_test.h"
#include "support/staged_school_test.h"

namespace zv {
namespace {

class ScriptServicesTest : public SchoolTest {
protected:
    void SetUp() override {
        EnterSchool();
        editor = &The<qz_PoseMod>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use the editor
        // without checking the binding again.
        ASSERT_TRUE(editor->BoundProtagonist());
    }
    qz_PoseMod* editor = nullptr;
};

TEST_F(ScriptServicesTest, HairPastTheListIsStyleOneInTheSameColourAndClothesTakeHerSwimsuit) {
    StudentScript& student = Student(7);
    const StudentBody& body = Facet<StudentBody>(student);
    CosmeticScript& looks = *body.Cosmetic;
    // Copied before the change, because HairRenderer can refer to another style's renderer
    // afterwards and the old tint would be out of reach through it.
    const Color colour = looks.HairRenderer->GetMaterial().Tint;
    const int before = looks.Hairstyle;
    editor->StudentHair(student, 999);
    EXPECT_EQ(looks.Hairstyle, 1);
    EXPECT_TRUE(looks.FemaleHair[1]->IsActiveSelf());
    // If she already wore style 1, old and new are the same node, which can't be both active and
    // inactive.
    if (before != 1) {
        EXPECT_FALSE(looks.FemaleHair[before]->IsActiveSelf());
    }
    EXPECT_EQ(looks.HairRenderer.Get(), looks.FemaleHairRenderers[1].Get());
    EXPECT_EQ(looks.HairRenderer->GetMaterial().Tint, colour);
    EXPECT_THROW(editor->StudentHair(student, -1), Error);

    const MeshPtr worn = body.MyRenderer->GetMesh();
    const ZelvireWardrobe& hers = Facet<ZelvireWardrobe>(Zelvire());
    const auto shared = Facet<StudentBody>(Student(8)).Wardrobe;
    // Clothing 5 swaps the swimsuit entry in her wardrobe and leaves the mesh on her body alone.
    // The new suit shows once clothing 2 is put on.
    editor->SetClothing(student, 5);
    EXPECT_EQ(body.MyRenderer->GetMesh(), worn);
    EXPECT_EQ(body.Wardrobe->SchoolSwimsuit.Mesh, hers.SchoolSwimsuit);
    // Only this student's wardrobe changed.
    EXPECT_EQ(Facet<StudentBody>(Student(8)).Wardrobe, shared);
    // An unchanged pointer would not reveal a write into the object behind it, so the swimsuit
    // entry itself is compared too.
    EXPECT_NE(shared->SchoolSwimsuit.Mesh, hers.SchoolSwimsuit);
    editor->SetClothing(student, 2);
    EXPECT_EQ(Facet<StudentClothes>(student).Schoolwear, SchoolwearType::Swimsuit);
    EXPECT_EQ(body.MyRenderer->GetMesh(), hers.SchoolSwimsuit);
    editor->SetClothing(student, 4);
    const StudentOutfit& gi = body.Wardrobe->JudoGi;
    ASSERT_TRUE(gi.Mesh);
    EXPECT_EQ(body.MyRenderer->GetMesh(), gi.Mesh);
    EXPECT_EQ(body.MyRenderer->GetMaterial(gi.FaceSlot).MainTexture, looks.FaceTexture);
    // The outfit texture sits in the other one of slots 0 and 1: with the face in slot 0 it is in
    // 1, otherwise in 0.
    EXPECT_EQ(body.MyRenderer->GetMaterial(gi.FaceSlot == 0 ? 1 : 0).MainTexture, gi.Texture);
    editor->SetUniform(student, 2);
    EXPECT_EQ(body.MyRenderer->GetMesh(), looks.FemaleUniforms[2]);
    // A uniform past the list throws, unlike hair 999 above, which falls back to style 1.
    EXPECT_THROW(editor->SetUniform(student, 999), Error);
}

TEST_F(ScriptServicesTest, AccessoriesShowByTheirNumberAndObjectsComeInTheScenesOrder) {
    StudentScript& student = Student(7);
    const Ref<Node> book = Facet<StudentBody>(student).OccultBook;
    editor->EditCharacter = student;
    editor->Accessory = 0;
    editor->SetAccessory(true);
    EXPECT_TRUE(book->IsActiveSelf());
    editor->SetAccessory(false);
    EXPECT_FALSE(book->IsActiveSelf());
    editor->Accessory = 7;
    editor->SetAccessory(true);
    // Setting accessory 7 brings the stored number itself down to 5, so later calls start from 5.
    EXPECT_EQ(editor->Accessory, 5);

    Array<Ref<Node>> found(3);
    editor->GetObject<StudentScript>(1, true, found);
    const std::vector<StudentScript*> students = GetScene().FindAll<StudentScript>();
    // The first argument skips that many matches: with 1, found[0] is students[1] and found[2] is
    // students[3]. The scene therefore needs at least four students.
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(found[slot].Get(), &Facet<Behaviour>(students[slot + 1]).GetNode());

    // A sound that isn't there plays nothing and fails nothing.
    Node& node = Facet<Behaviour>(student).GetNode();
    const size_t sources = node.GetAll<AudioSource>().size();
    editor->PlaySound("missing.ogg", true, &node, 1);
    EXPECT_EQ(node.GetAll<AudioSource>().size(), sources);
    // PlaySound looks a bare file name up in this folder, so a piece of the game's music is copied
    // there first.
    ASSERT_TRUE(Assets::Write("PoseMode/Sounds/tune.ogg", *Assets::Read("music/calendar.ogg")));
    editor->PlaySound("tune.ogg", true, &node, 0.5f, 1.5f);
    const AudioSource& played = *node.GetAll<AudioSource>().back();
    EXPECT_TRUE(played.IsPlaying());
    EXPECT_TRUE(played.Loop);
    EXPECT_FLOAT_EQ(played.Pitch, 1.5f);
    // In this overload the three numbers are a world position, and the sound gets a node of its
    // own there instead of a source on the student.
    editor->PlaySound("tune.ogg", 1, 2, 3);
    RunFrames();
    const Ref<Node> spot = GetScene().Find("One shot audio");
    ASSERT_TRUE(spot);
    EXPECT_EQ(spot->Position(), Vec3(1, 2, 3));
    EXPECT_TRUE(spot->Get<AudioSource>()->IsPlaying());
}

class BorrowedBodyTest : public StagedSchoolTest {};

TEST_F(BorrowedBodyTest, SheWearsRavozasBodyOnHerOwnBonesEvenTheSecondTime) {
    Stage({1});
    PlaceHer(InCorridor(0), kEast);
    qz_PoseMod& editor = The<qz_PoseMod>();
    // The second pass meets a skeleton that already holds borrowed bones with the same names,
    // which is where a search by name could pick the wrong parent.
    for (int time = 0; time < 2; ++time) {
        editor.PlayAsZelvireKun();
        RunFrames();
    }
    Node& her = Facet<Behaviour>(Zelvire()).GetNode();
    ASSERT_TRUE(editor.ZelvireKun);
    EXPECT_TRUE(editor.ZelvireKun->IsWithin(her));
    EXPECT_FALSE(Facet<Behaviour>(editor.ZelvireKun->Get<StudentScript>()).IsEnabled());
    EXPECT_FALSE(Facet<ZelvireRig>(Zelvire()).MyRenderer->GetMesh());

    int borrowed = 0;
    for (Node* node : her.Descendants(Search::All)) {
        Node* parent = node->Parent();
        // A borrowed bone is recognised by having the same name as its parent; other nodes are
        // passed over.
        if (!parent || parent->Name() != node->Name()) continue;
        // A borrowed bone hangs under her own, never under another borrowed one.
        ++borrowed;
        // Head under Head is right. Head under Head under Head would mean that the second body was
        // hung on the first, and then the parent and grandparent names match.
        EXPECT_NE(parent->Parent() ? parent->Parent()->Name() : "", parent->Name()) << node->Name();
        EXPECT_NEAR(node->LocalScale().x, 0.97f, 0.0001f);
        // The left shoulder is the one shifted bone checked here; the head stands for those that
        // sit exactly on hers.
        const Vec3 offset = node->Name() == "LeftShoulder" ? Vec3(0.02f, -0.03f, 0) : kZero;
        if (node->Name() == "LeftShoulder" || node->Name() == "Head") {
            EXPECT_NEAR(Distance(node->LocalPosition(), offset), 0, 1e-4f) << node->Name();
        }
    }
    // Both copies' skeletons, from the hips to the eyes.
    EXPECT_GE(borrowed, 2 * 29);

    // Her walk moves the borrowed body with her.
    const Vec3 hips = editor.ZelvireKun->Position();
    // Held by reference, so the same scripted axis can be set back to 0 after the walk; left at 1
    // it would keep her moving during the picture.
    auto& forward = InputState::Current().Scripted.Axes[static_cast<size_t>(Axis::Vertical)];
    forward = 1;
    RunSeconds(1);
    forward = 0;
    EXPECT_GT(Distance(editor.ZelvireKun->Position(), hips), 0.5f);
    // The offset is in her local space, so the view of her is the same whichever way she faces
    // after the walk.
    Node& eye = GetScene().NewNode("Onlooker", her.TransformPoint({0.8f, 1.4f, 2.5f}));
    eye.LookAt(her.Position() + kUp * 0.9f);
    eye.Add<Camera>().Depth = 0.5f;
    Shot("borrowed_body");
}

}  // namespace
}  // namespace zv
