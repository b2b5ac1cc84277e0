/*
 * Drives the posing window through its menus: actions, body regions, bones, posing, customizing
 * and animations. OpenOn opens it through the student's own Pose call, Enter jumps straight to one
 * menu, and Tap and Hold push the horizontal axis that changes the value on the chosen row. The
 * window's state flags, Selected, Limit and Offset are shared by all the menus, so what one step
 * leaves in them carries over to the next. Results are read from the row labels, the bones and the
 * student's looks.
 */
#include "engine/animation/animation.h"
#include "engine/render/projector.h"
#include "engine/render/renderer.h"
#include "engine/ui/widgets.h"
#include "modes/pose/bone_sets_script.h"
#include "modes/pose/pose_mode_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "school/looks/cosmetic_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_body.h"
#include "school/student/student_clothes.h"
#include "school/student/student_day.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"
#include "state/globals/pose_mode_globals.h"
#include "support/school_test.h"

namespace zv {
namespace {

class PoseModeTest : public SchoolTest {
protected:
    void SetUp() override { EnterSchoolLate(); }

    PoseModeScript& Window() { return The<PoseModeScript>(); }

    /// Opens the window on that student, as filling its prompt in pose mode does.
    PoseModeScript& OpenOn(StudentScript& student) {
        // Both flags go up before Pose() is called. The two frames afterwards let the window fill
        // its labels before a test reads them.
        Manager().Pose = true;
        Facet<StudentDay>(student).Stop = true;
        Facet<StudentMethods>(student).Pose();
        RunFrames(2);
        return Window();
    }
    /// Puts the open window in one state, with a row chosen.
    void Enter(bool PoseModeScript::*state, int row) {
        PoseModeScript& window = Window();
        // Only the action menu's flag is lowered here, since that is the menu the window opens on.
        // A test coming from another menu has to lower that one's flag itself.
        window.ChoosingAction = false;
        window.*state = true;
        window.UpdateLabels();
        // Selected is set between the two calls: UpdateLabels works out Limit for the new menu,
        // and UpdateHighlight then wraps Selected into that range.
        window.Selected = row;
        window.UpdateHighlight();
    }
    /// A push of the stick, which the menus read as one tap.
    void Tap(float direction) {
        Input::SetOnScreen(Axis::Horizontal, direction);
        RunFrames(1);
        // The frame at rest is what separates two taps. Without it, twelve taps in a row would
        // look like one long push.
        Input::SetOnScreen(Axis::Horizontal, 0);
        RunFrames(1);
    }
    void Hold(float direction, int frames) {
        Input::SetOnScreen(Axis::Horizontal, direction);
        RunFrames(frames);
        Input::SetOnScreen(Axis::Horizontal, 0);
        RunFrames(1);
    }
    std::string Row(int row) { return Window().OptionLabels[row]->Text; }

