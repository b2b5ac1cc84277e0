/*
 * Checks the referee that runs a mission at school: it turns the stored conditions into flags,
 * watches play for a broken rule, opens the exit once the target is dead and nothing more is owed,
 * and shows the reason when the mission fails. Tests start a mission with a list of condition
 * codes, cause one event, run a few frames and read the referee's state. A failure sets
 * GameOverID, moves Phase to the result and stops time, so a test that fails a mission sets the
 * time scale back to 1. The last tests cover what a retry keeps and the music button.
 */
#include "crime/police/police_script.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/label.h"
#include "home/phone/pause_screen_script.h"
#include "modes/mission/mission_mode_script.h"
#include "modes/mission_test.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_ids.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/audio/jukebox_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_fate.h"
#include "school/time/clock_script.h"
#include "school/time/reputation_script.h"
#include "state/globals/class_globals.h"
#include "state/globals/game_globals.h"
#include "state/globals/mission_mode_globals.h"
#include "state/globals/option_globals.h"

namespace zv {
namespace {

using MissionReferee = MissionTest;

TEST_F(MissionReferee, EveryConditionBecomesItsFlagAndSwitchesOnWhatItNeeds) {
    StartMission({MissionCondition::NoCollateral, MissionCondition::NoWitnesses, MissionCondition::NoCorpses,
                  MissionCondition::NoWeapon, MissionCondition::NoBlood, MissionCondition::TimeLimit,
                  MissionCondition::NoSuspicion, MissionCondition::SecurityCameras, MissionCondition::MetalDetectors});
    MissionModeScript& referee = Referee();
    for (const bool flag :
         {referee.NoCollateral, referee.NoWitnesses, referee.NoCorpses, referee.NoWeapon, referee.NoBlood,
          referee.TimeLimit, referee.NoSuspicion, referee.SecurityCameras, referee.MetalDetectors})
        EXPECT_TRUE(flag);
    EXPECT_FALSE(referee.NoSpeech || referee.StealDocuments);
    EXPECT_TRUE(referee.SecurityCameraGroup->IsActive());
    EXPECT_TRUE(referee.MetalDetectorGroup->IsActive());
    EXPECT_FALSE(referee.Safe->IsActive());
    EXPECT_TRUE(referee.TimeLabel->GetNode().IsActive());
    // What these conditions ask for is still owed; what they don't ask for is not.
    EXPECT_FALSE(referee.WeaponDisposed || referee.BloodCleaned);
    EXPECT_TRUE(referee.DocumentsStolen && referee.CorpseDisposed);

    // A second mission with the opposite choice of conditions. Referee() is asked again from here
    // on, since the reference taken above belongs to the first mission.
    StartMission({MissionCondition::NoSpeech, MissionCondition::StealDocuments});
    // The speech rule is handed on to the student manager, which has a flag of its own for it.
    EXPECT_TRUE(Manager().NoSpeech);
    EXPECT_TRUE(Referee().Safe->IsActive());
    EXPECT_FALSE(Referee().DocumentsStolen);
    EXPECT_FALSE(Referee().SecurityCameraGroup->IsActive() || Referee().TimeLabel->GetNode().IsActive());
    // Tasks that no condition asks for count as done from the start. Otherwise they would keep the
    // exit shut for good.
    EXPECT_TRUE(Referee().WeaponDisposed && Referee().BloodCleaned);
}

TEST_F(MissionReferee, OnAnOrdinaryDayItOnlyTintsALoveSickHudAndSwitchesOff) {
    GameGlobals::LoveSick = true;
    // Stage sets up the school without starting a mission. The referee must then hide its displays
    // and switch itself off, but only after it has tinted the clock's label red.
    Stage({kTarget});
    MissionModeScript& referee = Referee();
    EXPECT_FALSE(referee.IsEnabled());
    EXPECT_FALSE(referee.MissionModeHUD->IsActive() || referee.TimeLabel->GetNode().IsActive());
    EXPECT_EQ(Clock().TimeLabel->Tint, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(referee.Nemesis->IsActive() || referee.SecurityCameraGroup->IsActive());
    EXPECT_TRUE(Facet<ZelvireActions>(Zelvire()).CanMove);
}

TEST_F(MissionReferee, TheTimeLimitCountsDownWhileThePhoneIsShutAndFailsAtZero) {
    StartMission({MissionCondition::TimeLimit});
    MissionModeScript& referee = Referee();
    referee.TimeRemaining = 61.5f;
    RunFrames(1);
    // Part seconds round up: one frame takes the time to just under 61.5, which counts as 62 and
    // reads 01:02.
    EXPECT_EQ(referee.TimeLabel->Text, "01:02");
    referee.TimeRemaining = 0.5f;
    PauseScreenScript& phone = *Facet<ZelvireScreen>(Zelvire()).PauseScreen;
    // The phone stays open for twice the time that is left, so a clock that went on running behind
    // it would have failed the mission. Once it is shut, 0.6 seconds use up the remaining 0.5.
    phone.Show = true;
    RunSeconds(1);
    EXPECT_FLOAT_EQ(referee.TimeRemaining, 0.5f);
    phone.Show = false;
    RunSeconds(0.6f);
    EXPECT_EQ(referee.GameOverID, kTimeUp);
    EXPECT_EQ(referee.Phase, MissionModeScript::kResult);
    // The failure's ID is also the index of its text in GameOverReasons.
    EXPECT_EQ(referee.GameOverReason->Text, referee.GameOverReasons[kTimeUp]);
    EXPECT_TRUE(referee.GameOverText->IsActive());
    EXPECT_EQ(Time::Scale(), 0);
    Time::SetScale(1);
}

TEST_F(MissionReferee, AKillThatSpillsNoBloodOpensTheWayOutAndANewPoolShutsIt) {
    StartMission({MissionCondition::NoBlood});
    MissionModeScript& referee = Referee();
    Kill(kTarget);
    // The blood counts as cleaned after a delay: not yet at 0.5 seconds, but by 1.2. The exit
    // stays shut until then, although no pool was ever there.
    RunSeconds(0.5f);
    EXPECT_FALSE(referee.ExitPortal->IsActive());
    RunSeconds(0.7f);
    EXPECT_TRUE(referee.BloodCleaned);
    EXPECT_TRUE(referee.ExitPortal->IsActive());

    // A new pool takes the clearance back within a single frame, while removing it starts the wait
    // over. Shutting is immediate and opening is slow.
    Node& pool = NewPool();
    RunFrames(1);
    EXPECT_FALSE(referee.BloodCleaned);
    EXPECT_FALSE(referee.ExitPortal->IsActive());
    pool.Destroy();
    RunSeconds(1.2f);
    EXPECT_TRUE(referee.ExitPortal->IsActive());
}

TEST_F(MissionReferee, ADeathWithNoWeaponOwesNoneAndAStabOwesTheKnife) {
    StartMission({MissionCondition::NoWeapon});
    Kill(kTarget);
    RunFrames(2);
    // ID 0 stands for a death without a weapon. There is nothing to get rid of, so the weapon rule
    // is met and the exit opens.
    EXPECT_EQ(Referee().MurderWeaponID, 0);
    EXPECT_TRUE(Referee().WeaponDisposed);
    EXPECT_TRUE(Referee().ExitPortal->IsActive());

    StartMission({MissionCondition::NoWeapon});
    // The knife fell from her hands as the victim fell.
    Kill(kTarget, kKnifeID);
    RunFrames(2);
    EXPECT_EQ(Referee().MurderWeaponID, kKnifeID);
    EXPECT_FALSE(Referee().WeaponDisposed);
    EXPECT_FALSE(Referee().ExitPortal->IsActive());
}

TEST_F(MissionReferee, AFailureInTheFrameOfLeavingKeepsItsResultScreen) {
    StartMission({});
    Kill(kTarget);
    RunFrames(2);
    ASSERT_TRUE(Referee().ExitPortal->IsActive());
    // She leaves in the very frame in which Ravoza's heart breaks.
    Referee().ExitPortalPrompt->SetFill(kPromptA, 0);
    Referee().HeartbrokenCamera->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(Referee().Phase, MissionModeScript::kResult);
    EXPECT_EQ(Referee().GameOverID, kHeartbroken);
    EXPECT_FALSE(Referee().HeartbrokenCamera->IsActiveSelf());
    Time::SetScale(1);
}

TEST_F(MissionReferee, EachBrokenRuleEndsTheMissionWithItsReason) {
    // Codes are the mission's conditions, Breach causes the failure, Failure is the GameOverID
    // expected from it, and Line is the expected Chastise. The two collateral rows differ in the
    // last alone: one corpse sets it, two do not.
    struct Case {
        std::vector<int> Codes;
        std::function<void()> Breach;
        int Failure;
        bool Line;
    };
    const Case cases[] = {
        {{MissionCondition::RequiredWeapon}, [this] { Kill(kTarget, kBatID); }, kWrongWeapon, true},
        {{MissionCondition::RequiredClothing}, [this] { Kill(kTarget); }, kWrongClothing, true},
        {{MissionCondition::NoCollateral}, [this] { Police().Corpses = 1; }, kCollateral, true},
        {{MissionCondition::NoCollateral}, [this] { Police().Corpses = 2; }, kCollateral, false},
        {{MissionCondition::NoSuspicion}, [this] { Referee().Reputation->PendingRep = -1; }, kAwareness, false},
        {{}, [this] { Police().FadeOut = true; }, kPoliceArrived, false},
        {{}, [this] { Clock().SetTime(1081); }, kSchoolClosed, false},
    };
    for (const Case& test : cases) {
        // Set before StartMission so that the mission starts with them. They matter in rows that
        // carry the matching code: the bat is not the required knife, and she kills without having
        // changed into gym wear.
        MissionModeGlobals::MissionRequiredWeapon = kKnifeID;
        MissionModeGlobals::MissionRequiredClothing = static_cast<int>(SchoolwearType::GymWear);
        StartMission(test.Codes);
        test.Breach();
        RunFrames(2);
        EXPECT_EQ(Referee().GameOverID, test.Failure);
        EXPECT_EQ(Referee().Chastise, test.Line) << test.Failure;
        EXPECT_EQ(Referee().Phase, MissionModeScript::kResult);
        // Both are undone for the next row, whose mission needs time running and no police fade
        // under way.
        Time::SetScale(1);
        Police().FadeOut = false;
    }
}

TEST_F(MissionReferee, ARetryStoresTheSameMissionAndKeepsTheGraphicsOptions) {
    MissionModeGlobals::MissionRequiredWeapon = kKnifeID;
    MissionModeGlobals::MissionTargetName = "Ena Kiru";
    OptionGlobals::ParticleCount = 2;
    OptionGlobals::HighPopulation = true;
    // The second argument is the Nemesis level. The kill and the two conditions make the
    // difficulty 3, with the conditions in slots 2 and 3.
    StartMission({MissionCondition::RequiredWeapon, MissionCondition::TimeLimit}, 3);
    // A value outside the mission and the options, raised so that the reset can be seen: it must
    // fall back to 1 while the mission and the graphics options survive.
    ClassGlobals::BiologyGrade = 4;
    Referee().ResetGlobals();
    EXPECT_TRUE(MissionModeGlobals::MissionMode);
    EXPECT_EQ(MissionModeGlobals::MissionTarget.Get(), kTarget);
    EXPECT_EQ(MissionModeGlobals::MissionTargetName.Get(), "Ena Kiru");
    EXPECT_EQ(MissionModeGlobals::MissionDifficulty.Get(), 3);
    EXPECT_EQ(MissionModeGlobals::NemesisDifficulty.Get(), 3);
    EXPECT_EQ(MissionModeGlobals::MissionRequiredWeapon.Get(), kKnifeID);
    EXPECT_EQ(MissionModeGlobals::GetMissionCondition(2), MissionCondition::RequiredWeapon);
    EXPECT_EQ(MissionModeGlobals::GetMissionCondition(3), MissionCondition::TimeLimit);
    // The slot after the last condition must read 0, so the retry does not gain an objective.
    EXPECT_EQ(MissionModeGlobals::GetMissionCondition(4), 0);
    EXPECT_EQ(ClassGlobals::BiologyGrade.Get(), 1);
    EXPECT_EQ(OptionGlobals::ParticleCount.Get(), 2);
    EXPECT_TRUE(OptionGlobals::HighPopulation);
}

TEST_F(MissionReferee, ThePhonesMusicButtonStepsThroughFiveTracks) {
    StartMission({});
    MissionModeScript& referee = Referee();
    std::vector<int> tracks;
    // Six presses go once round the five tracks and one further. The first press gives 2, so track
    // 1 is the one playing at the start, and 5 wraps to 1, not to 0.
    for (int n = 0; n < 6; ++n) {
        referee.ChangeMusic();
        tracks.push_back(referee.MusicID);
        EXPECT_EQ(referee.Jukebox->MissionMode->Clip.Name(), referee.StealthMusic[referee.MusicID].Name());
    }
    EXPECT_EQ(tracks, (std::vector<int>{2, 3, 4, 5, 1, 2}));
}

}  // namespace
}  // namespace zv
