/*
 * Lays out a grid of portraits, moves a cursor over it, and opens the chosen profile or backs out.
 * Column and Row hold the cursor and UpdateHighlight derives StudentID from them, so it has to run
 * after either changes. The mode flags decide which ids CanChoose accepts and what the profile's A
 * prompt says; the profile page reads the same flags to carry out the pick, then calls
 * ClosePicker, which clears them. Portraits are filled in by a routine that PortraitLoaded lets
 * skip finished cells at later openings.
 */
#include "home/profiles/student_daro_menu_script.h"

#include "engine/audio/audio_source.h"
#include "engine/core/grid.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "engine/storage/assets.h"
#include "engine/ui/widgets.h"
#include "home/phone/pause_screen_script.h"
#include "home/profiles/student_daro_script.h"
#include "player/camera/orbit_camera.h"
#include "player/input/input_manager_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_fate.h"
#include "state/globals/player_globals.h"
#include "state/globals/student_globals.h"
#include "state/tables/json_script.h"

namespace zv {
namespace {

constexpr int kRowsOnPage = 2;
// A page is two rows of 160 units, and the scroll height is nine pages, the way from the first to
// the last of ten.
constexpr float kPageHeight = 320, kScrollHeight = 2880, kScrollbarReach = 175;
/// The students between these have no picture in the grid, unless the player has brought some.
constexpr int kFirstBlankID = 33, kLastBlankID = 89;

// Cell 7, for example, is column 2 of row 1 and lands at x = 0, y = -80.
Vec3 PlaceOfCell(int column, int row) {
    return {column * 150 - 300, 80 - 160 * row, 0};
}

}  // namespace

void StudentDaroMenuScript::OnCreate() {
    // Slot 0 stays empty so that the index is the student id: cell 0 is added at index 1, and cell
    // 99 at 100.
    StudentPortraits = {nullptr};
    for (int cell = 0; cell < kColumns * kRows; ++cell) {
        Node& node = Instantiate(*StudentPortrait, PortraitGrid);
        node.SetLocalPosition(PlaceOfCell(cell % kColumns, cell / kColumns));
        StudentPortraits.Add(node.Get<StudentPortraitScript>());
    }
    CustomPortraits = Assets::Read("CustomPortraits.txt") == "1";
}

void StudentDaroMenuScript::Open(std::string_view back_text) {
    PauseScreen->OpenPage(GetNode(), true);
    PromptBar->Open({.B = back_text});
    UpdateHighlight();
    // On the phone, since the grid is inactive while a profile shows.
    PauseScreen->StartRoutine(UpdatePortraits());
}

void StudentDaroMenuScript::OpenPicker() {
    Column = Row = 0;
    PauseScreen->Panel->SetEnabled(true);
    PauseScreen->Show = true;
    Open("Cancel");
    // With time at 0, Update has to ease the scrolling by unscaled time.
    Time::SetScale(0);
}

void StudentDaroMenuScript::ClosePicker() {
    if (Targeting) Facet<ZelvireScreen>(StudentManager->Zelvire).OrbitCamera->SetEnabled(true);
    // Both tests must come before the flags are cleared below. CyberBullying is not part of
    // IsPicking, so ending it leaves the time scale alone.
    if (IsPicking()) Time::SetScale(1);
    Gossiping = Distracting = CyberBullying = MatchMaking = Targeting = false;
    GetNode().SetActive(false);
    StudentDaro->GetNode().SetActive(false);
    PauseScreen->MainMenu->SetActive(true);
    PauseScreen->Show = PauseScreen->Sideways = false;
    PromptBar->Close();
}

void StudentDaroMenuScript::Update() {
    if (Input::Pressed(Button::A) && CanChoose(StudentID)) return OpenProfile();
    if (Input::Pressed(Button::B)) return Cancel();

    const float y = EasedUnscaled(PortraitGrid->LocalPosition().y, RowOf(Row, kRowsOnPage) * kPageHeight);
    PortraitGrid->SetLocalY(y);
    // The bar runs opposite to the grid: y = 0 puts it at 175, and y = 2880 at -175.
    Scrollbar->SetLocalY(kScrollbarReach - y * 2 * kScrollbarReach / kScrollHeight);
    if (InputManager->StepVertical(Row, 0, kRows - 1)) UpdateHighlight();
    if (InputManager->StepHorizontal(Column, 0, kColumns - 1)) UpdateHighlight();
}

void StudentDaroMenuScript::OpenProfile() {
    GetNode().SetActive(false);
    StudentDaro->GetNode().SetActive(true);
    StudentDaro->UpdateDaro(StudentID);
    // A profile opens on its basic page, to agree with the "Interests" prompt written below.
    StudentDaro->Topics->SetActive(false);
    const char* action = Gossiping       ? "Gossip"
                         : Distracting   ? "Distract"
                         : CyberBullying ? "Accept"
                         : MatchMaking   ? "Match"
                         : Targeting     ? "Kill"
                                         : "";
    PromptBar->Write({.A = action, .B = "Back", .Y = "Interests"});
}

void StudentDaroMenuScript::Cancel() {
    // Done before ClosePicker, after which IsPicking would be false.
    if (IsPicking()) {
        Facet<ZelvireMotion>(StudentManager->Zelvire).Interaction = ZelvireInteractionType::Bye;
        Facet<ZelvireMotion>(StudentManager->Zelvire).TalkTimer = 2;
    }
    IsPicking() || CyberBullying ? ClosePicker() : PauseScreen->ReturnFrom(GetNode());
}

bool StudentDaroMenuScript::CanChoose(int id) const {
    const bool browsing = !IsPicking() && !CyberBullying;
    // Tested before anything is looked up by id, because the student data under these ids belongs
    // to teachers. The three can be viewed but not picked.
    if (id >= kCounselorProfile) return browsing;
    if (!StudentGlobals::GetStudentPhotographed(id)) return false;
    if (browsing) return true;
    if (StudentGlobals::GetStudentDead(id)) return false;

    const StudentJson& row = JSON->Students[id];
    // Settled before StudentManager is used: this mode posts through HomeInternet, which exists
    // only at home, where StudentManager is empty.
    if (CyberBullying) return row.Gender != 1;
    const Ref<StudentScript> student = StudentManager->Students[id];
    // These two need the student to be present and active; gossip and matchmaking also accept one
    // who is absent.
    if ((Distracting || Targeting) && !(student && Facet<Behaviour>(student).GetNode().IsActive())) return false;
    if (Targeting) return id != kRavozaID;
    // The first test keeps an absent student from matching an empty TargetStudent.
    if (student && student == Facet<ZelvireHands>(StudentManager->Zelvire).TargetStudent) return false;
    return !Gossiping || (id != kRavozaID && row.Club != ClubType::Sports);
}

void StudentDaroMenuScript::UpdateHighlight() {
    // Cells count from 0 and ids from 1, so column 4 of row 19 gives 4 + 95 + 1 = 100, the broker.
    StudentID = Column + Row * kColumns + 1;
    PromptBar->Label[Slot::A]->Text = CanChoose(StudentID) ? "View Daro" : "";
    PromptBar->UpdateButtons();
    Highlight->SetLocalPosition(PlaceOfCell(Column, Row));
    UpdateNameLabel();
}

void StudentDaroMenuScript::UpdateNameLabel() {
    if (StudentID >= kCounselorProfile) {
        NameLabel->Text = FixedRecord(StudentID).Name;
    } else {
        NameLabel->Text =
            StudentGlobals::GetStudentPhotographed(StudentID) ? JSON->Students[StudentID].Name : "Unknown";
    }
}

const std::shared_ptr<Texture>& StudentDaroMenuScript::FixedPortrait(int id) const {
    return id == kCounselorProfile ? Counselor : id == kHeadmasterProfile ? Headmaster : VuvoZovi;
}

Routine StudentDaroMenuScript::UpdatePortraits() {
    for (int id = 1; id < StudentPortraits.Size(); ++id) {
        // Comes before the skip below, so that marks are refreshed at each opening even where the
        // picture is already loaded.
        if (id < kCounselorProfile) UpdateMarks(id);
        if (PortraitLoaded[id]) continue;
        std::shared_ptr<Texture>& shown = StudentPortraits[id]->Portrait->Texture;
        shown = id >= kCounselorProfile ? FixedPortrait(id) : UnknownPortrait;
        // These cells are not flagged as loaded, so a student photographed later gets a picture at
        // the next opening.
        if (id >= kCounselorProfile || !StudentGlobals::GetStudentPhotographed(id)) continue;

        // If the file cannot be loaded, the cell keeps UnknownPortrait and is still flagged, so it
        // is not tried again.
        if (const std::shared_ptr<Texture> picture = LoadPortrait(id)) {
            const bool pictured = CustomPortraits || id < kFirstBlankID || id > kLastBlankID;
            shown = pictured && !StudentGlobals::GetStudentReplaced(id) ? picture : BlankPortrait;
        }
        PortraitLoaded[id] = true;
        // Waiting a frame after each load spreads the file reads out instead of stalling the
        // opening.
        co_await NextFrame();
    }
}

void StudentDaroMenuScript::UpdateMarks(int id) {
    const StudentPortraitScript& cell = *StudentPortraits[id];
    const Ref<StudentScript> student = StudentManager ? StudentManager->Students[id] : nullptr;
    const bool arrested = StudentGlobals::GetStudentArrested(id);
    // Tranquil is known only where a StudentManager exists; at home the saved flags decide alone.
    const bool gone = StudentGlobals::GetStudentDying(id) || StudentGlobals::GetStudentDead(id) ||
                      (student && Facet<StudentFate>(student).Tranquil);
    if (PlayerGlobals::GetStudentDiaryShot(JSON->Students[id].Name)) cell.Diary->SetActive(true);
    cell.Friend->SetActive(PlayerGlobals::GetStudentFriend(id));
    if (gone || arrested) cell.DeathShadow->SetActive(true);
    if (arrested) cell.PrisonBars->SetActive(true);
}

}  // namespace zv
