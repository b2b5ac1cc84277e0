#pragma once

#include <string>

#include "crime/fwd.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/fwd.h"
#include "engine/core/array.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "home/fwd.h"
#include "modes/mission/fwd.h"
#include "modes/mission/mission_id.h"
#include "player/fwd.h"
#include "school/fwd.h"
#include "social/fwd.h"

namespace zv {

class BoundaryScript;
class GardenHoleScript;

/// Why a mission ended. 8 and 9 are never raised.
enum MissionFailure {
    kHeartbroken = 0,
    kTargetFell,
    kWrongWeapon,
    kWrongClothing,
    kWrongDisposal,
    kCollateral,
    kWitnessed,
    kCorpseFound,
    kTimeUp = 10,
    kSchoolClosed,
    kPoliceArrived,
    kNemesisKill,
    kAwareness,
    kCaughtOnCamera,
    kMetalDetected,
    kMissionFailures,
};

/// The objective slots run from 2; slot 1 is the kill itself.
inline constexpr int kFirstObjectiveSlot = 2, kLastObjectiveSlot = 10;

/// Referees a mission in the school: its conditions, its props, its fly-in, its end and the choice after it.
/// Outside mission mode it only tints the HUD on a love-sick day and switches itself off.
class MissionModeScript : public Behaviour {
public:
    enum Phases { kFlyIn = 1, kPlay, kExitWalk, kResult };
    enum Destinations { kNone, kRetry, kMissionMenu, kTitle };
    enum Disposals { kNotDisposed, kIncinerated, kChipped, kBuried };
    enum GameOverPhases { kNoFailure, kFailureShown, kLineDone, kMusicRestarted };

    Ref<NotificationManagerScript> NotificationManager;
    /// The HUD's objective list, which the menu's behaviour fills.
    WIRED(MissionModeMenuScript, MissionModeMenu);
    WIRED(StudentManagerScript, StudentManager);
    WIRED(PromptScript, ExitPortalPrompt);
    WIRED(IncineratorScript, Incinerator);
    WIRED(WoodChipperScript, WoodChipper);
    /// From index 1.
    Array<Ref<GardenHoleScript>> GardenHoles;
    WIRED(ReputationScript, Reputation);
    WIRED(PromptBarScript, PromptBar);
    WIRED(BoundaryScript, Boundary);
    WIRED(JukeboxScript, Jukebox);
    WIRED(ZelvireScript, Zelvire);
    WIRED(PoliceScript, Police);
    WIRED(ClockScript, Clock);

    // The HUD that it restyles; a scene may leave any of the optional ones out.
    Ref<Label> ReputationLabel, EventSubtitleLabel, SubtitleLabel, PoliceLabel, Watermark;
    Ref<Sprite> ReputationFace1, ReputationFace2, ReputationBG, CautionSign, MusicIcon, PoliceIcon;
    Array<Ref<Node>> ReputationIcons;
    /// The paper cards under the restyled labels, which turn to ink.
    Array<Ref<Sprite>> HudCards;
    /// The police panel's labels and icons, from index 1.
    Array<Ref<Label>> PoliceLabels;
    Array<Ref<Sprite>> PoliceIcons;
    /// The time limit.
    WIRED(Label, TimeLabel);
    /// Over everything, for the fly-in and the last fade.
    WIRED(Sprite, Darkness);

    // The result screen.
    WIRED(Label, GameOverHeader);
    WIRED(Label, GameOverReason);
    WIRED(Node, GameOverText);
    Array<std::string> GameOverReasons;

    /// 0 after a failure, 1 to 5 the player's choice, 7 the way out.
    Array<AudioClip> StealthMusic;
    Array<Ref<Node>> SpawnPoints;
    WIRED(Node, LastKnownPosition);
    WIRED(Node, SecurityCameraGroup);
    WIRED(Node, MetalDetectorGroup);
    WIRED(Node, Safe);
    WIRED(Node, Nemesis);
    WIRED(Node, ExitPortal);
    WIRED(Node, HeartbrokenCamera);
    Ref<Node> DetectionCamera, HeartbeatCamera, WitnessCamera, TranqDetector, Headmaster, MurderKit, Subtitle;
    WIRED(Node, MissionModeHUD);
    Array<Ref<ColorCorrection>> ColorCorrections;
    AudioClip DaroAccomplished, DaroExfiltrate, DaroObjective, DaroFailure, GameOverSound;
    /// The broker's words under each remark, for the caption that carries them.
    std::string DaroAccomplishedText, DaroExfiltrateText, DaroObjectiveText, DaroFailureText;
    Ref<Label> RemarkLabel;
    /// Plays the failure sound and the broker's remarks, which the end's stopped time doesn't halt.
    WIRED(AudioSource, MyAudio);

    int Phase = kFlyIn, GameOverID = 0, GameOverPhase = kNoFailure, Destination = kNone;
    int TargetID = 0, Difficulty = 0, NemesisDifficulty = 0;
    int RequiredWeaponID = 0, RequiredClothingID = 0, RequiredDisposalID = 0;
    int MurderWeaponID = 0, DisposalMethod = kNotDisposed;
    /// The code of each slot, from 2 to 10.
    Array<int> Conditions = Array<int>(kLastObjectiveSlot + 1);
    int MusicID = 1;
    float TimeRemaining = 300, TargetHeight = 0, BloodTimer = 0, Speed = 0, Timer = 0;

    bool NoCollateral = false, NoWitnesses = false, NoCorpses = false, NoWeapon = false, NoBlood = false;
    bool TimeLimit = false, NoSuspicion = false, SecurityCameras = false, MetalDetectors = false, NoSpeech = false;
    bool StealDocuments = false;
    bool TargetDead = false, CorpseDisposed = false, BloodCleaned = false, WeaponDisposed = false,
         DocumentsStolen = false;
    bool CorrectClothingConfirmed = false, CheckForBlood = false, DaroRemark = false, Chastise = false, FadeOut = false;

    void Start() override;
    void Update() override;

    /// Ends the mission for the reason in `GameOverID`; the caller sets `Phase` to 4 afterwards.
    void GameOver();
    void Success();
    /// Stores the same mission again, for a retry.
    void ResetGlobals();
    /// Steps the mission music from 1 to 5 and round again.
    void ChangeMusic();
    /// Whitens every label and every sprite that isn't black.
    void ChangeAllText();

private:
    void TintLoveSick();
    void RestyleHud();
    void ReadMission();
    void ApplyCondition(int code);
    void PrepareFlyIn();

    void FlyIn();
    void EndFlyIn();
    void Play();
    void TestTarget(const Ref<StudentScript>& target);
    void TestDisposal(const Ref<StudentScript>& target);
    void TestWitnesses();
    void TestBlood();
    void TestWeaponDisposal();
    void TestTimeLimit();
    void TestEndsOfDay();
    void OfferExit();
    void LeaveSchool();
    void TestSuccess();
    void ExitWalk();
    void Result();
    void FailureMusic();
    void Fail(int id, bool line = false);
    /// Plays a remark of the broker's with its caption, which stays as long as the voice.
    void Remark(const AudioClip& clip, const std::string& text);
    void FadeRemark();

    Ref<StudentScript> Target() const;
    Camera& MainCamera() const;
    /// The time limit's label stands on a card, which shows and hides with it.
    Node& TimeCard() const;
    /// Pools that came into being since the last frame, for the portal's closing.
    int blood_pools_ = 0;
    bool failed_this_frame_ = false, prompt_bar_shown_ = false;
    /// Real seconds that the caption has still to show.
    float remark_left_ = 0;
};

}  // namespace zv
