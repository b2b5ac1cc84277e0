/*
 * Tells the end of the day paragraph by paragraph, then stores the outcome and leaves the school.
 * Phase picks the step that RunPhase runs. A step either puts up text through Tell, which stops
 * the account, or passes on through SkipTo, which makes UpdateScene go round again. Update waits
 * for a press, fades to black, changes the paragraph in the dark and fades back in. Finish closes
 * the account and loads the next scene.
 */
#include "crime/police/end_of_day_script.h"

#include "crime/bodies/ragdoll_script.h"
#include "crime/hiding/tranq_case_script.h"
#include "crime/police/heartbroken_script.h"
#include "crime/police/police_script.h"
#include "engine/audio/audio_source.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "school/staff/counselor_script.h"
#include "school/student/student_ids.h"
#include "school/time/reputation_script.h"
#include "social/clubs/club_manager_script.h"
#include "state/globals/club_globals.h"
#include "state/globals/home_globals.h"
#include "state/globals/player_globals.h"
#include "state/globals/scheme_globals.h"
#include "state/globals/school_globals.h"
#include "state/globals/student_globals.h"

namespace zv {
namespace {

constexpr int kRingScheme = 2, kRingPlanted = 3;
constexpr int kAnswerSheetScheme = 5, kSheetTaken = 2, kSheetNotYetPlanted = 4;
/// A club of no more stands down.
constexpr int kFewestMembers = 4;

// Any one of the three flags is enough. The lecture and the ring paragraph are both passed over
// when it holds.
bool RivalIsGone() {
    return StudentGlobals::GetStudentDying(kVivedaID) || StudentGlobals::GetStudentDead(kVivedaID) ||
           StudentGlobals::GetStudentArrested(kVivedaID);
}

}  // namespace

void EndOfDayScript::Start() {
    // Starting black lets the first paragraph be set before Update, with Darken still false, fades
    // it in.
    EndOfDayDarkness->SetAlpha(1);
    PreviouslyActivated = true;
    Music->Volume = 0;
    UpdateScene();
}

void EndOfDayScript::Update() {
    // A press counts only when the darkness is fully gone, so one made during a fade cannot skip a
    // paragraph.
    if (EndOfDayDarkness->Alpha() == 0 && Input::Pressed(Button::A)) {
        PlaySound("ui_page");
        Darken = true;
    }
    Approach(Music->Volume, 1);
    // The fade back in ends here too, but with Darken false. Both tests together mean that the
    // lines below run only once the screen is black.
    if (!EndOfDayDarkness->FadeTo(Darken ? 1 : 0) || !Darken) return;

    // The arrest step sets GameOver along with its paragraph, so that text is read first and the
    // press after it leads here.
    if (GameOver) {
        Heartbroken->Arrested = true;
        Heartbroken->OpenAfterSchool();
        MainCamera->SetActive(false);
        GetNode().SetActive(false);
        Time::SetScale(1);
    } else {
        Darken = false;
        UpdateScene();
    }
}

// Steps run until one returns true, all within one call. With no lecture, scheme, club news,
// victim or fence due, a start at kLecture makes six calls to RunPhase, the last of which reaches
// Finish.
void EndOfDayScript::UpdateScene() {
    if (!PoliceArrived) return;
    // A developer's short cut.
    if (Input::Pressed(Key::Backspace)) return Finish();
    while (!RunPhase()) continue;
}

bool EndOfDayScript::RunPhase() {
    if (Phase >= kSchemes && Phase <= kFence) LogInfo("Phase {}.", Phase);
    switch (Phase) {
        case kPoliceArrive:
            return PoliceArrive();
        case kFall:
            // Read much later, by BuildFence, after the rest of the evening has been told.
            ErectFence = true;
            return ExplainDeath(&RagdollScript::Suicide,
                                "The police inspect the corpse of a student who appears to have fallen to their death "
                                "from the school rooftop. The police treat the incident as a murder case");
        case kPoisoning:
            return ExplainDeath(&RagdollScript::Poisoned,
                                "The paramedics attempt to resuscitate the poisoned student, but they are unable to "
                                "revive her. The police treat the incident as a murder case");
        case kDrowning:
            return ExplainDeath(&RagdollScript::Drowned,
                                "The police determine that " + Police->DrownedStudentName +
                                    " died from drowning. The police treat her death as a possible murder");
        case kElectrocution:
            return ExplainDeath(&RagdollScript::Electrocuted,
                                "The police determine that " + Police->ElectrocutedStudentName +
                                    " died from being electrocuted. The police treat her death as a possible murder");
        case kCorpses:
            return FindCorpses();
        case kWeapons:
            return FindWeapon();
        case kFingerprints:
            return ReadFingerprints();
        case kSuspect:
            return FindSuspect();
        case kQuestioning:
            return QuestionHer();
        case kCaseOpened:
            return OpenCase();
        case kMask:
            return BanMasks();
        case kVerdict:
            return GiveVerdict();
        case kArrest:
            GameOver = true;
            // The phase can stay at kArrest, since Update takes the GameOver branch at the next
            // press and does not call UpdateScene.
            return Tell("Handcuffs", "Zelvire-chan is arrested by the police. She will never have Ravoza.", kArrest);
        case kWalkHome:
            return Tell(
                "Home",
                "Zelvire-chan stalks Ravoza until he has returned home safely, and then returns to her own home.",
                kLecture);
        case kLecture:
            return HearLecture();
        case kSchemes:
            return EndSchemes();
        case kClubs:
            return CheckClubs();
        case kKidnapping:
            return FetchVictim();
        case kFence:
            return BuildFence();
        // kFinish has no case of its own and ends up here, as does any value not listed.
        default:
            Finish();
            return true;
    }
}

// Phase already names the following step while this text is showing, so the next press goes
// straight to it.
bool EndOfDayScript::Tell(std::string_view emblem, std::string paragraph, int next_phase) {
    Emblem->SetSpriteName(fmt::format("Evidence{}", emblem));
    Label->Text = std::move(paragraph);
    Phase = next_phase;
    return true;
}

// The false keeps the loop in UpdateScene turning, so callers must return it. A step that skipped
// to itself with nothing changed would never end.
bool EndOfDayScript::SkipTo(int phase) {
    Phase = phase;
    return false;
}

// When there is a lecture, this stops the loop without a paragraph and disables the script, so
// Update no longer runs. Phase is still kLecture then, and going on from it repeats this step
// unless its conditions have changed.
bool EndOfDayScript::HearLecture() {
    if (RivalIsGone() || Counselor->LectureID < 1) return SkipTo(kSchemes);
    Counselor->Lecturing = true;
    SetEnabled(false);
    return true;
}

// Both paragraphs lead back to kSchemes, so two schemes can be told on successive presses. Each
// stage is set to kSchemeOver before its text goes up, which keeps the same one from being told
// again.
bool EndOfDayScript::EndSchemes() {
    if (SchemeGlobals::GetSchemeStage(kRingScheme) == kRingPlanted && !RivalIsGone()) {
        SchemeGlobals::SetSchemeStage(kRingScheme, kSchemeOver);
        return Tell("Notes",
                    "Viveda discovers Vovov's ring inside of her book bag. She returns the ring to Vovov, who decides "
                    "to never let it out of her sight again.",
                    kSchemes);
    }
    const int stage = SchemeGlobals::GetSchemeStage(kAnswerSheetScheme);
    // Stages 2, 3 and 4 give the paragraph; 1 or 5 goes on to the clubs.
    if (stage < kSheetTaken || stage > kSheetNotYetPlanted) return SkipTo(kClubs);
    SchemeGlobals::SetSchemeStage(kAnswerSheetScheme, kSchemeOver);
    return Tell("Notes",
                "A faculty member discovers that an answer sheet for an upcoming test is missing. She changes all of "
                "the questions for the test and keeps the new answer sheet with her at all times.",
                kSchemes);
}

bool EndOfDayScript::CheckClubs() {
    // ClubID survives between presses and does not advance when a paragraph is given, so the same
    // club is examined again next time. By then it is stored as closed or as having thrown her
    // out, gives nothing, and the loop moves on. Without this reset the old flags would repeat its
    // paragraph for ever.
    ClubClosed = ClubKicked = false;
    for (; ClubID < ClubArray.Size(); ++ClubID) {
        if (CheckClub()) return Tell("Club", std::move(club_paragraph_), kClubs);
    }
    return SkipTo(kKidnapping);
}

bool EndOfDayScript::CheckClub() {
    const ClubType club = ClubArray[ClubID];
    // ClubNames is read with the same index, so it must match ClubArray in length and order.
    const std::string& name = ClubNames[ClubID];
    const auto close = [&](std::string paragraph) {
        ClubGlobals::SetClubClosed(club, true);
        club_paragraph_ = std::move(paragraph);
        ClubClosed = true;
        // Closing her own club also ends her membership, so no club is left as hers that no longer
        // exists.
        if (ClubGlobals::Club == club) ClubGlobals::Club = ClubType::None;
    };
    if (!ClubGlobals::GetClubClosed(club)) {
        ClubManager->CheckClub(club);
        // Four members close the club, five keep it open.
        if (ClubManager->ClubMembers <= kFewestMembers)
            close("The " + name +
                  " no longer has enough members to remain operational. The school forces the club to disband.");
        // A leader's loss replaces the paragraph about numbers: a club of four whose leader is
        // missing reports the leader. Missing is tested before dead, so it wins if both are set.
        if (ClubManager->LeaderMissing) {
            close("The leader of the " + name + " has gone missing. The " + name +
                  " cannot operate without its leader. The club disbands.");
        } else if (ClubManager->LeaderDead) {
            close("The leader of the " + name +
                  " is dead. The remaining members of the club decide to disband the club.");
        }
    }
    // The closed flag is read afresh because the block above may just have set it, and a disbanded
    // club should not also expel her.
    if (!ClubGlobals::GetClubClosed(club) && !ClubGlobals::GetClubKicked(club) && ClubGlobals::Club == club) {
        ClubManager->CheckGrudge(club);
        const std::string text = "Zelvire-chan receives a text message from the president of the " + name + ". ";
        const std::string out =
            "Zelvire-chan is no longer a member of the " + name + ", and is not welcome in the " + name + " room.";
        // Either grudge expels her, but the leader's decides the wording when both are present.
        if (ClubManager->LeaderGrudge) {
            club_paragraph_ = text + out;
        } else if (ClubManager->ClubGrudge) {
            club_paragraph_ = text + "There is someone in the " + name + " who hates and fears Zelvire-chan. " + out;
        }
        if (ClubManager->LeaderGrudge || ClubManager->ClubGrudge) {
            ClubGlobals::SetClubKicked(club, true);
            ClubGlobals::Club = ClubType::None;
            ClubKicked = true;
        }
    }
    return ClubClosed || ClubKicked;
}

// This only tells the story; Finish records the kidnapping, from the same Occupied flag.
bool EndOfDayScript::FetchVictim() {
    if (!CaseIsOccupied()) return SkipTo(kFence);
    return Tell("Case",
                "Zelvire-chan waits until the clock strikes midnight.\n\n"
                "Under the cover of darkness, Zelvire-chan travels back to school and sneaks inside of the main school "
                "building.\n\n"
                "Zelvire-chan returns to the instrument case that carries her unconscious victim.\n\n"
                "She pushes the case back to her house, pretending to be a young musician returning home from a "
                "late-night show.\n\n"
                "Zelvire-chan drags the case down to her basement and ties up her victim.\n\n"
                "Exhausted, Zelvire-chan goes to sleep.",
                kFence);
}

// Clearing ErectFence lets the step name itself as the next phase: the following press finds it
// false and skips to kFinish.
bool EndOfDayScript::BuildFence() {
    if (!ErectFence) return SkipTo(kFinish);
    SchoolGlobals::RoofFence = true;
    ErectFence = false;
    return Tell("Fence",
                "To prevent any other students from falling off of the school rooftop, the school erects a fence "
                "around the roof.",
                kFence);
}

bool EndOfDayScript::CaseIsOccupied() const {
    return TranqCase->Occupied;
}

void EndOfDayScript::Finish() {
    // Phase stays at kFinish, so a further press could lead here again; the exchange keeps
    // KillStudents and the scene load from running twice.
    if (std::exchange(finished_, true)) return;
    PlayerGlobals::Reputation = Reputation->Reputation;
    HomeGlobals::Night = true;
    Police->KillStudents();
    Time::SetScale(1);
    if (!CaseIsOccupied()) return Scenes::Load("HomeScene");

    const int victim = TranqCase->VictimID;
    // TickOff refuses another victim while this is above 0, so the block on a second prisoner
    // depends on ids being positive.
    SchoolGlobals::KidnapVictim = victim;
    StudentGlobals::SetStudentKidnapped(victim, true);
    StudentGlobals::SetStudentSanity(victim, 100);
    Scenes::Load("CalendarScene");
}

}  // namespace zv
