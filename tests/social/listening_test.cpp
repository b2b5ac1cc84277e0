/*
 * Covers notes left at a locker, spying from a fixed spot, and topics learned by a follower who is
 * led past certain places. A note goes from the window's three slots to the locker spot, and from
 * there its place and time reach the owner, who keeps it or throws it away. Spying moves from idle
 * through settling to listening, and ending it gives back the camera and her movement. Most
 * fixtures enter the school in their constructor, so state that must exist earlier needs a fixture
 * of its own. Holding a button is imitated by setting a prompt's fill to zero.
 */
#include "engine/render/camera.h"
#include "engine/ui/widgets.h"
#include "player/items/inventory_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_handset.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_day.h"
#include "school/student/student_ids.h"
#include "social/listening/interest_manager_script.h"
#include "social/listening/note_locker_script.h"
#include "social/listening/note_window_script.h"
#include "social/listening/spy_script.h"
#include "social/notifications/notification_manager_script.h"
#include "state/globals/conversation_globals.h"
#include "state/globals/event_globals.h"
#include "state/globals/student_globals.h"
#include "support/school_test.h"

namespace zv {
namespace {

using Window = NoteWindowScript;

class NoteTest : public SchoolTest {
protected:
    NoteTest() { EnterSchool(); }

    NoteLockerScript& Spot() { return The<NoteLockerScript>(); }
    Window& Note() { return The<NoteWindowScript>(); }
    // Slots are numbered from 1 to kSlots, and the number indexes the label array directly.
    const std::string& SlotText(int slot) { return Note().SlotLabels[slot]->Text; }

    /// As if she had held the spot's button; she stands far off, so nothing refills it.
    void OpenWindow() {
        Spot().Prompt->SetFill(kPromptA, 0);
        RunFrames(2);
        ASSERT_TRUE(Note().Show);
    }
    /// Opens the slot's list, moves to the choice and takes it.
    void Pick(int slot, int choice) {
        // The cursor is set directly instead of being moved by presses. The first A opens the list
        // for this slot and the second takes the choice. A refused choice leaves the list open, so
        // a caller can then set SubSlot and press A again without calling this a second time.
        Note().Slot = slot;
        Press(Button::A);
        Note().SubSlot = choice;
        Press(Button::A);
    }
    // Place and time are fixed at 2 and 10, which become MeetID 2 and MeetTime 17.5, so only the
    // subject decides what the owner does with the note.
    void WriteNote(int subject) {
        OpenWindow();
        Pick(Window::kSubject, subject);
        Pick(Window::kPlace, 2);
        Pick(Window::kTime, 10);
        Press(Button::X);
    }
};

TEST_F(NoteTest, TheWindowStopsTimeAndHandsOverOnlyAFullNote) {
    OpenWindow();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Facet<ZelvireActions>(Zelvire()).CanMove);
    Pick(Window::kSubject, 3);
    Pick(Window::kPlace, 2);
    // With the time still missing, X must neither close the window nor leave a note.
    Press(Button::X);
    EXPECT_TRUE(Note().Show) << "two slots are not a note";
    EXPECT_FALSE(Spot().NoteLeft);

    Pick(Window::kTime, 10);
    EXPECT_EQ(Note().PromptBar->Label[static_cast<int>(Slot::X)]->Text, "Finish");
    Press(Button::X);
    EXPECT_FALSE(Note().Show);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Facet<ZelvireActions>(Zelvire()).CanMove);
    EXPECT_TRUE(Spot().NoteLeft);
    EXPECT_FALSE(Spot().CanLeaveNote);
    // Success tells whether the subject is one the owner will act on. Subject 3 is not, yet the
    // note is still accepted and left.
    EXPECT_FALSE(Spot().Success);
    EXPECT_EQ(Spot().MeetID, 2);
    // Times are hours with a decimal fraction, so 17.5 is half past five in the afternoon.
    EXPECT_EQ(Spot().MeetTime, 17.5f);
    EXPECT_FALSE(Spot().Prompt->IsEnabled());
}

TEST_F(NoteTest, TheSecretSubjectNeedsToBeOverheardFirst) {
    OpenWindow();
    Pick(Window::kSubject, Window::kChoices);
    EXPECT_EQ(Note().SubLabels[Window::kChoices]->Text, Window::kUnknown);
    EXPECT_EQ(SlotText(Window::kSubject), Note().OriginalText[Window::kSubject]);
    EXPECT_TRUE(Note().Selecting) << "the unknown choice keeps the list open";
    // The first B leaves the list that the refused choice kept open and the second closes the
    // window, so that WriteNote can open it afresh.
    Press(Button::B);
    Press(Button::B);

    // This flag stands for having overheard the secret. With it set, the same last choice is
    // accepted and the note succeeds.
    EventGlobals::Event1 = true;
    WriteNote(Window::kChoices);
    EXPECT_TRUE(Spot().NoteLeft);
    EXPECT_TRUE(Spot().Success);
}

