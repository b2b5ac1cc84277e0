/*
 * The text files that the editor writes and reads are checked here: single transform lines,
 * scenes, settings and poses. A transform line is a name followed by ten numbers, and both scene
 * and pose files are built from such lines. Most tests save, disturb the nodes, load and compare,
 * or write a file by hand to reach a case that saving would not produce. The line and scene tests
 * build their own few nodes, while the pose test needs a student in the school.
 */
#include "engine/core/diagnostics.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/storage/assets.h"
#include "modding/editor/old_edit_script.h"
#include "modding/editor/pose_mod.h"
#include "modding/editor/transform_line.h"
#include "school/student/student_basics.h"
#include "support/engine_test.h"
#include "support/school_test.h"

namespace zv {
namespace {

using TransformLineTest = EngineTest;

TEST_F(TransformLineTest, NumbersAreWrittenWithAPointAndReadWithAPointOrAComma) {
    Node& arm = GetScene().NewNode("Arm/Left", {1.25f, -0.5f, 3});
    arm.SetLocalRotation(Quat(0.5f, 0.5f, -0.5f, 0.5f)).SetLocalScale({2, 1, 0.0004f});
    const std::string line = TransformLine::Local(arm).Text();
    // After the name come the rotation as x, y, z, w, then the scale and the position. Quat takes
    // w first, so Quat(0.5, 0.5, -0.5, 0.5) is written as 0.500/-0.500/0.500/0.500. The scale
    // 0.0004 rounds to 0.000 at three decimals.
    EXPECT_EQ(line, "Arm/Left/0.500/-0.500/0.500/0.500/2.000/1.000/0.000/1.250/-0.500/3.000\r\n");

    struct Case {
        std::string Text;
        std::string Name;
        float PositionX;
    };
    // Names may hold slashes, so the numbers are the last ten fields and the name is whatever
    // stands before them. "a/b/c/0/0/0/1/1/1/1/7/0/0" has thirteen fields: the first three make
    // the name, and 7 is the position's x. The first case also shows that a trailing line end does
    // no harm.
    for (const Case& c : {
             Case{line, "Arm/Left", 1.25f},
             Case{"Hips/0,1/0/0/0,995/1/1/1/0,25/1/0", "Hips", 0.25f},
             Case{"a/b/c/0/0/0/1/1/1/1/7/0/0", "a/b/c", 7},
         }) {
        const TransformLine read = TransformLine::Read(c.Text);
        EXPECT_EQ(read.Name, c.Name) << c.Text;
        EXPECT_FLOAT_EQ(read.Position.x, c.PositionX) << c.Text;
    }
    // Written with three decimals, a quaternion is read back as written.
    const TransformLine read = TransformLine::Read("Hips/0,1/0/0/0,995/1/1/1/0,25/1/0");
    // The squares of 0.1 and 0.995 add up to 1.000025, so normalising on reading would change both
    // values by more than this comparison allows.
    EXPECT_FLOAT_EQ(read.Rotation.x, 0.1f);
    EXPECT_FLOAT_EQ(read.Rotation.w, 0.995f);
    // In turn: too few fields, a field that is not a number, and no text at all.
    for (const char* bad : {"Hips/1/2/3", "Hips/x/0/0/1/1/1/1/0/0/0", ""}) {
        EXPECT_THROW(TransformLine::Read(bad), Error) << bad;
    }
}

class SceneFileTest : public EngineTest {
protected:
    // The members are initialised in the order of their declaration, so desk and chair exist by
    // the time this body uses them. The qz_OldEditScript on each is what makes it an object of the
    // saved scene; the lamp and the drawer belong to the desk as its parts.
    SceneFileTest() : editor(GetScene().NewNode("Editor").Add<qz_PoseMod>()) {
        desk.Add<qz_OldEditScript>();
        desk.AddChild("Lamp", {0, 1, 0});
        desk.AddChild("Drawer", {0.2f, 0.3f, 0});
        chair.Add<qz_OldEditScript>();
        RunFrames();
    }
    qz_PoseMod& editor;
    Node& desk = GetScene().NewNode("Desk", {1, 0, 2});
    // The quarter turn about y is the quaternion 0, 0.707, 0, 0.707, which the save test looks for
    // in the text.
    Node& chair = GetScene().NewNode("Chair/Tall", {-3, 0, 4}, {0, 90, 0});
};

TEST_F(SceneFileTest, ASavedSceneIsLoadedBackToItsPlacesAndNumberedSavesCountUp) {
    editor.SaveScene();
    editor.SaveScene();
    // The first save takes number 0 and the second 1, and n holds the number used last.
    EXPECT_EQ(editor.n, 1);
    ASSERT_TRUE(Assets::Exists("PoseMode/save_0.txt"));
    const std::string text = *Assets::Read("PoseMode/save_0.txt");
    // The file opens with the number of objects, here the desk and the chair.
    EXPECT_EQ(text.substr(0, 3), "2\r\n");
    EXPECT_NE(text.find("Chair/Tall/0.000/0.707/0.000/0.707/"), std::string::npos) << text;

    desk.SetPosition({9, 9, 9});
    desk.Find("Lamp")->SetLocalPosition({5, 5, 5});
    chair.SetPosition({0, 0, 0}).SetLocalScale(3);
    editor.LoadScene("save_0");
    EXPECT_NEAR(Distance(desk.Position(), Vec3(1, 0, 2)), 0, 0.001f);
    EXPECT_NEAR(Distance(desk.Find("Lamp")->LocalPosition(), Vec3(0, 1, 0)), 0, 0.001f);
    EXPECT_NEAR(Distance(chair.Position(), Vec3(-3, 0, 4)), 0, 0.001f);
    EXPECT_NEAR(chair.LocalScale().x, 1, 0.001f);

    // A desk that gained a part since keeps the chair's line to the chair.
    desk.AddChild("Vase", {0, 2, 0});
    chair.SetPosition({0, 0, 0});
    editor.LoadScene("save_0");
    // The desk now has one part more than the file lists. The load has to go by the count in the
    // file; going by the parts the desk has now, it would take the next object's line for the
    // vase.
    EXPECT_NEAR(Distance(chair.Position(), Vec3(-3, 0, 4)), 0, 0.001f);
    EXPECT_NEAR(Distance(desk.Find("Vase")->LocalPosition(), Vec3(0, 2, 0)), 0, 0.001f);

    // Saving by name replaces the named file whole.
    ASSERT_TRUE(Assets::Write("PoseMode/save_mine.txt", "old text that is much longer than a scene of nothing\r\n"));
    // Inactive objects are left out of a save, so the count is 0 and nothing follows it. Any
    // remainder of the longer old text would show in the comparison.
    chair.SetActive(false);
    desk.SetActive(false);
    editor.SaveScene("mine");
    EXPECT_EQ(*Assets::Read("PoseMode/save_mine.txt"), "0\r\n");
    editor.LoadScene("save_mine");
}

TEST_F(SceneFileTest, ALoadStopsAtAnObjectItCannotFindAndFailsOnAFileThatIsNoScene) {
    // Each object is its own line, a count of parts and then the parts' lines, with the object
    // itself as the first part. The ghost matches no node in the scene.
    ASSERT_TRUE(Assets::Write("PoseMode/save_gone.txt",
                              "2\r\nChair/Tall/0/0/0/1/1/1/1/7/0/0\r\n1\r\nChair/Tall/0/0/0/1/1/1/1/7/0/0\r\n"
                              "Ghost/0/0/0/1/1/1/1/0/0/0\r\n1\r\nGhost/0/0/0/1/1/1/1/0/0/0\r\n"));
    EXPECT_THROW(editor.LoadScene("save_gone"), Error);
    // A load places objects as it reads them and takes nothing back on failure, so the chair
    // already stands at x 7.
    EXPECT_FLOAT_EQ(chair.Position().x, 7);
    ASSERT_TRUE(Assets::Write("PoseMode/save_text.txt", "two\r\n"));
    for (const char* broken : {"save_text", "save_missing"}) EXPECT_THROW(editor.LoadScene(broken), Error) << broken;
}

TEST_F(SceneFileTest, TheSettingsAllowThePhoneMenuOnlyWithAPictureInsideTheirFolder) {
    Material desktop;
    editor.DesktopImageMat = &desktop;
    const std::string picture = Image(4, 4, Pixel::From(kRed)).EncodePng();
    ASSERT_TRUE(Assets::Write("PoseMode/Phone/desk.png", picture));
    ASSERT_TRUE(Assets::Write("PoseMode/secret.png", picture));
    struct Case {
        std::string Settings;
        bool PhoneMenu;
    };
    // The menu needs a colon, the exact word "true" and a picture inside PoseMode/Phone. The path
    // ../secret.png leads to a picture that was written above, so it is refused for its place and
    // not because it is missing.
    for (const Case& c : {
             Case{"UsePhoneMenu:false\nCustomBackground:\n\n", false},
             Case{"UsePhoneMenu:true\nCustomBackground:\n\n", false},
             Case{"UsePhoneMenu:true\nCustomBackground:desk.png\n", true},
             Case{"UsePhoneMenu:true\nCustomBackground:../secret.png\n", false},
             Case{"UsePhoneMenu:true\nCustomBackground:/etc/secret.png\n", false},
             Case{"UsePhoneMenu\nCustomBackground:desk.png\n", false},
             Case{"UsePhoneMenu:True\nCustomBackground:desk.png\n", false},
         }) {
        ASSERT_TRUE(Assets::Write("PoseMode/Settings.txt", c.Settings));
        // Starting from the opposite value makes ReadSettings set the flag in both directions; a
        // value merely left alone would fail.
        editor.UsePhoneMenu = !c.PhoneMenu;
        editor.ReadSettings();
        EXPECT_EQ(editor.UsePhoneMenu, c.PhoneMenu) << c.Settings;
    }
    EXPECT_TRUE(desktop.MainTexture);
    EXPECT_EQ(desktop.MainTexture, editor.CustomDesktopImage);
}

class PoseFileTest : public SchoolTest {};

TEST_F(PoseFileTest, APoseIsSavedFromTheEditedStudentAndLoadedBackOnHerBones) {
    EnterSchool();
    qz_PoseMod& editor = The<qz_PoseMod>();
    StudentScript& student = Student(7);
    editor.EditCharacter = student;
    Node& body = Facet<Behaviour>(student).GetNode();
    editor.FindBone(body, "LeftForeArm")->SetLocalEulerAngles({0, 0, 40});
    const Quat posed = editor.FindBone(body, "LeftForeArm")->LocalRotation();
    editor.SavePose();
    editor.SavePose();
    EXPECT_EQ(editor.n, 1);
    const std::string text = *Assets::Read("PoseMode/Poses/Pose_0.txt");
    // A saved pose has 27 lines, starting at the hips.
    EXPECT_EQ(std::ranges::count(text, '\n'), 27);
    EXPECT_EQ(text.substr(0, 5), "Hips/");

    editor.FindBone(body, "LeftForeArm")->SetLocalEulerAngles({0, 90, 0});
    editor.LoadPose("Pose_0");
    // A quaternion and its negative are the same turn, so the dot product may come out near 1 or
    // near -1.
    EXPECT_NEAR(std::abs(glm::dot(editor.FindBone(body, "LeftForeArm")->LocalRotation(), posed)), 1, 0.001f);
    EXPECT_FALSE(editor.FindBone(body, "NoSuchBone"));

    // Line i goes to bone i whatever its name; past the 29 bones the load fails, the bones before it placed.
    std::string long_pose;
    // Thirty lines are one more than there are bones. The decimal comma in the position gives y
    // 0.5, which the last check finds on a bone that was placed before the failure.
    for (int line = 0; line < 30; ++line) long_pose += "x/0/0/0/1/1/1/1/0/0,5/0\r\n";
    ASSERT_TRUE(Assets::Write("PoseMode/Poses/Long.txt", long_pose));
    EXPECT_THROW(editor.LoadPose("Long"), Error);
    EXPECT_FLOAT_EQ(editor.FindBone(body, "eye_Right")->LocalPosition().y, 0.5f);
}

}  // namespace
}  // namespace zv
