/*
 * Runs a keyboard-driven test window: Update decides whether it may be open, and ReadCommands
 * matches pressed keys against the kCommands table. Each row gives a key, a handler, the number
 * passed to it and what follows: the window stays, closes, or the loading scene is loaded.
 * Handlers change stored globals, the running scene or both, and those that take a spot use the
 * number as an index into TeleportSpot. The member ID is a loop counter shared by ClearDying and
 * several handlers, so its value means nothing between calls.
 */
#include "home/phone/debug_menu_script.h"

#include "crime/shrine/pray_script.h"
#include "engine/animation/animation.h"
#include "engine/navigation/mover.h"
#include "engine/render/particle_system.h"
#include "engine/scripting.h"
#include "player/camera/camera_effects_script.h"
#include "player/camera/zoom_script.h"
#include "player/items/inventory_script.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_manager_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_state.h"
#include "school/manager/student_manager_script.h"
#include "school/staff/delinquent_manager_script.h"
#include "school/staff/filler_crowd.h"
#include "school/student/shoe_removal_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_clips.h"
#include "school/student/student_day.h"
#include "school/student/student_fate.h"
#include "school/student/student_ids.h"
#include "school/student/student_methods.h"
#include "school/student/student_mishaps.h"
#include "school/student/student_senses.h"
#include "school/time/clock_script.h"
#include "school/time/reputation_script.h"
#include "school/time/school_atmosphere.h"
#include "social/events/offer_help_script.h"
#include "state/globals/class_globals.h"
#include "state/globals/collectible_globals.h"
#include "state/globals/conversation_globals.h"
#include "state/globals/date_globals.h"
#include "state/globals/dating_globals.h"
#include "state/globals/event_globals.h"
#include "state/globals/game_globals.h"
#include "state/globals/globals.h"
#include "state/globals/mission_mode_globals.h"
#include "state/globals/option_globals.h"
#include "state/globals/player_globals.h"
#include "state/globals/school_globals.h"
#include "state/globals/student_globals.h"