TEST_F(NoteTest, CancellingDiscardsEverySlot) {
    OpenWindow();
    Pick(Window::kSubject, 1);
    Pick(Window::kPlace, 4);
    Pick(Window::kTime, 9);
    Press(Button::B);
    EXPECT_FALSE(Note().Show);
    EXPECT_FALSE(Spot().NoteLeft);
    for (int slot = 1; slot <= Window::kSlots; ++slot) {
        // A cancelled slot must get its original text back as well as lose its filled mark, or the
        // next note would open showing old choices.
        EXPECT_EQ(SlotText(slot), Note().OriginalText[slot]);
        EXPECT_FALSE(Note().SlotsFilled[slot]);
    }
    EXPECT_EQ(Note().Slot, Window::kSubject);
}

TEST_F(NoteTest, TimesThatHaveComeAreGreyedAndRefused) {
    // 7.6 is 7:36. Choice 3 is 7.75, or 7:45, so it is the first one still to come, and choices 1
    // and 2 have passed.
    SkipTo(7.6f);
    OpenWindow();
    Note().Slot = Window::kTime;
    Press(Button::A);
    const struct {
        int Choice;
        bool Open;
    } times[] = {{1, false}, {2, false}, {3, true}, {5, true}, {10, true}};
    for (const auto& time : times) {
        // Full alpha marks a time that can be chosen; a lower alpha marks one that has already
        // come.
        EXPECT_EQ(Note().SubLabels[time.Choice]->Alpha() == 1, time.Open) << "time " << time.Choice;
    }
    Note().SubSlot = 2;
    Press(Button::A);
    EXPECT_FALSE(Note().SlotsFilled[Window::kTime]);
    // The refusal left the list open, so another choice can be taken at once.
    Note().SubSlot = 3;
    Press(Button::A);
    EXPECT_TRUE(Note().SlotsFilled[Window::kTime]);
    EXPECT_EQ(Note().TimeID, 7.75f);
}

TEST_F(NoteTest, AnEmptyPlaceCannotBeTaken) {
    // Blanked before the window opens, so the list is built with the gap already in it.
    Note().Locations[3] = "";
    OpenWindow();
    Pick(Window::kPlace, 3);
    EXPECT_FALSE(Note().SlotsFilled[Window::kPlace]);
    Note().SubSlot = 4;
    Press(Button::A);
    EXPECT_TRUE(Note().SlotsFilled[Window::kPlace]);
    EXPECT_EQ(Note().MeetID, 4);
}

TEST_F(NoteTest, TheOwnerTossesAnyOtherSubject) {
    WriteNote(4);
    StudentScript& owner = Student(kVivedaID);
    // The owner reads the note only on reaching the locker, so the first wait covers the walk
    // there and the second the reading itself.
    ASSERT_TRUE(RunUntil([&] { return Spot().CheckingNote; }, 120));
    EXPECT_TRUE(Facet<StudentDay>(owner).InEvent);
    ASSERT_TRUE(RunUntil([&] { return !Spot().CheckingNote; }, 20));
    EXPECT_TRUE(Spot().NewBall) << "a crumpled note is thrown away";
    EXPECT_FALSE(Spot().NoteLeft);
    // Throwing the note away must leave no trace of a meeting and give the owner back to the
    // ordinary routine.
    EXPECT_FALSE(Facet<StudentDay>(owner).Meeting);
    EXPECT_EQ(Facet<StudentDay>(owner).MeetTime, 0);
    EXPECT_TRUE(Facet<StudentDay>(owner).Routine);
    // Two more frames give the spot a chance to switch its prompt on again, which it must not do
    // once a note has been read.
    RunFrames(2);
    EXPECT_FALSE(Spot().Prompt->IsEnabled()) << "a read note spends the spot for the day";
}

TEST_F(NoteTest, AKeptNotePastItsTimeSendsTheOwnerAtOnce) {
    EventGlobals::Event1 = true;
    WriteNote(Window::kChoices);
    // Replaces the 17.5 from WriteNote with a time that is over before the owner has read the
    // note, so there is nothing left to wait for.
    Spot().MeetTime = 7.01f;
    StudentScript& owner = Student(kVivedaID);
    ASSERT_TRUE(RunUntil([&] { return Spot().CheckingNote; }, 120));
    ASSERT_TRUE(RunUntil([&] { return !Spot().CheckingNote; }, 20));
    EXPECT_FALSE(Spot().NewBall);
    EXPECT_TRUE(Facet<StudentDay>(owner).Meeting);
    // MeetTime is 0 after a thrown note too; Meeting and the destination are what tell the two
    // outcomes apart. Spot 2 is the place chosen in WriteNote.
    EXPECT_EQ(Facet<StudentDay>(owner).MeetTime, 0);
    EXPECT_EQ(Facet<StudentDay>(owner).CurrentDestination, Spot().MeetSpots[2]);
}

