// What the faculty find when the day is over, and what its deaths leave behind.

#include <array>

#include "crime/police/police_script.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_state.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_identity.h"
#include "school/student/student_witness.h"
#include "school/time/clock_script.h"
#include "school/time/reputation_script.h"
#include "state/globals/date_globals.h"
#include "state/globals/player_globals.h"
#include "state/globals/school_globals.h"
#include "state/globals/student_globals.h"

namespace zv {
namespace {

constexpr float kQuietDayRelief = 0.2f;
// The atmosphere runs from 0 to 1, so ten dead students cost half of it, and so do five dead
// members of staff.
constexpr float kStudentDeathGloom = 0.05f, kStaffDeathGloom = 0.1f;
constexpr int kLastPupilID = 89;

// DetermineResults turns these into flags: Police calls for the police's account, GameOver for the
// game-over screen, and Home sets nothing, which leads on to the lecture.
enum class Outcome { Home, Police, GameOver };

struct Results {
    Outcome Leads;
    // One entry for each results label. DetermineResults reads them with at(), so a sixth label
    // would throw instead of reading past the end.
    std::array<const char*, 5> Lines;
};

constexpr const char* kSkippedDisposal = "Zelvire-chan attempts to attend class without disposing of a corpse.";
constexpr const char* kWaitsAtGate = "Zelvire-chan stands near the school gate and waits for Ravoza to leave school.";
constexpr const char* kSchoolCloses =
    "The school day has ended. Faculty members must walk through the school and tell any lingering students to leave.";
constexpr const char* kFindsCorpse = "While walking around the school, a faculty member discovers a corpse.";
constexpr const char* kTellsFaculty = "The faculty member informs the rest of the faculty about her discovery.";
constexpr const char* kNobodyLeaves =
    "The faculty do not allow any students to leave the school until a police investigation has taken place.";
constexpr const char* kFollowsHim = "Zelvire-chan leaves school and watches Ravoza walk home.";
constexpr const char* kGoesHome = "Once he is safely home, Zelvire-chan returns to her own home.";
constexpr const char* kApproached = "Zelvire-chan is approached by a faculty member.";

constexpr Results kRuined{Outcome::GameOver,
                          {"Zelvire-chan's bizarre conduct has been observed and discussed by many people.",
                           "Word of Zelvire-chan's strange behavior has reached Ravoza.",
                           "Ravoza is now aware that Zelvire-chan is a dangerous person.",
                           "From this day forward, Ravoza will fear and avoid Zelvire-chan.",
                           "Zelvire-chan will never have her Ravoza's love."}};
constexpr Results kEndOfWeek{
    Outcome::GameOver,
    {"This is the part where the game will determine whether or not the player has eliminated their rival.",
     "This game is still in development.", "The ''player eliminated rival'' state has not yet been implemented.",
     "Thank you for playtesting Zelvire!", "Please check back soon for more updates!"}};
constexpr Results kPoisoned{
    Outcome::Police,
    {"A faculty member discovers the student who Zelvire-chan poisoned.",
     "The faculty member calls for an ambulance immediately.",
     "The faculty member suspects that the student's death was a murder.",
     "The faculty member also calls for the police.",
     "The school's students are not allowed to leave until a police investigation has taken place."}};

/// The results of a day on which the game goes on and no death has been staged.
Results FacultyRounds(const PoliceScript& police) {
    const ZelvireScript& zelvire = *police.Zelvire;
    const bool closed = police.Clock->HourTime >= kClosingHour;
    // The closing hour is tested first, so being in class matters only while the school is still
    // open.
    const char* opening = closed                                 ? kSchoolCloses
                          : Facet<ZelvireState>(zelvire).InClass ? kSkippedDisposal
                                                                 : kWaitsAtGate;

    // From here on the worst finding wins, and one is told even if several are true: a corpse
    // hides any talk of blood, weapons or her own state.
    if (police.Corpses != 0) {
        return {
            Outcome::Police,
            {opening, kFindsCorpse, "The faculty member immediately calls the police.", kTellsFaculty, kNobodyLeaves}};
    }
    // The scene was staged but no body is counted, so the faculty find only the shoes and the day
    // ends without the police. This is tested before blood, so stains elsewhere do not bring them
    // either.
    if (police.SuicideScene) {
        return {Outcome::Home,
                {opening, "While walking around the school, a faculty member discovers a pair of shoes on the rooftop.",
                 "The faculty member fears that there has been a suicide, but cannot find a corpse anywhere. The "
                 "faculty member does not take any action.",
                 kFollowsHim, kGoesHome}};
    }
    if (police.FloorBlood() != 0 || police.BloodyWeapons != 0 || police.BloodyClothing != 0) {
        // A weapon goes before a stain: two pools and one bloody weapon are told as the weapon,
        // while two pools alone are told as a stain.
        const bool stain = police.BloodyWeapons == 0 && (police.FloorBlood() > 0 || police.BloodyClothing > 0);
        return {Outcome::Police,
                {opening,
                 stain ? "While walking around the school, a faculty member discovers a mysterious blood stain."
                       : "While walking around the school, a faculty member discovers a mysterious bloody weapon.",
                 "The faculty member decides to call the police.", kTellsFaculty, kNobodyLeaves}};
    }
    // Her own clothes are noticed only when the school itself gave nothing away.
    if (Facet<ZelvireMethods>(zelvire).Bloodiness() > 0) {
        return {Outcome::Police,
                {opening, kApproached, "The faculty member immediately notices the blood staining her clothing.",
                 "Zelvire-chan is not able to convince the faculty member that nothing is wrong.",
                 "The faculty member calls the police."}};
    }
    // Strange behaviour by itself frightens the faculty but does not bring the police, so this
    // leads home.
    if (Facet<ZelvireMethods>(zelvire).Sanity() <= kHighSanity) {
        return {
            Outcome::Home,
            {opening, kApproached, "Zelvire-chan exhibited extremely erratic behavior, frightening the faculty member.",
             "The faculty member becomes angry with Zelvire-chan, but Zelvire-chan leaves before the situation "
             "gets worse.",
             "Zelvire-chan returns home."}};
    }
    return {Outcome::Home,
            {opening,
             closed ? "Like all other students, Zelvire-chan is instructed to leave school."
                    : "Finally, Ravoza exits the school.",
             closed ? "Ravoza leaves school, too." : "Zelvire-chan's heart skips a beat when she sees him.",
             kFollowsHim, kGoesHome}};
}

// Endings of the game come before anything found at school: with a ruined reputation, or on a
// Friday, even a corpse is not mentioned. A staged suicide comes before a poisoning, and the
// faculty's rounds are left for all other days.
Results ResultsOf(const PoliceScript& police) {
    if (police.Reputation->Reputation <= kRuinedReputation) return kRuined;
    if (DateGlobals::Weekday == DayOfWeek::Friday) return kEndOfWeek;
    if (police.Suicide) {
        return {Outcome::Police,
                {Facet<ZelvireState>(police.Zelvire).InClass ? kSkippedDisposal : kSchoolCloses, kFindsCorpse,
                 "It appears as though a student has committed suicide.", kTellsFaculty,
                 "The faculty members agree to call the police and report the student's death."}};
    }
    return police.PoisonScene ? kPoisoned : FacultyRounds(police);
}

}  // namespace

void PoliceScript::DetermineResults() {
    // Done before the early return, so the group of labels is active whichever way the method
    // ends.
    ResultsLabels[0]->GetNode().Parent()->SetActive(true);
    // The police are already on their way, either because they were called during the day or
    // because an earlier run of this method set `Show`. There is nothing for the faculty to find,
    // so the account opens directly.
    if (Show) return OpenAccount();

    const Results results = ResultsOf(*this);
    for (int line = 0; line < ResultsLabels.Size(); ++line) ResultsLabels[line]->Text = results.Lines.at(line);
    if (results.Leads == Outcome::GameOver) GameOver = true;
    // The two flags belong together: TeacherReport makes FadeOutResults call this method again
    // after the lines have gone, and `Show` makes that second call open the account.
    if (results.Leads == Outcome::Police) TeacherReport = Show = true;
}

void PoliceScript::KillStudents() {
    float atmosphere = SchoolGlobals::SchoolAtmosphere;
    // A day without deaths gives some atmosphere back. The loop below then does nothing, since its
    // condition tests Deaths as well.
    if (Deaths < 1) atmosphere += kQuietDayRelief;
    // IDs run up to and including NPCsTotal, so the staff who follow the students are counted too.
    for (int id = kRavozaID + 1; Deaths >= 1 && id <= StudentManager->NPCsTotal; ++id) {
        // The dead of earlier days keep their dying flag.
        if (!StudentGlobals::GetStudentDying(id) || StudentGlobals::GetStudentDead(id)) continue;
        // The boundary belongs to the students: ID 89 costs 0.05 and ID 90 costs 0.1.
        atmosphere -= id <= kLastPupilID ? kStudentDeathGloom : kStaffDeathGloom;
        // Also keeps a death from being counted twice, as the test above skips whoever is marked
        // dead when this runs again.
        StudentGlobals::SetStudentDead(id, true);
        PlayerGlobals::Kills += 1;
    }
    // Clamped once, after the whole sum: from 0.1, two dead students and one of the staff would
    // lead to -0.1, which is stored as 0.
    SchoolGlobals::SchoolAtmosphere = Clamp01(atmosphere);

    // Grudges are only added here: a student without one keeps whatever was stored on earlier
    // days. IDs above StudentsTotal are passed over.
    StudentManager->ForEachStudent(1, [&](const StudentScript& student) {
        if (Facet<StudentWitness>(student).Grudge &&
            Facet<StudentIdentity>(student).StudentID <= StudentManager->StudentsTotal)
            StudentGlobals::SetStudentGrudge(Facet<StudentIdentity>(student).StudentID, true);
    });
}

}  // namespace zv