namespace zv {
namespace {

// A limit on her y position: at 100 or above, backslash neither opens nor closes the window.
constexpr float kHighestOpening = 100;
constexpr float kMorningBefore = 7.1f;
// In minutes, while kMorningBefore is in hours: 426 / 60 = 7.1, so both stand for 7:06 and must
// change together.
constexpr float kMorningStart = 426;
constexpr float kRooftopBefore = 15;
// 960 / 60 = 16, so the clock goes to 16:00, an hour past the limit in kRooftopBefore.
constexpr float kAfterRooftop = 960;
constexpr float kBesideSeat = 0.75f;
constexpr Vec3 kBesideRooftopSpot{1, 0, 0};
constexpr Vec3 kWeaponFromHer{0, 0, 1.915f};
constexpr int kRooftopWeapon = 6;
constexpr Vec3 kRoofPlace{0, 12.1f, -25};
constexpr float kReputationSwing = 66.66666f;
constexpr int kGrade = 5, kDiaryShotsGiven = 20, kTapes = 10, kTopics = 25, kKidnapVictim = 6;
constexpr int kLastStudent = 100, kFirstMissing = 2, kLastMissing = 92;
constexpr int kAfterSchoolSpot = 5, kAfterSchoolStudent = 21, kClubStudent = 26, kFriend = 13;
constexpr float kMinutesGiven = 30;
// Minutes since midnight and hours, as the clock holds them.
constexpr float kNearlySix[] = {1079, 17.983334f}, kAfterSchool[] = {1015, 16.916666f},
                kBeforeClass[] = {425, 7.0833335f}, kLunchOnTheRoof[] = {780, 13};

const char* const kReload = "LoadingScene";

}  // namespace

// In the order the keys are examined; the first one pressed acts.
const DebugMenuScript::Command DebugMenuScript::kCommands[] = {
    {Key::F1, &DebugMenuScript::SetUniforms, 1, Then::Reload},
    {Key::F2, &DebugMenuScript::SetUniforms, 2, Then::Reload},
    {Key::F3, &DebugMenuScript::SetUniforms, 3, Then::Reload},
    {Key::F4, &DebugMenuScript::SetUniforms, 4, Then::Reload},
    {Key::F5, &DebugMenuScript::SetUniforms, 5, Then::Reload},
    {Key::F6, &DebugMenuScript::SetUniforms, 6, Then::Reload},
    {Key::F12, &DebugMenuScript::Nothing, 0, Then::Stay},
    {Key::Digit1, &DebugMenuScript::SetWeekday, 1, Then::Reload},
    {Key::Digit2, &DebugMenuScript::SetWeekday, 2, Then::Reload},
    {Key::Digit3, &DebugMenuScript::SetWeekday, 3, Then::Reload},
    {Key::Digit4, &DebugMenuScript::SetWeekday, 4, Then::Reload},
    {Key::Digit5, &DebugMenuScript::SetWeekday, 5, Then::Reload},
    {Key::Digit6, &DebugMenuScript::TeleportTo, 1, Then::Close},
    {Key::Digit7, &DebugMenuScript::TeleportBesideSeat, 2, Then::Close},
    {Key::Digit8, &DebugMenuScript::TeleportTo, 3, Then::Close},
    {Key::Digit9, &DebugMenuScript::MorningStart, 4, Then::Close},
    {Key::Digit0, &DebugMenuScript::ToggleCameraEffects, 0, Then::Close},
    {Key::A, &DebugMenuScript::StepAtmosphere, 0, Then::Reload},
    {Key::C, &DebugMenuScript::CollectTapes, 0, Then::Close},
    {Key::F, &DebugMenuScript::SpawnFakeStudents, 0, Then::Close},
    {Key::G, &DebugMenuScript::RooftopTest, 0, Then::Close},
    {Key::K, &DebugMenuScript::MakeSlave, 0, Then::Reload},
    {Key::L, &DebugMenuScript::SetEvent1, 0, Then::Close},
    {Key::M, &DebugMenuScript::Nothing, 0, Then::Stay},
    {Key::O, &DebugMenuScript::GiveRivalPhone, 0, Then::Close},
    {Key::P, &DebugMenuScript::AddDiaryShots, 0, Then::Close},
    {Key::Q, &DebugMenuScript::Nothing, 0, Then::Close},
    {Key::R, &DebugMenuScript::FlipReputation, 0, Then::Close},
    {Key::S, &DebugMenuScript::RaiseStats, 0, Then::Close},
    {Key::T, &DebugMenuScript::ToggleOverShoulder, 0, Then::Close},
    {Key::U, &DebugMenuScript::Befriend, 0, Then::Close},
    {Key::Y, &DebugMenuScript::ToggleDelinquents, 0, Then::Close},
    {Key::Z, &DebugMenuScript::Vanish, 0, Then::Close},
    {Key::X, &DebugMenuScript::ToggleHighPopulation, 0, Then::Reload},
    {Key::Backspace, &DebugMenuScript::NearlySix, 0, Then::Close},
    {Key::BackQuote, &DebugMenuScript::DeleteEverything, 0, Then::Reload},
    {Key::Space, &DebugMenuScript::AfterSchool, 5, Then::Close},
    {Key::LeftAlt, &DebugMenuScript::SpawnWeaponsAt, 6, Then::Close},
    {Key::LeftControl, &DebugMenuScript::AfterSchool, 7, Then::Close},
    {Key::RightControl, &DebugMenuScript::GoTo, 8, Then::Close},
    {Key::Equals, &DebugMenuScript::SpeedUp, 0, Then::Close},
    {Key::Return, &DebugMenuScript::RoofTest, 10, Then::Close},
    {Key::B, &DebugMenuScript::SetSuitorCouple, 0, Then::Reload},
    {Key::Pause, &DebugMenuScript::ToggleStopTime, 0, Then::Close},
};

// Reads both modes once; a later change has no effect on the window until Start runs again. The
// window is hidden first, because in those modes Update returns before it could hide it.
void DebugMenuScript::Start() {
    Window->SetLocalY(0);
    Window->SetActive(false);
    MissionMode = MissionModeGlobals::MissionMode;
    NoDebug = GameGlobals::LoveSick;
}

// Asked every frame by Update, so an open window shuts as soon as a class or a chase begins or she
// can't move.
bool DebugMenuScript::MayOpen() const {
    const ZelvireState& state = Facet<ZelvireState>(Zelvire);
    return !state.InClass && !state.Chased && Facet<ZelvireActions>(Zelvire).CanMove;
}

void DebugMenuScript::Update() {
    if (MissionMode || NoDebug) return;
    if (!MayOpen()) {
        Window->SetActive(false);
    } else if (Input::Pressed(Key::Backslash) && Facet<Behaviour>(Zelvire).GetNode().Position().y < kHighestOpening) {
        if (EasterEggWindow) EasterEggWindow->SetActive(false);
        Window->SetActive(!Window->IsActiveSelf());
    }
    // With the window shut, the back quote clears the dying flags, even when MayOpen refuses. With
    // it open, the same key reaches DeleteEverything through the table. The return keeps one press
    // from doing both.
    if (!Window->IsActiveSelf()) {
        if (Input::Pressed(Key::BackQuote)) ClearDying();
        return;
    }
    ReadCommands();
}

// Covers ids 0 to NPCsTotal - 1 and reloads even if no flag was set.
void DebugMenuScript::ClearDying() {
    for (ID = 0; ID < StudentManager->NPCsTotal; ++ID) {
        if (StudentGlobals::GetStudentDying(ID)) StudentGlobals::SetStudentDying(ID, false);
    }
    Scenes::Load(kReload);
}

// Runs at most one command a frame: if F1 and A go down together, F1 acts because its row comes
// first, and A is dropped.
void DebugMenuScript::ReadCommands() {
    for (const Command& command : kCommands) {
        if (!Input::Pressed(command.Pressed)) continue;
        (this->*command.Act)(command.Value);
        if (command.After == Then::Close) Window->SetActive(false);
        // Comes after the handler, so the stored values are already changed when the loading scene
        // is requested.
        if (command.After == Then::Reload) Scenes::Load(kReload);
        return;
    }
}

// Moves the student's node alone and leaves phase and route as they are; an id without a student
// is skipped.
void DebugMenuScript::Place(int id, const Node& spot) const {
    if (const Ref<StudentScript> student = StudentManager->Students[id])
        Facet<Behaviour>(student).GetNode().SetPosition(spot.Position());
}

void DebugMenuScript::ChangeShoes(StudentScript& student) const {
    ShoeRemovalScript& shoes = *Facet<StudentBody>(student).ShoeRemoval;
    shoes.Start();
    shoes.PutOnShoes();
}

void DebugMenuScript::SetClock(float present, float hours) const {
    Clock->PresentTime = present;
    Clock->HourTime = hours;
}

void DebugMenuScript::SetUniforms(int uniform) {
    StudentGlobals::FemaleUniform = uniform;
    StudentGlobals::MaleUniform = uniform;
}

// The cast takes the key's number, 1 to 5, directly as the enum's value, so the table depends on
// how DayOfWeek is numbered.
void DebugMenuScript::SetWeekday(int weekday) {
    DateGlobals::Weekday = static_cast<DayOfWeek>(weekday);
}

// Copies the spot's position but not its rotation. The index isn't checked here, so a new spot
// number in the table needs a wired entry in TeleportSpot.
void DebugMenuScript::TeleportTo(int spot) {
    Facet<Behaviour>(Zelvire).GetNode().SetPosition(TeleportSpot[spot]->Position());
}

// Puts her 0.75 along x from the spot: one at x = 4 places her at 4.75.
void DebugMenuScript::TeleportBesideSeat(int spot) {
    Facet<Behaviour>(Zelvire).GetNode().SetPosition(TeleportSpot[spot]->Position() + Vec3(kBesideSeat, 0, 0));
}

// Before 7:06 this moves her, sets the clock and puts the morning students where their phase 2
// takes place; from 7:06 on it moves her and does nothing to the clock or the students.
void DebugMenuScript::MorningStart(int spot) {
    TeleportTo(spot);
    Window->SetActive(false);
    if (Clock->HourTime >= kMorningBefore) return;
    Clock->PresentTime = kMorningStart;
    for (const int id : kMorningStudents) {
        const Ref<StudentScript> student = StudentManager->Students[id];
        if (!student) continue;
        StudentDay& day = Facet<StudentDay>(student);
        // Taken before the phase is tested, because a student already past phase 1 is moved there
        // too. Each of these students therefore needs an entry 2 in Destinations.
        Node& destination = *day.Destinations[2];
        if (day.Phase <= 1) {
            ChangeShoes(*student);
            day.Phase = 2;
            // Phase, destination and path target change together; with the old target left in
            // place, the route would disagree with the phase.
            day.CurrentDestination = destination;
            Facet<StudentBody>(student).Pathfinding->Target = destination;
            if (id == kVivedaID) day.CanTalk = true;
        }
        Facet<Behaviour>(student).GetNode().SetPosition(destination.Position());
    }
}

void DebugMenuScript::ToggleCameraEffects(int) {
    CameraEffects->DisableCamera();
}

// Steps by the atmosphere's type, not by the stored number: whatever counts as High goes to 0.5,
// Medium to 0 and Low back to 1.
void DebugMenuScript::StepAtmosphere(int) {
    switch (SchoolAtmosphere::Type()) {
        case SchoolAtmosphereType::High:
            SchoolGlobals::SchoolAtmosphere = 0.5f;
            break;
        case SchoolAtmosphereType::Medium:
            SchoolGlobals::SchoolAtmosphere = 0.0f;
            break;
        case SchoolAtmosphereType::Low:
            SchoolGlobals::SchoolAtmosphere = 1.0f;
            break;
    }
}

void DebugMenuScript::CollectTapes(int) {
    for (ID = 1; ID <= kTapes; ++ID) CollectibleGlobals::SetTapeCollected(ID, true);
}

void DebugMenuScript::SpawnFakeStudents(int) {
    FakeStudentSpawner->Spawn();
}

// Has two halves, split at 15:00. Earlier, it stages the rooftop meeting; from then on it sets
// 16:00 and moves the student to Lockers. A press at 15:20 thus jumps 40 minutes ahead, and one at
// 16:30 goes back 30.
void DebugMenuScript::RooftopTest(int) {
    const Ref<StudentScript> student = StudentManager->Students[RooftopStudent];
    if (Clock->HourTime >= kRooftopBefore) {
        Clock->PresentTime = kAfterRooftop;
        // An absent student has nowhere to be sent.
        if (student) Place(RooftopStudent, *Lockers);
        return;
    }
    PlayerGlobals::SetStudentFriend(RooftopStudent, true);
    Node& her = Facet<Behaviour>(Zelvire).GetNode();
    her.SetPosition(RooftopSpot->Position() + kBesideRooftopSpot);
    // Reads her position after the move, so the weapon follows her: with the spot at (10, 12, 5),
    // she stands at (11, 12, 5) and it lies at (11, 12, 6.915).
    WeaponManager->Weapons[kRooftopWeapon]->GetNode().SetPosition(her.Position() + kWeaponFromHer);
    // The friend flag, her place and the weapon are set even if the student is absent; the steps
    // inside need one.
    if (student) {
        if (const Ref<OfferHelpScript> offer = StudentManager->OfferHelp) {
            offer->UpdateLocation();
            offer->GetNode().SetActive(true);
        }
        StudentDay& day = Facet<StudentDay>(student);
        StudentBody& body = Facet<StudentBody>(student);
        if (!day.Indoors) ChangeShoes(*student);
        body.CharacterAnimation->Play(Facet<StudentClips>(student).IdleAnim);
        Facet<Behaviour>(student).GetNode().PlaceAt(*RooftopSpot);
        body.Prompt->SetLabel(kPromptA, "     Push");
        day.CurrentDestination = RooftopSpot;
        body.Pathfinding->Target = RooftopSpot;
        // The student already stands on the target. Switching the pathfinder off and clearing
        // Routine below leave neither of them to lead the student away from the spot.
        body.Pathfinding->SetOn(false);
        if (body.SpeechLines) body.SpeechLines->Stop();
        day.Routine = false;
        day.Pushable = true;
        day.Meeting = true;
        day.MeetTime = 0;
    }
    // The same 7:06 limit as in MorningStart: an early press moves the clock up, a later one
    // leaves it alone.
    if (Clock->HourTime < kMorningBefore) Clock->PresentTime = kMorningStart;
}

// Two records must name the same student: the school's victim and that student's own flag.
void DebugMenuScript::MakeSlave(int) {
    SchoolGlobals::KidnapVictim = kKidnapVictim;
    StudentGlobals::SetStudentSlave(kKidnapVictim, true);
}

void DebugMenuScript::SetEvent1(int) {
    EventGlobals::Event1 = true;
}

void DebugMenuScript::GiveRivalPhone(int) {
    Facet<ZelvireSchool>(Zelvire).Inventory->RivalPhone = true;
}

// Adds to the stored count, so presses pile up: 3 becomes 23, then 43.
void DebugMenuScript::AddDiaryShots(int) {
    PlayerGlobals::DiaryShots = PlayerGlobals::DiaryShots.Get() + kDiaryShotsGiven;
}

// Turns negative only on an exact match with the positive swing, which works because the same
// constant was stored. From 10, presses give 66.66666, then -66.66666, then 66.66666 again.
void DebugMenuScript::FlipReputation(int) {
    PlayerGlobals::Reputation =
        PlayerGlobals::Reputation.Get() == kReputationSwing ? -kReputationSwing : kReputationSwing;
    // This command closes the window without a reload, so the running script has to be given the
    // new value here.
    Reputation->Reputation = PlayerGlobals::Reputation.Get();
}

void DebugMenuScript::RaiseStats(int) {
    ClassGlobals::PhysicalGrade = kGrade;
    PlayerGlobals::Charisma = kGrade;
    // Marks the ids without looking the students up, so absent ones count as photographed too.
    for (ID = 1; ID <= kLastStudent; ++ID) StudentGlobals::SetStudentPhotographed(ID, true);
}

void DebugMenuScript::ToggleOverShoulder(int) {
    Zoom->OverShoulder = !Zoom->OverShoulder;
}

// Topics 1 to 25 are taught to kVivedaID alone; kFriend gets just the friendship. What a student
// has learned and what has been discovered are stored apart, so each topic is written twice.
void DebugMenuScript::Befriend(int) {
    PlayerGlobals::SetStudentFriend(kVivedaID, true);
    PlayerGlobals::SetStudentFriend(kFriend, true);
    for (ID = 1; ID <= kTopics; ++ID) {
        ConversationGlobals::SetTopicLearnedByStudent(ID, kVivedaID, true);
        ConversationGlobals::SetTopicDiscovered(ID, true);
    }
}

void DebugMenuScript::ToggleDelinquents(int) {
    Node& group = *DelinquentManager->Delinquents;
    group.SetActive(!group.IsActiveSelf());
}

// Left Shift picks the quiet form: students present among ids 2 to 92 are stored as missing, and
// their bodies in the scene aren't touched. Without it, each living student from 1 to 100 drops at
// once and is stored as dead.
void DebugMenuScript::Vanish(int) {
    if (Input::Held(Key::LeftShift)) {
        for (ID = kFirstMissing; ID <= kLastMissing; ++ID) {
            if (StudentManager->Students[ID]) StudentGlobals::SetStudentMissing(ID, true);
        }
        return;
    }
    for (ID = 1; ID <= kLastStudent; ++ID) {
        const Ref<StudentScript> student = StudentManager->Students[ID];
        // One already dead has fallen once.
        if (!student || !Facet<StudentMethods>(student).Alive()) continue;
        Facet<StudentMethods>(student).SpawnAlarmDisc();
        Facet<StudentMethods>(student).BecomeRagdoll();
        Facet<StudentFate>(student).DeathType = DeathType::EasterEgg;
        StudentGlobals::SetStudentDead(ID, true);
    }
}

void DebugMenuScript::ToggleHighPopulation(int) {
    OptionGlobals::HighPopulation = !OptionGlobals::HighPopulation.Get();
}

// Resets the time scale first, so that the minute left before 18:00 passes at normal speed.
void DebugMenuScript::NearlySix(int) {
    Time::SetScale(1);
    SetClock(kNearlySix[0], kNearlySix[1]);
}

// Wipes the stored globals without asking first, and the table's reload follows at once.
void DebugMenuScript::DeleteEverything(int) {
    Globals::DeleteAll();
}

// Serves two keys: spot 5 brings student 21 along, and the other spot brings student 26. The
// student is put at the same position as her, and the clock reads 16:55, as 16 * 60 + 55 = 1015.
void DebugMenuScript::AfterSchool(int spot) {
    TeleportTo(spot);
    Place(spot == kAfterSchoolSpot ? kAfterSchoolStudent : kClubStudent, *TeleportSpot[spot]);
    SetClock(kAfterSchool[0], kAfterSchool[1]);
}

// The clock is set to 7:05, as 7 * 60 + 5 = 425.
void DebugMenuScript::SpawnWeaponsAt(int spot) {
    Turtle->SpawnWeapons();
    TeleportTo(spot);
    SetClock(kBeforeClass[0], kBeforeClass[1]);
}

void DebugMenuScript::GoTo(int spot) {
    TeleportTo(spot);
}

// The manager's timer loses the same 30 that the clock gains, so the two move on together. Two
// presses at 8:00 give 9:00 and take 60 off the timer.
void DebugMenuScript::SpeedUp(int) {
    DelinquentManager->Timer -= kMinutesGiven;
    Clock->PresentTime += kMinutesGiven;
}

// Unlike TeleportTo, this also turns her to the spot's rotation. Both students go to one fixed
// place, the first alarmed and the second lethal, and the clock goes to 13:00, as 780 / 60 = 13.
void DebugMenuScript::RoofTest(int spot) {
    Node& her = Facet<Behaviour>(Zelvire).GetNode();
    her.SetRotation(TeleportSpot[spot]->Rotation());
    her.SetPosition(TeleportSpot[spot]->Position());
    // Either student may be absent today; the rest of the test still runs.
    if (const Ref<StudentScript> ravoza = StudentManager->Students[kRoofRavoza]) {
        ChangeShoes(*ravoza);
        Facet<Behaviour>(ravoza).GetNode().SetPosition(kRoofPlace);
        Facet<StudentSenses>(ravoza).Alarmed = true;
    }
    if (const Ref<StudentScript> rinaka = StudentManager->Students[kRoofRinaka]) {
        Facet<StudentMishaps>(rinaka).Lethal = true;
        ChangeShoes(*rinaka);
        Facet<Behaviour>(rinaka).GetNode().SetPosition(kRoofPlace);
    }
    SetClock(kLunchOnTheRoof[0], kLunchOnTheRoof[1]);
}

void DebugMenuScript::SetSuitorCouple(int) {
    DatingGlobals::SuitorProgress = 2;
}

void DebugMenuScript::ToggleStopTime(int) {
    Clock->StopTime = !Clock->StopTime;
}

}  // namespace zv
