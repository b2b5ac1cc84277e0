/*
 * The editor's free camera, screenshots, hiding, free movement and on-screen readouts are checked
 * in an entered school. A test sets the editor's public flags or presses a button, runs frames so
 * that the editor acts on it, and reads the result from the scene's nodes or the editor's fields.
 * Axis input is set for a single RunFrames and then cleared, so that a step can be measured. SetUp
 * requires the editor to be bound to the protagonist, and the last test takes the shrine reference
 * away to show that nothing works without it.
 */
#include "engine/input/input.h"
#include "engine/input/input_state.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/storage/assets.h"
#include "engine/ui/immediate_gui.h"
#include "modding/editor/pose_mod.h"
#include "player/camera/orbit_camera.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_eggs.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_screen.h"
#include "support/school_test.h"

namespace zv {
namespace {

/// High over the school, where the free camera's ray meets only what a test puts there.
constexpr Vec3 kSky{0, 80, 0};

class FreeCameraTest : public SchoolTest {
protected:
    void SetUp() override {
        EnterSchool();
        editor = &The<qz_PoseMod>();
        // Without this binding the later checks would fail for a reason that has nothing to do
        // with what they test.
        ASSERT_TRUE(editor->BoundProtagonist());
    }

    Node& Cinematic() { return *Facet<ZelvireScreen>(Zelvire()).CinematicCamera; }
    Node& Orbit() { return Facet<ZelvireScreen>(Zelvire()).OrbitCamera->GetNode(); }
    Node& Her() { return Facet<Behaviour>(Zelvire()).GetNode(); }

    // Gathers the texts that the immediate GUI holds, in drawing order. A changed flag shows here
    // only after frames have run.
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        GetScene().GetSystem<ImmediateGui>().AddTextsTo(texts);
        return texts;
    }

