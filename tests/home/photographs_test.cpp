/*
 * Follows photographs from the shutter to the places that use them: the broker's replies, the
 * slots, the gallery, the corkboard and the student profiles. The fixture aims the smartphone at a
 * body part, takes the picture and either sends or saves it, while the pages are opened through
 * the pause screen. A stored photo consists of a file and flags in PlayerGlobals, and many checks
 * ask whether the two agree when a file is damaged, missing or can't be written. Students are
 * staged at chosen places in a corridor so that the result depends on the shot alone.
 */
#include "player/phone/photographs.h"
#include "engine/scene/behaviour.h"

#include "engine/input/input_state.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/storage/assets.h"
#include "engine/ui/widgets.h"
#include "home/gallery/home_corkboard_script.h"
#include "home/gallery/photo_gallery_script.h"
#include "home/house/home_camera_script.h"
#include "home/house/home_zelvire_script.h"
#include "home/phone/pause_screen_script.h"
#include "home/profiles/student_daro_menu_script.h"
#include "home/profiles/student_daro_script.h"
#include "player/phone/shutter_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_handset.h"
#include "player/zelvire/zelvire_methods.h"
#include "school/student/student_basics.h"
#include "school/student/student_interruptions.h"
#include "social/messages/text_message_script.h"
#include "social/talk/dialogue_wheel_script.h"
#include "state/globals/home_globals.h"
#include "state/globals/player_globals.h"
#include "state/globals/student_globals.h"
#include "state/globals/task_globals.h"
#include "support/staged_school_test.h"

namespace zv {
namespace {

class PhotographsTest : public StagedSchoolTest {
protected:
    // A scripted axis keeps its value until it is set again, so a stick that was pushed must be
    // returned to 0 by the test.
    static void Set(Axis axis, float value) { InputState::Current().Scripted.Axes[static_cast<size_t>(axis)] = value; }
    static void Store(int slot, bool ravoza = false) {
        // The file is a real portrait, so a slot filled here holds a picture that can be decoded.
        ASSERT_TRUE(Assets::Write(PhotoPath(slot), *Assets::Read("Portraits/Student_1.png")));
        PlayerGlobals::SetPhoto(slot, true);
        PlayerGlobals::SetRavozaPhoto(slot, ravoza);
    }

