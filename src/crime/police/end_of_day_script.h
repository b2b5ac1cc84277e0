#pragma once

#include <string>

#include "crime/fwd.h"
#include "engine/audio/fwd.h"
#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"
#include "school/fwd.h"
#include "social/fwd.h"
#include "state/enums.h"

namespace zv {

class JsonScript;

/// The account of how the day ends, a paragraph for each press: the investigation if the police came, then what else
/// the evening brings. Its node is hidden until then.
class EndOfDayScript : public Behaviour {
public:
    /// The values of `Phase`. Those up to `kFinish` follow each other.
    enum Phases {
        kPoliceArrive = 1,
        kCorpses,
        kWeapons,
        kFingerprints,
        kQuestioning,
        kCaseOpened,
        kMask,
        kVerdict,
        kWalkHome,
        /// Where a day without police begins.
        kLecture,
        kSchemes,
        kClubs,
        kKidnapping,
        kFence,
        kFinish,
        kArrest = 100,
        kSuspect,
        kFall,
        kPoisoning,
        kDrowning,
        kElectrocution,
    };

    WIRED(StudentManagerScript, StudentManager);
    WIRED(HeartbrokenScript, Heartbroken);
    WIRED(ReputationScript, Reputation);
    WIRED(ZelvireScript, Zelvire);
    WIRED(PoliceScript, Police);
    WIRED(JsonScript, JSON);
    WIRED(Node, MainCamera);
    WIRED(Sprite, EndOfDayDarkness);
    WIRED(Label, Label);
    /// The drawing over the paragraph.
    WIRED(Sprite, Emblem);
    WIRED(AudioSource, Music);
    WIRED(WeaponManagerScript, WeaponManager);
    WIRED(CounselorScript, Counselor);
    WIRED(TranqCaseScript, TranqCase);
    WIRED(ClubManagerScript, ClubManager);

    Ref<WeaponScript> MurderWeapon;
    /// The ids of the corpses named.
    Array<int> VictimArray;
    /// The clubs that may close or throw her out at the day's end, in order, and their names.
    Array<ClubType> ClubArray;
    Array<std::string> ClubNames;
    int Phase = kPoliceArrive;
    int DeadPerps = 0, Arrests = 0, Weapons = 0, ArrestID = 0, ClubID = 0;
    bool PoliceArrived = true, PreviouslyActivated = false, ErectFence = false, GameOver = false, Darken = false;
    /// The club paragraph showing closed the club, or threw her out.
    bool ClubClosed = false, ClubKicked = false;

    void Start() override;
    void Update() override;

    /// Goes on from `Phase` to the next paragraph, or out of the day.
    void UpdateScene();
    /// Stores what the day has changed, and leaves the school.
    void Finish();

private:
    /// Each of these tells whether the account has come to a stop, as it does when a paragraph is up.
    bool RunPhase();
    bool Tell(std::string_view emblem, std::string paragraph, int next_phase);
    bool SkipTo(int phase);

    // investigation.cpp
    bool PoliceArrive();
    bool ExplainDeath(bool RagdollScript::*cause, const std::string& finding);
    bool FindCorpses();
    bool FindWeapon();
    bool ReadFingerprints();
    bool FindSuspect();
    bool QuestionHer();
    bool OpenCase();
    bool BanMasks();
    bool GiveVerdict();

    // end_of_day_script.cpp
    bool HearLecture();
    bool EndSchemes();
    bool CheckClubs();
    /// Examines the club at `ClubID`, and tells whether it gave a paragraph.
    bool CheckClub();
    bool FetchVictim();
    bool BuildFence();
    bool CaseIsOccupied() const;

    bool finished_ = false;
    std::string club_paragraph_;
};

}  // namespace zv