    qz_PoseMod* editor = nullptr;
};

TEST_F(FreeCameraTest, ItFliesFromTheOrbitCameraAimsAtWhatItsRayHitsAndBLeavesIt) {
    editor->StartFreeCamera();
    EXPECT_TRUE(Cinematic().IsActiveSelf());
    EXPECT_EQ(Cinematic().Position(), Orbit().Position());
    EXPECT_TRUE(editor->FreeCam);
    EXPECT_FALSE(Facet<ZelvireActions>(Zelvire()).CanMove);

    RunFrames(10);
    Cinematic().SetPosition(kSky);
    Input::SetOnScreen(Axis::Vertical, 1);
    RunFrames();
    Input::SetOnScreen(Axis::Vertical, 0);
    const Vec3 ahead = Orbit().Forward();
    // A full push of the axis moves the camera a third of a unit along the orbit camera's forward
    // direction. That direction is read after the step, and the tolerance takes up small
    // differences. The free camera also takes over the orbit camera's rotation.
    EXPECT_NEAR(Distance(Cinematic().Position(), kSky + ahead / 3.0f), 0, 0.02f);
    EXPECT_EQ(Cinematic().Rotation(), Orbit().Rotation());

    // A plain box names no rigid body; a box on a body names the body as what was hit.
    const Vec3 target = Cinematic().Position() + ahead * 5.0f;
    Node& plain = GetScene().NewNode("TestPlainBox", target);
    plain.Add<BoxCollider>(Vec3(2));
    RunFrames();
    EXPECT_EQ(editor->GUICollider, "TestPlainBox");
    EXPECT_EQ(editor->GUITransform, "TestPlainBox");
    EXPECT_EQ(editor->GUIRigidBody, "");
    // Y stores the node that was hit in EditObjectRef[0], the editor's current object.
    Press(Button::Y);
    EXPECT_EQ(editor->EditObjectRef[0].Get(), &plain);

    // The plain box goes far below, so that the ray can only meet the new one.
    plain.SetPosition(-kSky);
    Node& body = GetScene().NewNode("TestBody", target);
    // A kinematic body is not pulled down by gravity, so it stays in the ray's way.
    body.Add<Rigidbody>().SetKinematic(true);
    body.AddChild("TestBodyPart").Add<BoxCollider>(Vec3(2));
    RunFrames();
    // The collider sits on the child and the body on its parent. The collider's name is therefore
    // the part's, while the other two name the parent.
    EXPECT_EQ(editor->GUICollider, "TestBodyPart");
    EXPECT_EQ(editor->GUITransform, "TestBody");
    EXPECT_EQ(editor->GUIRigidBody, "TestBody");

    // Aimed at the empty sky, the names stay and Y picks nothing.
    body.SetPosition(-kSky);
    RunFrames();
    Press(Button::Y);
    EXPECT_EQ(editor->GUITransform, "TestBody");
    // The pick goes by what the ray meets at the press and not by the names still shown. Otherwise
    // this would now be TestBody.
    EXPECT_EQ(editor->EditObjectRef[0].Get(), &plain);

    // B undoes what StartFreeCamera did: the camera node goes off, the flag is cleared and she can
    // move again.
    Press(Button::B);
    EXPECT_FALSE(Cinematic().IsActiveSelf());
    EXPECT_FALSE(editor->FreeCam);
    EXPECT_TRUE(Facet<ZelvireActions>(Zelvire()).CanMove);
}

TEST_F(FreeCameraTest, ScreenshotsTakeTheFirstFreeNumberInAFolderMadeFirst) {
    // The capture is written at the frame's end, into a folder that must be there by then.
    const std::filesystem::path folder = DataFolder() / "assets" / "Photographs";
    // The folder must be absent at first, or the check below would not show that TakeScreenshot
    // makes it.
    ASSERT_FALSE(std::filesystem::exists(folder));
    EXPECT_EQ(editor->TakeScreenshot(), "Photographs/PoseMode_0.png");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // Two in one frame: the first is not written yet, and keeps its number.
    EXPECT_EQ(editor->TakeScreenshot(), "Photographs/PoseMode_1.png");
    RunFrames();

    const struct {
        std::vector<int> Present;
        int Taken;
    } cases[] = {{{}, 0}, {{0, 1}, 2}, {{1}, 0}};
    for (const auto& row : cases) {
        // No picture is drawn here to write the captures asked for; they are put aside as a drawing would.
        GetScene().GetSystem<RenderSystem>().Captures.clear();
        // Files left by an earlier row would take up numbers in this one.
        for (const std::string& name : Assets::List("Photographs")) (void)Assets::Delete("Photographs/" + name);
        for (const int number : row.Present) {
            ASSERT_TRUE(Assets::Write(fmt::format("Photographs/PoseMode_{}.png", number), "picture"));
        }
        EXPECT_EQ(editor->TakeScreenshot(), fmt::format("Photographs/PoseMode_{}.png", row.Taken));
        EXPECT_EQ(editor->i, row.Taken);
    }

    // With the free camera on, X is the shutter and the menu stays shut.
    editor->StartFreeCamera();
    RunFrames();
    GetScene().GetSystem<RenderSystem>().Captures.clear();
    for (const std::string& name : Assets::List("Photographs")) (void)Assets::Delete("Photographs/" + name);
    Press(Button::X);
    EXPECT_EQ(editor->i, 0);
    // This is the keyboard's X, which opens the menu at other times, and not the pad's X that
    // works the shutter.
    InputState::Current().SetKey(Key::X, true);
    RunFrames();
    InputState::Current().SetKey(Key::X, false);
    RunFrames(2);
    EXPECT_FALSE(editor->PoseMode);
    EXPECT_TRUE(editor->FreeCam);
}

TEST_F(FreeCameraTest, HidingAndShowingHerTakesAndGivesBackBodyHairEyesAndBarcode) {
    ZelvireRig& rig = Facet<ZelvireRig>(Zelvire());
    // Kept so that the same mesh, and not just some mesh, can be expected when she is shown again.
    const MeshPtr body = rig.MyRenderer->GetMesh();
    ASSERT_TRUE(body);
    const int style = Facet<ZelvireMotion>(Zelvire()).Hairstyle;
    // The loop below leaves out entry 0, so her style must be a later entry for the hair to be
    // tested at all.
    ASSERT_GT(style, 0);
    ASSERT_TRUE(rig.Hairstyles[style]->IsActiveSelf());

    editor->ZelVisible = false;
    // ZelVisible is the state wanted, and ZelVisibleCheck asks for it to be applied. The editor
    // clears the request once it has acted on it.
    editor->ZelVisibleCheck = true;
    RunFrames();
    EXPECT_FALSE(editor->ZelVisibleCheck);
    EXPECT_FALSE(rig.MyRenderer->GetMesh());
    for (int hair = 1; hair < rig.Hairstyles.Size(); ++hair) EXPECT_FALSE(rig.Hairstyles[hair]->IsActiveSelf());
    // The eyes are hidden by scaling them to nothing, and come back at a scale of 1. The hair and
    // the barcode are switched off as nodes instead.
    EXPECT_EQ(rig.LeftEye->LocalScale(), Vec3(0));
    EXPECT_EQ(rig.RightEye->LocalScale(), Vec3(0));
    EXPECT_FALSE(rig.Barcode->IsActiveSelf());
    EXPECT_TRUE(Facet<ZelvireEggs>(Zelvire()).Punching);

    editor->ZelVisible = true;
    editor->ZelVisibleCheck = true;
    RunFrames();
    EXPECT_EQ(rig.MyRenderer->GetMesh(), body);
    EXPECT_TRUE(rig.Hairstyles[style]->IsActiveSelf());
    EXPECT_EQ(rig.LeftEye->LocalScale(), Vec3(1));
    EXPECT_EQ(rig.RightEye->LocalScale(), Vec3(1));
    EXPECT_TRUE(rig.Barcode->IsActiveSelf());
    EXPECT_FALSE(Facet<ZelvireEggs>(Zelvire()).Punching);
}

TEST_F(FreeCameraTest, FreeMovementCarriesHerAlongTheOrbitCameraAndLeavesHerAtRest) {
    // Her ordinary movement is off, so any change of place comes from the free movement.
    Facet<ZelvireActions>(Zelvire()).CanMove = false;
    editor->ZelNoclip = true;
    RunFrames(5);
    const Vec3 start = Her().Position();
    RunFrames(5);
    // With no input she must not drift or fall at all, so the comparison is exact.
    EXPECT_EQ(Her().Position(), start);

    Input::SetOnScreen(Axis::Horizontal, 1);
    RunFrames();
    Input::SetOnScreen(Axis::Horizontal, 0);
    const Vec3 right = Orbit().TransformDirection(Vec3(1, 0, 0));
    // Sideways input follows the camera's own x axis, whichever way she faces herself, at the same
    // third of a unit as the flying camera.
    EXPECT_NEAR(Distance(Her().Position(), start + right / 3.0f), 0, 0.05f);
}

TEST_F(FreeCameraTest, TheReadoutsGiveHerPlaceTurnAndWhatTheCameraAims) {
    RunFrames();
    EXPECT_TRUE(Texts().empty());
    editor->ShowGUI = true;
    RunFrames();
    const Vec3 place = Her().Position();
    const Vec3 euler = Her().EulerAngles();
    std::vector<std::string> expected = {fmt::format("x {}", place.x),  fmt::format("y {}", place.y),
                                         fmt::format("z {}", place.z),  fmt::format("rx {}", euler.x),
                                         fmt::format("ry {}", euler.y), fmt::format("rz {}", euler.z)};
    // The numbers are printed unrounded, so the expected texts are made from the same floats in
    // the same format.
    EXPECT_EQ(Texts(), expected);

    editor->RotationByEuler = false;
    editor->StartFreeCamera();
    RunFrames();
    const std::vector<std::string> texts = Texts();
    // With the rotation as a quaternion her readouts take seven lines, 0 to 6: three for the place
    // and four for the turn. The aimed names start at index 7, and at least one of them is
    // expected.
    ASSERT_GE(texts.size(), 8u);
    EXPECT_EQ(texts[3], fmt::format("rx {}", Her().Rotation().x));
    EXPECT_EQ(texts[6], fmt::format("rw {}", Her().Rotation().w));
    // Whatever the ray met last, under her readouts.
    ASSERT_FALSE(editor->GUICollider.empty());
    std::vector<std::string> aimed;
    for (const std::string& name : {editor->GUICollider, editor->GUITransform, editor->GUIRigidBody}) {
        // An empty name takes up no line, as when the collider has no rigid body.
        if (!name.empty()) aimed.push_back(name);
    }
    EXPECT_EQ(std::vector<std::string>(texts.begin() + 7, texts.end()), aimed);
}

TEST_F(FreeCameraTest, WithNoShrineBoundNothingMovesAndNothingShows) {
    // All three features are switched on and given input, so that each has something to do if the
    // missing reference does not stop it.
    editor->Turtle = nullptr;
    editor->FreeCam = editor->ShowGUI = editor->ZelNoclip = true;
    const Vec3 camera = Cinematic().Position();
    Input::SetOnScreen(Axis::Vertical, 1);
    RunFrames(3);
    Input::SetOnScreen(Axis::Vertical, 0);
    EXPECT_EQ(Cinematic().Position(), camera);
    EXPECT_TRUE(Texts().empty());
}

}  // namespace
}  // namespace zv