    /// Photographs that part of somebody from `side`, or with no part the sky, and waits for the review.
    void Photograph(Ref<Node> part = nullptr, const Vec3& side = kForward) {
        // The trigger raises the camera; the lens is moved afterwards, so that raising the phone
        // doesn't undo the aim.
        Set(Axis::LT, 1);
        RunSeconds(0.3f);
        Node& lens = Facet<ZelvireHandset>(Zelvire()).Smartphone->GetNode();
        // Without a part, the target is a point 200 above the origin, where nothing stands.
        const Vec3 point = part ? part->Get<Collider>()->WorldBounds().Center() : Vec3(0, 200, 0);
        // The lens sits one step from the target on the chosen side, or straight below it for the
        // sky. The sideways vector serves as the up direction because kUp would lie along the line
        // of sight in the sky shot.
        lens.SetPosition(point + (part ? part->TransformDirection(side) : -kUp)).LookAt(point, kRight);
        Press(Button::RB);
        ASSERT_TRUE(RunUntil([&] { return !The<ShutterScript>().Snapping; }, 1));
    }
    std::string Send() {
        Press(Button::X);
        // The reply is read before B puts the message away.
        const std::string reply = The<ShutterScript>().NewMessage->Get<TextMessageScript>()->Label->Text;
        Press(Button::B);
        // Leaving the message must give everything back: her movement, the normal pace of time and
        // a closed phone.
        EXPECT_TRUE(Facet<ZelvireActions>(Zelvire()).CanMove && Time::Scale() == 1 && !The<PauseScreenScript>().Show);
        return reply;
    }
    void OpenPage(PhonePage page) {
        Press(Button::Start);
        // The page is opened directly by its opener, so the tests don't depend on where the icons
        // lie.
        The<PauseScreenScript>().Openers[page]();
        RunFrames(12);
    }
    bool Offers(int id) {
        auto& menu = The<StudentDaroMenuScript>();
        // Numbers start at 1 and the grid at 0, so student 1 is at row 0, column 0. The highlight
        // must be refreshed before the prompt is read, because an empty prompt for A is what marks
        // a student who can't be chosen.
        menu.Row = (id - 1) / menu.kColumns;
        menu.Column = (id - 1) % menu.kColumns;
        menu.UpdateHighlight();
        return !menu.PromptBar->Label[Slot::A]->Text.empty();
    }
};

TEST_F(PhotographsTest, TheBrokerAnswersByWhatIsAtTheCentre) {
    Stage({1, 5});
    Node& ravoza = Facet<Behaviour>(Stand(1, InCorridor(-8), kEast)).GetNode();
    Node& girl = Facet<Behaviour>(Stand(5, InCorridor(8), kEast)).GetNode();
    Node& kitten = GetScene().NewNode("Kitten", InCorridor(0) + kUp);
    // The small sphere gives Photograph a collider to aim at; the node stands midway between the
    // two students, eight units from each.
    kitten.Add<SphereCollider>(0.1f);
    const struct {
        Ref<Node> Part;
        Vec3 Side;
        const char* Reply;
    } shots[] = {
        {girl.FindDescendant("Diary"), -kForward, "Excellent! Now I have a picture of Dezuni Verro's diary."},
        {girl.FindDescendant("Diary"), -kForward, "I already have"},
        {girl.FindDescendant("Satchel"), -kForward, "Is this supposed to be a diary shot?"},
        {girl.FindDescendant("NotFace"), -kForward, "Do you want me to identify"},
        {ravoza.FindDescendant("Face"), kForward, "I don't need any pictures"},
        {ravoza.FindDescendant("Face"), kForward, "I know how you feel"},
        {kitten, kForward, "Why are you showing me this?"},
        {nullptr, kForward, "I don't get it."},
    };
    // The order of the shots matters: the second picture of the same diary and the second of the
    // same face must be answered differently from the first.
    for (const auto& shot : shots) {
        Photograph(shot.Part, shot.Side);
        const std::string reply = Send();
        EXPECT_TRUE(reply.starts_with(shot.Reply)) << reply;
    }
    // Two of the shots show the diary, but it counts once.
    EXPECT_EQ(PlayerGlobals::DiaryShots, 1);
}

TEST_F(PhotographsTest, AStudentPosesOnlyForACameraCloseBy) {
    Stage({5});
    StudentScript& girl = Stand(5, InCorridor(0), kWest);
    // The far distance comes first, so a reaction from the close one can't be mistaken for one
    // made at 2.5.
    for (const float distance : {2.5f, 1.3f}) {
        // She stands west of the girl and faces east while the girl faces west, so the two look at
        // each other.
        PlaceHer(InCorridor(-distance), kEast);
        Set(Axis::LT, 1);
        RunFrames(20);
        Facet<ZelvireHandset>(Zelvire()).Smartphone->GetNode().LookAt(
            Facet<Behaviour>(girl).GetNode().FindDescendant("Face")->Get<Collider>()->WorldBounds().Center());
        RunSeconds(0.4f);
        EXPECT_EQ(Facet<StudentInterruptions>(girl).CameraReacting, distance < 2);
    }
}

TEST_F(PhotographsTest, ASlotIsTakenOnlyByAPictureThatWasWritten) {
    ScenePainter painter([] { NeedGraphics(); });
    Stage({1});
    const Ref<Node> face = Facet<Behaviour>(Stand(1, InCorridor(0), kEast)).GetNode().FindDescendant("Face");
    // The painter is set after staging and draws the frames from which the pictures are saved.
    GetRuntime().SetPainter(&painter);
    const auto save = [&] {
        Photograph(face);
        Press(Button::A);
        RunFrames(2);
    };

    // A folder is in the file's way.
    ASSERT_TRUE(Assets::MakeFolder(PhotoPath(1)));
    save();
    EXPECT_TRUE(Facet<ZelvireActions>(Zelvire()).CanMove);
    // Neither flag may be set when the write failed, or the gallery would list a picture that has
    // no file.
    EXPECT_FALSE(PlayerGlobals::GetPhoto(1) || PlayerGlobals::GetRavozaPhoto(1));

    // Every slot but the last is marked as taken, which leaves one place for the next picture.
    for (int slot = 1; slot < kPhotoSlots; ++slot) PlayerGlobals::SetPhoto(slot, true);
    save();
    EXPECT_TRUE(PlayerGlobals::GetPhoto(kPhotoSlots) && PlayerGlobals::GetRavozaPhoto(kPhotoSlots));
    EXPECT_TRUE(Texture::Load(PhotoPath(kPhotoSlots)));

    // Now no slot is free, so the picture can't be kept, and the error has to be dismissed before
    // she can move again.
    save();
    Press(Button::B);
    EXPECT_TRUE(The<ShutterScript>().DisplayError);
    Press(Button::A);
    EXPECT_TRUE(Facet<ZelvireActions>(Zelvire()).CanMove);
    // The painter is a local of this test, so the runtime must let go of it before it is
    // destroyed.
    GetRuntime().SetPainter(nullptr);
}

TEST_F(PhotographsTest, TheGalleryForgetsDamagedPhotosAndSpendsOnlyThoseOfRavoza) {
    Store(1, true);
    Store(2, true);
    TaskGlobals::SetKittenPhoto(1, true);
    // The flags from Store remain, so slot 1 now claims a picture that can't be decoded. Opening
    // the gallery has to clear all three of its flags.
    ASSERT_TRUE(Assets::Write(PhotoPath(1), "not a picture"));
    Stage({});
    Facet<ZelvireMethods>(Zelvire()).SetSanity(50);
    OpenPage(PhonePage::Photos);
    EXPECT_FALSE(PlayerGlobals::GetPhoto(1) || PlayerGlobals::GetRavozaPhoto(1) || TaskGlobals::GetKittenPhoto(1));

    Press(Button::Y);
    // The selection is on the emptied slot 1, so Y has nothing to spend.
    EXPECT_EQ(Facet<ZelvireMethods>(Zelvire()).Sanity(), 50);
    The<PhotoGalleryScript>().Column = 2;
    Press(Button::Y);
    Press(Button::Y);
    // The first Y on slot 2 adds 20 and spends the flag, so the second adds nothing: 50 + 20 = 70.
    // The photo itself stays.
    EXPECT_EQ(Facet<ZelvireMethods>(Zelvire()).Sanity(), 70);
    EXPECT_TRUE(PlayerGlobals::GetPhoto(2) && !PlayerGlobals::GetRavozaPhoto(2));
}

TEST_F(PhotographsTest, APhotoIsPinnedMovedAndRemovedOnTheCorkboard) {
    Store(1);
    HomeGlobals::Night = true;
    GetRuntime().LoadScene("HomeScene");
    RunSeconds(1.5f);
    The<HomeZelvireScript>().GetNode().SetPosition({-0.25f, 0, -2.1f});
    RunSeconds(0.3f);
    Press(Button::A);
    RunSeconds(1);
    Shot("corkboard_tray");
    PhotoGalleryScript& gallery = *The<HomeCorkboardScript>().PhotoGallery;

    Press(Button::A);
    Press(Button::A);
    Set(Axis::Horizontal, 1);
    // A whole second of full stick carries the photo to the edge of the board, which is why the
    // exact 4150 can be expected below.
    RunSeconds(1);
    Set(Axis::Horizontal, 0);
    Press(Button::A);
    ASSERT_EQ(gallery.CorkboardPanel->ChildCount(), 1);
    EXPECT_EQ(gallery.CorkboardPanel->Child(0).LocalPosition().x, 4150);
    Shot("corkboard_pinned");
    Press(Button::X);
    EXPECT_EQ(gallery.CorkboardPanel->ChildCount(), 0);
    // Taking a photo off the board doesn't delete it from its slot.
    EXPECT_TRUE(PlayerGlobals::GetPhoto(1));

    Press(Button::B);
    // The first B only goes back from the board to the tray; it takes a second one to release the
    // camera and bring her back.
    EXPECT_FALSE(The<HomeCameraScript>().IsFree());
    Press(Button::B);
    EXPECT_TRUE(The<HomeCameraScript>().IsFree() && The<HomeZelvireScript>().GetNode().IsActive());
}

TEST_F(PhotographsTest, EachPickerLeavesOutWhomItCannotUse) {
    constexpr int kFree = 2, kTalkedTo = 3, kAbsent = 4, kDead = 5, kUnseen = 6, kBoy = 8;
    // kUnseen is left out on purpose of this list: present at school but never photographed, it
    // must appear in no picker.
    for (const int id : {kFree, kTalkedTo, kAbsent, kDead, kBoy}) StudentGlobals::SetStudentPhotographed(id, true);
    StudentGlobals::SetStudentKidnapped(kAbsent, true);
    StudentGlobals::SetStudentDead(kDead, true);
    Stage({1, kFree, kTalkedTo, kUnseen, kBoy});
    Facet<ZelvireHands>(Zelvire()).TargetStudent = Student(kTalkedTo);
    auto& menu = The<StudentDaroMenuScript>();
    // The one she is talking to is missing from the first three, the kidnapped one from those that
    // need somebody present, and the boy from the last. Student 1 appears in two of them without
    // having been photographed, and the dead one in none.
    const std::pair<bool*, std::vector<int>> modes[] = {
        {&menu.Gossiping, {kFree, kAbsent, kBoy}},          {&menu.Distracting, {1, kFree, kBoy}},
        {&menu.MatchMaking, {1, kFree, kAbsent, kBoy}},     {&menu.Targeting, {kFree, kTalkedTo, kBoy}},
        {&menu.CyberBullying, {kFree, kTalkedTo, kAbsent}},
    };
    for (const auto& [mode, expected] : modes) {
        *mode = true;
        menu.OpenPicker();
        std::vector<int> offered;
        // The numbers are tried in rising order, so the offered list can be compared directly with
        // the expected one.
        for (int id = 1; id <= 100; ++id) {
            if (Offers(id)) offered.push_back(id);
        }
        EXPECT_EQ(offered, expected);
        Press(Button::B);
        // B must also clear the mode's flag, or the next round would run with two modes set at
        // once.
        EXPECT_FALSE(*mode || menu.PauseScreen->Show);
    }
}

TEST_F(PhotographsTest, EveryProfileOpensEvenWithADamagedPortrait) {
    ASSERT_TRUE(Assets::Write("Portraits/Student_1.png", "not a picture"));
    StudentGlobals::SetStudentReputation(1, 150);
    Stage({});
    OpenPage(PhonePage::Students);
    auto& menu = The<StudentDaroMenuScript>();
    StudentDaroScript& profile = *menu.StudentDaro;
    // The grid and the profile stand in different pictures for a portrait that can't be read: the
    // unknown one here, the blank one below.
    EXPECT_EQ(menu.StudentPortraits[1]->Portrait->Texture, menu.UnknownPortrait);
    Press(Button::A);
    EXPECT_EQ(profile.Portrait->Texture, menu.BlankPortrait);
    EXPECT_EQ(profile.ReputationLabel->Text, "+150");
    EXPECT_EQ(profile.ReputationBar->LocalPosition().x, 96);
    // Student 1 was opened above by the menu itself; the others are loaded directly, and each must
    // come out with a club and a persona.
    for (int id = 2; id <= 100; ++id) {
        profile.UpdateDaro(id);
        profile.UpdateTopics();
        EXPECT_FALSE(profile.ClubLabel->Text.empty() || profile.PersonaLabel->Text.empty()) << id;
    }
}

}  // namespace
}  // namespace zv