    // Searches from id 2 upwards, passing over empty slots. It throws when nobody fits, so a test
    // stops at the search and not later on a missing student.
    StudentScript& First(const std::function<bool(StudentScript&)>& fits) {
        for (int id = 2; id < kStudentSlots; ++id) {
            if (Manager().Students[id] && fits(*Manager().Students[id])) return *Manager().Students[id];
        }
        throw Error("no such student");
    }
};

TEST_F(PoseModeTest, ItOpensOnTheActionsAndClosesWithBLettingHerWalk) {
    PoseModeScript& window = OpenOn(Student(2));
    EXPECT_EQ(window.HeaderLabel->Text, "Choose Action");
    EXPECT_EQ(Row(1), "Pose");
    EXPECT_EQ(Row(5), "Stop Animation");
    EXPECT_EQ(Row(6), "");
    EXPECT_TRUE(window.Warning->IsActiveSelf());
    EXPECT_FALSE(Facet<ZelvireActions>(Zelvire()).CanMove);
    RunSeconds(1);
    // The window grows towards full size, so coming within a thousandth is enough here, whereas
    // after closing the scale has to be exactly 0.
    EXPECT_GT(window.GetNode().LocalScale().x, 0.999f);

    Press(Button::B);
    RunSeconds(1);
    EXPECT_FALSE(window.Show);
    EXPECT_FALSE(window.Panel->IsEnabled());
    EXPECT_EQ(window.GetNode().LocalScale().x, 0);
    EXPECT_TRUE(Facet<ZelvireActions>(Zelvire()).CanMove);
}

TEST_F(PoseModeTest, EveryRegionListsItsBonesInTheOrderOfTheStudentsSets) {
    StudentScript& girl = Student(2);
    PoseModeScript& window = OpenOn(girl);
    // Bone counts for regions 2 to 10, read as kBones[region - 2]: region 7, for example, has 15.
    constexpr int kBones[] = {7, 4, 4, 4, 4, 15, 15, 5, 16};
    int total = 0;
    for (int region = 2; region <= PoseModeScript::kRegions; ++region) {
        window.ChoosingAction = window.ChoosingBodyRegion = false;
        window.ChoosingBone = true;
        window.Region = region;
        window.UpdateLabels();
        // Region numbers run one ahead of the bone sets, so region 9 lists BoneSet8. Rows count
        // from 1 and slot 0 of a set is not shown, which is why a set holds Limit + 1 entries.
        const Array<Ref<Node>>& set = Facet<StudentBody>(girl).BoneSets->BoneSet(region - 1);
        ASSERT_EQ(window.Limit, kBones[region - 2]) << region;
        ASSERT_EQ(set.Size(), window.Limit + 1) << region;
        for (int row = 1; row <= window.Limit; ++row) ASSERT_TRUE(set[row]) << region << " " << row;
        // A list that fills every row has no label after its last bone, so the blank is looked for
        // only in shorter lists.
        if (window.Limit < PoseModeScript::kRows) {
            EXPECT_EQ(Row(window.Limit + 1), "");
        }
        total += window.Limit;
    }
    EXPECT_EQ(total, 74);
    const BoneSetsScript& sets = *Facet<StudentBody>(girl).BoneSets;
    EXPECT_EQ(sets.BoneSet1[6]->Name(), "Neck");
    EXPECT_EQ(sets.BoneSet4[3]->Name(), "RightForeArm");
    EXPECT_EQ(sets.BoneSet6[15]->Name(), "RightHandThumb3");
    EXPECT_EQ(sets.BoneSet8[5]->Name(), "Jaw");
    EXPECT_EQ(sets.BoneSet9[4]->Name(), "BackHair1");
}

TEST_F(PoseModeTest, PickingABoneStoresItsPoseAndResetPutsItBackExactly) {
    StudentScript& girl = Student(2);
    PoseModeScript& window = OpenOn(girl);
    // A playing clip would keep moving the bones, and the stored pose could then differ from the
    // one read below.
    Facet<StudentBody>(girl).CharacterAnimation->Stop();
    // Region 9 has to be set before Enter, which fills the rows from it; row 5 is then the jaw.
    window.Region = 9;
    Enter(&PoseModeScript::ChoosingBone, 5);
    Press(Button::A);
    ASSERT_TRUE(window.Posing);
    Node& jaw = *window.Bone;
    EXPECT_EQ(jaw.Name(), "Jaw");
    const Vec3 position = jaw.LocalPosition(), angles = jaw.LocalEulerAngles(), scale = jaw.LocalScale();
    EXPECT_EQ(static_cast<Vec3>(PoseModeGlobals::PosePosition), position);
    EXPECT_EQ(static_cast<Vec3>(PoseModeGlobals::PoseRotation), angles);
    EXPECT_EQ(static_cast<Vec3>(PoseModeGlobals::PoseScale), scale);

    // Rows 1, 4 and 7 move, turn and scale it along x.
    for (const int row : {1, 4, 7}) {
        window.Selected = row;
        // Thirty frames add about 0.05, or 0.0017 a frame, so the margin of 0.005 allows for some
        // three frames more or less.
        Hold(1, 30);
    }
    EXPECT_NEAR(jaw.LocalPosition().x - position.x, 0.05f, 0.005f);
    EXPECT_NEAR(jaw.LocalScale().x - scale.x, 0.05f, 0.005f);
    EXPECT_NE(jaw.LocalEulerAngles(), angles);

    // Row 11 is the reset. The comparisons below are exact, so it has to write the stored values
    // back; taking the thirty small steps off again could leave rounding errors.
    window.Selected = 11;
    Press(Button::A);
    EXPECT_EQ(jaw.LocalPosition(), position);
    EXPECT_EQ(jaw.LocalScale(), scale);
    EXPECT_EQ(jaw.LocalEulerAngles(), angles);
}

TEST_F(PoseModeTest, TheDegreeStaysWithinOneAndTen) {
    OpenOn(Student(2));
    Enter(&PoseModeScript::Posing, 10);
    // Posing is entered here without picking a bone, so the student's own node stands in as the
    // one to work on.
    Window().Bone = Facet<Behaviour>(Student(2)).GetNode();
    // Nine steps lie between 1 and 10, so twelve taps push against the limit whatever degree the
    // window starts with.
    for (int tap = 0; tap < 12; ++tap) Tap(1);
    EXPECT_EQ(Window().Degree, 10);
    EXPECT_EQ(Row(10), "Degree of Change: 10");
    for (int tap = 0; tap < 12; ++tap) Tap(-1);
    EXPECT_EQ(Window().Degree, 1);
}

TEST_F(PoseModeTest, AMaleStudentsHairClothingAndStockingsCannotBeChosen) {
    StudentScript& boy = First([](StudentScript& s) { return Facet<StudentIdentity>(s).Male; });
    PoseModeScript& window = OpenOn(boy);
    Enter(&PoseModeScript::ChoosingBodyRegion, 10);
    EXPECT_EQ(window.OptionLabels[10]->Alpha(), kDimmed);
    EXPECT_EQ(window.OptionLabels[9]->Alpha(), 1);
    // Pressing A on the dimmed row must leave the window in the region menu.
    Press(Button::A);
    EXPECT_TRUE(window.ChoosingBodyRegion);
    EXPECT_FALSE(window.ChoosingBone);

    // Enter would leave this flag up, and two menus would then be active at once.
    window.ChoosingBodyRegion = false;
    Enter(&PoseModeScript::Customizing, 3);
    EXPECT_EQ(window.OptionLabels[3]->Alpha(), kDimmed);
    EXPECT_EQ(window.OptionLabels[11]->Alpha(), kDimmed);
    const SchoolwearType worn = Facet<StudentClothes>(boy).Schoolwear;
    const std::string stockings = Facet<StudentBody>(boy).Cosmetic->Stockings;
    Tap(1);
    window.Selected = 11;
    Tap(1);
    EXPECT_EQ(Facet<StudentClothes>(boy).Schoolwear, worn);
    EXPECT_EQ(Facet<StudentBody>(boy).Cosmetic->Stockings, stockings);
}

TEST_F(PoseModeTest, ATeachersAccessoryStepsOverTheStaffList) {
    StudentScript& teacher =
        First([](StudentScript& s) { return Facet<StudentIdentity>(s).Teacher && !Facet<StudentIdentity>(s).Male; });
    CosmeticScript& looks = *Facet<StudentBody>(teacher).Cosmetic;
    ASSERT_TRUE(looks.Teacher);
    // Were the two lists equally long, stepping over the wrong one would give the same numbers and
    // go unnoticed.
    ASSERT_NE(looks.TeacherAccessories.Size(), looks.FemaleAccessories.Size());
    OpenOn(teacher);
    Enter(&PoseModeScript::Customizing, 2);
    looks.Accessory = 0;
    // Accessories do include 0, so one step back from it goes to the last entry, and one step on
    // from there returns to 0.
    Tap(-1);
    EXPECT_EQ(looks.Accessory, looks.TeacherAccessories.Size() - 1);
    EXPECT_TRUE(looks.TeacherAccessories[looks.Accessory]->IsActiveSelf());
    EXPECT_TRUE(looks.HairRenderer->GetNode().IsActiveSelf());
    Tap(1);
    EXPECT_EQ(looks.Accessory, 0);
    EXPECT_EQ(Row(2), "Accessory: 0");

    // Hairstyles go round the staff's list too, never choosing style 0.
    Window().Selected = 1;
    looks.Hairstyle = 1;
    Tap(-1);
    EXPECT_EQ(looks.Hairstyle, looks.TeacherHair.Size() - 1);
    Tap(1);
    EXPECT_EQ(looks.Hairstyle, 1);
}

TEST_F(PoseModeTest, ColoursClampAndTheLeftEyeFollowsTheRight) {
    StudentScript& girl = Student(2);
    CosmeticScript& looks = *Facet<StudentBody>(girl).Cosmetic;
    OpenOn(girl);
    Enter(&PoseModeScript::Customizing, 4);
    // The largest degree makes each step big enough for 40 frames to run a colour into its limit.
    Window().Degree = 10;
    Hold(1, 40);
    EXPECT_EQ(looks.HairRenderer->GetMaterial().Tint.r, 1);
    // Tints run from 0 to 1 and the label shows them on a scale of 255, so a tint of 1 reads 255.
    EXPECT_EQ(Row(4), "Hair R: 255");
    Window().Selected = 8;
    Hold(-1, 40);
    EXPECT_EQ(looks.RightEyeRenderer->GetMaterial().Tint.g, 0);
    // The whole tint is compared, so the left eye must match in red and blue as well as in the
    // green just changed.
    EXPECT_EQ(looks.LeftEyeRenderer->GetMaterial().Tint, looks.RightEyeRenderer->GetMaterial().Tint);
    EXPECT_EQ(Row(8), "Eye G: 0");

    Window().Selected = 12;
    // The state is read first because the tap flips it; the expected label follows from whichever
    // it was.
    const bool bloody = Facet<StudentBody>(girl).LiquidProjector->IsEnabled();
    Tap(1);
    EXPECT_NE(Facet<StudentBody>(girl).LiquidProjector->IsEnabled(), bloody);
    EXPECT_EQ(Row(12), bloody ? "Blood: False" : "Blood: True");
}

// The list holds every clip; a short one shows only its clips and never scrolls.
TEST_F(PoseModeTest, TheAnimationListHoldsEveryClipAndPagesWithinIt) {
    StudentScript& girl = Student(2);
    PoseModeScript& window = OpenOn(girl);
    window.Selected = 4;
    Press(Button::A);
    ASSERT_TRUE(window.Animating);
    const int clips = static_cast<int>(Facet<StudentBody>(girl).CharacterAnimation->ClipNames().size());
    EXPECT_EQ(window.AnimID, clips);
    // Entry 0 is a filler, so that row n shows entry Offset + n.
    EXPECT_EQ(window.AnimationArray.Size(), clips + 1);
    EXPECT_EQ(Row(16).substr(0, 4), "(16/");

    Press(Button::Y);
    // Row 16 at offset clips - 16 is the last clip. One row further there is nothing left to
    // scroll to, so the choice wraps to the first clip at offset 0.
    EXPECT_EQ(window.Offset, clips - 16);
    EXPECT_EQ(window.Selected, 16);
    window.Selected = 17;
    window.UpdateHighlight();
    EXPECT_EQ(window.Offset, 0);
    EXPECT_EQ(window.Selected, 1);

    window.Selected = 3;
    window.UpdateHighlight();
    Press(Button::A);
    RunFrames(1);
    EXPECT_TRUE(Facet<StudentBody>(girl).CharacterAnimation->IsPlaying(window.AnimationArray[3]));

    // Tap is the amount added to Selected, which starts at 1; Offset and Selected are the values
    // expected afterwards.
    struct Short {
        int Clips, Tap, Offset, Selected;
    };
    // With five clips, 1 - 1 = 0 wraps to 5 and 1 + 5 = 6 wraps to 1. With one clip, 2 wraps to 1,
    // and an empty list also keeps row 1 chosen.
    for (const Short& row : {Short{5, -1, 0, 5}, Short{5, 5, 0, 1}, Short{1, 1, 0, 1}, Short{0, 1, 0, 1}}) {
        window.AnimationArray = {""};
        for (int clip = 1; clip <= row.Clips; ++clip) window.AnimationArray.Add(fmt::format("clip{}", clip));
        window.AnimID = row.Clips;
        window.Offset = 0;
        window.Selected = 1;
        window.UpdateLabels();
        EXPECT_EQ(window.Limit, row.Clips);
        window.Selected += row.Tap;
        window.UpdateHighlight();
        EXPECT_EQ(window.Offset, row.Offset) << row.Clips << " " << row.Tap;
        EXPECT_EQ(window.Selected, row.Selected) << row.Clips << " " << row.Tap;
        Press(Button::X);
        EXPECT_EQ(window.Offset, 0);
        EXPECT_EQ(Row(row.Clips + 1), "");
    }
}

// The window keeps its place in the clips when it closes; a shorter list on opening again starts at its top.
TEST_F(PoseModeTest, AListShorterThanTheKeptPlaceStartsAtItsTop) {
    PoseModeScript& window = OpenOn(Student(2));
    const int clips = static_cast<int>(Facet<StudentBody>(Student(2)).CharacterAnimation->ClipNames().size());
    // The largest offset that still fills 16 rows is clips - 16. One more would put row 16 past
    // the last clip, just as a place kept from a longer list would.
    window.Offset = clips - 15;
    window.Selected = 4;
    window.UpdateHighlight();
    Press(Button::A);
    ASSERT_TRUE(window.Animating);
    EXPECT_EQ(window.Offset, 0);
    EXPECT_EQ(Row(1).substr(0, 3), "(1/");
}

}  // namespace
}  // namespace zv