TEST_F(NoteTest, ThePromptStaysOffWithoutAnOwnerWhileTheOwnerIsAtTheLockerAndWhileSheIsArmed) {
    Node& owner = Facet<Behaviour>(Student(kVivedaID)).GetNode();
    owner.SetPosition(Spot().Locker->Position());
    RunFrames(1);
    EXPECT_FALSE(Spot().Prompt->IsEnabled());
    // Three metres from the locker is far enough for the prompt to come back, which shows that
    // only the owner's nearness had hidden it.
    owner.SetPosition(Spot().Locker->Position() + Vec3(3, 0, 0));
    RunFrames(1);
    EXPECT_TRUE(Spot().Prompt->IsEnabled());

    ZelvireHands& hands = Facet<ZelvireHands>(Zelvire());
    // Both the slot and Equipped are filled in, so that she counts as armed; setting Equipped back
    // to 0 is enough to disarm her, even with the weapon still in the slot.
    hands.Weapon[1] = The<WeaponScript>();
    hands.Equipped = 1;
    RunFrames(1);
    EXPECT_FALSE(Spot().Prompt->IsEnabled()) << "armed";
    hands.Equipped = 0;
    RunFrames(1);
    EXPECT_TRUE(Spot().Prompt->IsEnabled());

    // Looks for the first empty place in the roster, and so relies on there being one.
    int absent = 1;
    while (Manager().Students[absent]) ++absent;
    Spot().LockerOwner = absent;
    // The spot holds a reference to its owner, which must be cleared along with the changed
    // number, or the earlier student would still count as present.
    Spot().Student = nullptr;
    RunFrames(1);
    EXPECT_FALSE(Spot().Prompt->IsEnabled());
}

// Kept apart from NoteTest, whose constructor enters the school before a test body runs; the death
// has to be recorded before that.
class DeadOwnerTest : public SchoolTest {};

TEST_F(DeadOwnerTest, TheSpotOfADeadOwnersLockerIsGoneFromTheStart) {
    StudentGlobals::SetStudentDead(kVivedaID, true);
    EnterSchool();
    EXPECT_FALSE(The<NoteLockerScript>().GetNode().IsActive());
}

class SpyTest : public SchoolTest {
protected:
    SpyTest() { EnterSchool(); }

    SpyScript& Spy() { return The<SpyScript>(); }
    const std::string& Bar(Slot slot) { return Spy().PromptBar->Label[static_cast<int>(slot)]->Text; }
    // Switches the prompt on by hand, so these tests do not depend on an event having offered it.
    void Listen() {
        Spy().Prompt->SetEnabled(true);
        Spy().Prompt->SetFill(kPromptA, 0);
        RunFrames(1);
    }
};

TEST_F(SpyTest, OneHoldSettlesHerInOnceAndStopOnlyWorksAfterASecond) {
    // Behind the spot, just beyond the reach of its button, where nothing refills the circle.
    Facet<Behaviour>(Zelvire()).GetNode().SetPosition(Spy().SpySpot->Position() - Spy().SpySpot->Forward() * 6.0f);
    Listen();
    EXPECT_EQ(Spy().Phase, SpyScript::kSettling);
    EXPECT_EQ(Spy().Prompt->Fill(kPromptA), 1) << "the hold circle is refilled";
    // Brought to one metre behind the spot only after the fill has been checked, since standing
    // near the prompt could refill the circle by itself.
    Facet<Behaviour>(Zelvire()).GetNode().SetPosition(Spy().SpySpot->Position() - Spy().SpySpot->Forward());
    EXPECT_FALSE(Facet<ZelvireActions>(Zelvire()).CanMove);
    RunSeconds(0.5f);
    Press(Button::B);
    EXPECT_EQ(Spy().Phase, SpyScript::kSettling);
    EXPECT_FALSE(Spy().PromptBar->Show);

    // Together with the half second before, this makes about 1.1 seconds, just past the second
    // that settling takes. The same B that was ignored earlier now works.
    RunSeconds(0.6f);
    EXPECT_EQ(Spy().Phase, SpyScript::kListening);
    EXPECT_EQ(Bar(Slot::B), "Stop");
    EXPECT_EQ(Bar(Slot::A), "") << "no microphone, no recording";
    EXPECT_TRUE(Spy().SpyCamera->IsActive());
    EXPECT_FALSE(Facet<ZelvireScreen>(Zelvire()).MainCamera->IsEnabled());
    // Without the microphone the A button is unlabelled and must also do nothing.
    Press(Button::A);
    EXPECT_FALSE(Spy().Recording);

    Press(Button::B);
    EXPECT_EQ(Spy().Phase, SpyScript::kIdle);
    EXPECT_FALSE(Spy().SpyCamera->IsActive());
    EXPECT_TRUE(Facet<ZelvireScreen>(Zelvire()).MainCamera->IsEnabled());
    EXPECT_TRUE(Facet<ZelvireActions>(Zelvire()).CanMove);
    EXPECT_LT(Distance(Facet<ZelvireMethods>(Zelvire()).Position(), Spy().SpySpot->Position()), 0.2f);
}

TEST_F(SpyTest, TheMicrophoneOnceTakenRecords) {
    DirectionalMicScript& mic = The<DirectionalMicScript>();
    mic.Prompt->SetFill(kPromptA, 0);
    RunFrames(2);
    EXPECT_TRUE(Facet<ZelvireSchool>(Zelvire()).Inventory->DirectionalMic);
    EXPECT_FALSE(GetScene().FindFirst<DirectionalMicScript>(Search::All));

    Listen();
    RunSeconds(1.1f);
    EXPECT_EQ(Bar(Slot::A), "Record");
    Press(Button::A);
    EXPECT_TRUE(Spy().Recording);
    EXPECT_TRUE(Facet<ZelvireHandset>(Zelvire()).Microphone->IsActive());
    // Ending the spying puts the microphone away but clears neither flag, so code that reads
    // Recording afterwards still sees that the talk was recorded.
    Spy().End();
    EXPECT_FALSE(Facet<ZelvireHandset>(Zelvire()).Microphone->IsActive());
    EXPECT_TRUE(Spy().CanRecord && Spy().Recording) << "both outlast the spying";
}

class InterestTest : public SchoolTest {
protected:
    InterestTest() { EnterSchool(); }

    // A running total, so the tests compare it with a value taken beforehand rather than with a
    // fixed number.
    int Notices() { return The<NotificationManagerScript>().NotificationsSpawned; }
    /// Makes the student her follower and puts it at the place for a frame.
    void WalkPast(int id, const Node& place) {
        // Being at the place is not enough: the student must also be her follower. The single
        // frame gives the manager its chance to notice.
        Facet<ZelvireHands>(Zelvire()).Follower = Student(id);
        Facet<Behaviour>(Student(id)).GetNode().SetPosition(place.Position());
        RunFrames(1);
    }
};

TEST_F(InterestTest, TheFollowingRivalShowsHerOpinionOnceAndNobodyElseDoes) {
    const InterestManagerScript& interests = The<InterestManagerScript>();
    const int before = Notices();
    // Student 5 follows her to the same place and nothing happens, so following alone does not
    // earn an opinion; the student must be the rival.
    WalkPast(5, *interests.OccultClub);
    EXPECT_EQ(Notices(), before);
    EXPECT_FALSE(ConversationGlobals::GetTopicDiscovered(3));

    WalkPast(kVivedaID, *interests.OccultClub);
    EXPECT_EQ(Notices(), before + 2) << "a new topic and an opinion";
    EXPECT_TRUE(ConversationGlobals::GetTopicLearnedByStudent(3, kVivedaID));
    WalkPast(kVivedaID, *interests.OccultClub);
    EXPECT_EQ(Notices(), before + 2) << "nothing on a later visit";

    // With the topic already discovered, only the opinion is announced, which adds one notice
    // instead of two and brings the total to before + 3.
    ConversationGlobals::SetTopicDiscovered(20, true);
    WalkPast(kVivedaID, *interests.Kitten);
    EXPECT_EQ(Notices(), before + 3) << "only the opinion of a known topic";
    EXPECT_TRUE(ConversationGlobals::GetTopicLearnedByStudent(20, kVivedaID));

    WalkPast(kVivedaID, *interests.VideoGames);
    EXPECT_TRUE(ConversationGlobals::GetTopicLearnedByStudent(16, kVivedaID));

    // At seven nobody is at a club post yet.
    WalkPast(kVivedaID, *interests.MartialArts);
    EXPECT_FALSE(ConversationGlobals::GetTopicLearnedByStudent(14, kVivedaID));
}

TEST_F(InterestTest, TheMartialArtsRoomTeachesWhileItsMembersPractise) {
    // By half past seven the members are practising, so the place that taught nothing at seven now
    // teaches topic 14.
    SkipTo(7.5f);
    WalkPast(kVivedaID, *The<InterestManagerScript>().MartialArts);
    EXPECT_TRUE(ConversationGlobals::GetTopicLearnedByStudent(14, kVivedaID));
}

}  // namespace
}  // namespace zv
