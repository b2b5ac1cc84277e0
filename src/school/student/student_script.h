#pragma once

#include <span>
#include <string>

#include "engine/core/color.h"
#include "engine/scene/behaviour.h"
#include "school/student/student_body.h"
#include "school/student/student_clips.h"
#include "school/student/student_enums.h"
#include "school/student/student_ids.h"
#include "social/fwd.h"
#include "state/tables/student_json.h"

namespace zv {

class JsonScript;
enum class SubtitleType;

inline constexpr float kWalkSpeed = 1;
inline constexpr float kSickWalkSpeed = 2;
inline constexpr float kHurrySpeed = 4;
inline constexpr float kChaseSpeed = 7.5f;
/// A `DistanceToDestination` that makes the student walk on the next step.
inline constexpr float kFarAway = 100;

// The schedule blocks in which a student's time is its own.
inline constexpr int kMorningBlock = 2, kLunchBlock = 4, kAfterSchoolBlock = 7;

/// One student or teacher. Each thing it can be doing has a source file of its own in this folder.
class StudentScript : public Behaviour, public StudentBody, public StudentClips {
public:
    // The school around it, set by the manager and at set-up.
    Ref<StudentManagerScript> StudentManager;
    Ref<JsonScript> JSON;
    Ref<ZelvireScript> Zelvire;
    Ref<PoliceScript> Police;
    Ref<ClockScript> Clock;
    Ref<ReputationScript> Reputation;
    Ref<DialogueWheelScript> DialogueWheel;
    Ref<ClubManagerScript> ClubManager;
    Ref<SubtitleScript> Subtitle;
    Ref<ShoulderCameraScript> ShoulderCamera;
    Ref<CameraEffectsScript> CameraEffects;
    Ref<WitnessCameraScript> WitnessCamera;
    Ref<DetectionMarkerScript> DetectionMarker;
    Ref<LightSwitchScript> LightSwitch;
    Ref<ChangingBoothScript> ChangingBooth;
    Ref<GradingPaperScript> GradingPaper;
    Ref<StudentScript> Partner, MyTeacher;

    // Who it is.
    int StudentID = 0;
    std::string Name, Hairstyle, Accessory, RivalPrefix;
    PersonaType Persona{}, OriginalPersona{};
    ClubType Club{};
    int Class = 0, ClubMemberID = 0, Crush = 0, Strength = 0, CoupleID = 0, SkinColor = 3;
    float HairVolume = 0;
    bool Male = false, Teacher = false, OriginallyTeacher = false, Rival = false, Slave = false, Nemesis = false;
    bool Shy = false, Depressed = false, Started = false, Spawned = false;

    // Its day.
    Array<ScheduleBlock> ScheduleBlocks;
    Array<Ref<Node>> Destinations;
    Array<StudentActionType> Actions, OriginalActions;
    int Phase = 0;
    Ref<Node> CurrentDestination, MyLocker, Seat, CleaningSpot, MeetSpot, MyPaper;
    float DistanceToDestination = 0, TargetDistance = 1;
    bool Routine = true, CanTalk = true, Stop = false, Indoors = false, Safe = false, Distracted = false;
    bool OnPhone = false, InEvent = false, Meeting = false, Leaving = false, GoAway = false, Hurry = false;
    bool StopRotating = false, Private = false, Pushable = false, Drownable = false, CheckingNote = false;
    bool ClubActivity = false, PlayingAudio = false, Phoneless = false, EndSearch = false, SnoopPhotos = false;
    int CleaningRole = 0, CleanID = 0, PatrolID = 0, ReadPhase = 0;
    float MeetTime = 0, MeetTimer = 0, GoAwayTimer = 0, PatrolTimer = 0, CleanTimer = 0, StuckTimer = 0;
    Vec3 LastPosition;

    // Clothes.
    SchoolwearType Schoolwear = SchoolwearType::Uniform;
    bool ClubAttire = false, DressCode = false;

    // Senses.
    float VisionFOV = 0, VisionDistance = 0, Paranoia = 1, Perception = 1, DistanceToPlayer = 0;
    float Alarm = 0, PreviousAlarm = 0, AlarmTimer = 0, IgnoreTimer = 0, Hesitation = 0, WalkBackTimer = 0;
    bool Alarmed = false, DiscCheck = false, ZelvireVisible = false, WalkBack = false;
    Array<int> VisibleCorpses;
    Ref<RagdollScript> Corpse;
    Vec3 LastKnownCorpse, DistractionSpot;

    // What it has seen, and what it does about it.
    StudentWitnessType Witnessed{};
    GameOverType GameOverCause{};
    bool Witness = false, WitnessedBlood = false, WitnessedCorpse = false, WitnessedMurder = false, SawMask = false;
    /// It is one of the police ledger's `Witnesses`.
    bool CountedAsWitness = false;
    bool Reacted = false, RepeatReaction = false, SwitchBack = false, Grudge = false;
    bool Fleeing = false, Halt = false, Reporting = false, Guarding = false, PinDownWitness = false,
         PinningDown = false;
    int Concern = 0, WeaponWitnessed = 0, MurdersWitnessed = 0, MurderReaction = 0, ReportPhase = 0, PinPhase = 0;
    float ReportTimer = 0, ReactionTimer = 0, RepLoss = 0, RepDeduction = 0, PendingRep = 0;
    Ref<Node> MyReporter;

    // Conversation, and the errands that come of it.
    StudentInteractionType Interaction{};
    bool Talking = false, Waiting = false, Warned = false, Complimented = false, Gossiped = false, Forgave = false;
    bool Fed = false, Rose = false, Following = false, Gush = false, HoldingHands = false;
    bool Distracting = false, TargetedForDistraction = false;
    int TaskPhase = 0, ClubPhase = 0;
    float TalkTimer = 0, WaitTimer = 0, DistractTimer = 0, RepRecovery = 0, RepBonus = 0, GossipBonus = 0;
    Ref<StudentScript> DistractionTarget;
    Ref<Node> Distraction;

    // Short interruptions.
    bool CameraReacting = false, Investigating = false, ZelvireInnocent = false, TurnOffRadio = false,
         Confessing = false;
    int CameraReactPhase = 0, InvestigationPhase = 0, RadioPhase = 1, ConfessPhase = 1;
    float CameraPoseTimer = 0, InvestigationTimer = 0, RadioTimer = 0;
    Ref<Node> Giggle;
    Ref<RadioScript> Radio;

    // Splashed, poisoned or alight.
    bool Splashed = false, Wet = false, Bloody = false, Gas = false, BatheFast = false, FleeWhenClean = false;
    bool InDarkness = false, Emetic = false, Lethal = false, Vomiting = false, Burning = false;
    int SplashPhase = 0, BathePhase = 0, VomitPhase = 0;
    float SplashTimer = 0, BatheTimer = 0, ElectroTimer = 0;
    Vec3 BurnTarget;

    // Fighting and dying.
    zv::DeathType DeathType{};
    int DeathCause = 0;
    bool Attacked = false, Dying = false, Struggling = false, Won = false, Lost = false, Tranquil = false;
    bool Pushed = false, Drowned = false, Electrocuted = false;
    Ref<Node> DeathScream;

    // A slave's errand.
    Ref<StudentScript> HuntTarget;
    Ref<WeaponScript> MyWeapon;
    Ref<Collider> NEStairs, NWStairs, SEStairs, SWStairs;
    bool Hunting = false, Suicide = false, MurderSuicide = false, KnifeDown = false;
    int MurderSuicidePhase = 0;
    float OriginalYPosition = 0;

    // The face, and the whole-school modes.
    float EyeShrink = 0, PreviousEyeShrink = 0, LookSpeed = 2;
    Vec3 LeftEyeOrigin, RightEyeOrigin;
    bool HairResized = false, AoT = false, DK = false, Spooky = false, BadTime = false;

    void Start() override;
    void Step() override;
    void LateUpdate() override;

    // student_script.cpp: what the other files say again and again.
    bool Alive() const { return DeathType == zv::DeathType::None; }
    bool InCouple() const { return CoupleID > 0; }
    StudentActionType CurrentAction() const { return Actions[Phase]; }
    Vec3 Position() const;
    /// The clip of that name for this student's sex: a girl's begins with "f02_".
    std::string ClipFor(std::string_view name) const;
    /// Cross-fades to the clip, and tells whether it has played to its end.
    bool PlayThrough(std::string_view clip);
    /// Cross-fades to a walk or run at the mover's speed.
    void Stride(std::string_view clip);
    void Say(SubtitleType type, int line, float seconds);
    /// Sets the destination and the mover's target, and nothing else.
    void HeadFor(Ref<Node> spot);
    /// The same for the spot of the current block.
    void HeadForBlock();
    void StartMover();
    void StartMover(float speed);
    void StopMover();
    /// Moves straight towards the point, a little each step.
    void MoveTowardsTarget(const Vec3& target);
    /// Steps towards the spot and turns as it is turned.
    void SettleAt(const Node& spot);
    /// Turns a little towards the point, staying upright.
    void TurnTo(const Vec3& point);
    /// Does nothing unless it is following her.
    void StopFollowing();
    void SetOutlineColor(const Color& color);
    void ShowOutlines(bool shown);
    void SetBlush(float amount);
    /// Books a change of reputation on the meter and on this student, who takes it back by dying.
    void ChangeReputation(float amount);
    SubtitleType LostPhoneSubtitleType() const;
    SubtitleType PickpocketSubtitleType() const;
    SubtitleType SplashSubtitleType() const;
    SubtitleType TaskLineResponseType() const;
    SubtitleType ClubDaroResponseType() const;
    /// Whether its club has lines for `ClubDaroResponseType`.
    bool HasClubIntroduction() const;

    // set_up.cpp, destinations.cpp
    void BecomeTeacher();
    void PickRandomAnim();
    void DisableEffects();
    void GetDestinations();
    /// Changes one block of the schedule; call GetDestinations afterwards.
    void Reschedule(int block, std::string_view destination, std::string_view action);

    // routine.cpp, actions.cpp
    void UpdateRoutine();
    void PerformAction();
    /// Keeps up the current gesture of a chat, and picks the next when it ends.
    void Chatter();
    bool IsOnRoof() const;
    /// These turn the talk button into the chance to push or drown it.
    void OfferPush();
    void OfferDrowning();
    void StopMeeting();
    void TeleportToDestination();

    // clothing.cpp
    void ChangeSchoolwear();
    void ChangeClubwear();
    void Robe();
    void RemoveShoes();
    void AttachRiggedAccessory();
    void GetWet();
    void UnWet();
    void GoChange();

    // Out of its routine: each runs while its flag is set.
    void UpdateFleeing();
    void UpdateFollowing();
    void UpdateBathing();
    void UpdateDistracting();
    void UpdateHunting();
    void UpdateSuicide();
    void UpdateCameraPose();
    void UpdateInvestigating();
    void UpdatePhoneSearch();

    // Seeing.
    void UpdateVision();
    void UpdateVisibleCorpses();
    void UpdateDetectionMarker();
    void UpdatePerception();
    /// 1 at the eyes, falling to 0 at the edge of sight.
    float GetPerceptionPercent(float distance) const;
    bool PointIsInFOV(const Vec3& point) const;
    bool CanSeeObject(const Node& object, const Vec3& point) const;
    void LookForZelvire();

    // Reacting.
    void UpdateAlarmed();
    void UpdateWitnessedMurder();
    void WitnessMurder();
    void PersonaReaction();
    void CalculateReputationPenalty();
    bool LovedOneIsTargeted(int target_id) const;
    void RavozaNoticed();
    void DetermineRavozaReaction();
    void ChaseZelvire();
    void CameraReact();
    void RealizePhoneIsMissing();
    void ForgetRadio();
    void StopInvestigating();
    void SpawnAlarmDisc();

    // Her prompt on it, and what comes of that.
    void UpdateTalkInput();
    void AttackReaction();
    void BeginStruggle();
    void UpdateDying();
    void UpdatePushed();
    void UpdateDrowned();
    void BecomeRagdoll();
    void UpdateOutlines();
    void GoCommitMurder();

    // Special states.
    void Combust();
    void UpdateBurning();
    void UpdateSplashed();
    void UpdateTurningOffRadio();
    void UpdateVomiting();
    void UpdateConfessing();
    void UpdateMisc();
    void Pose();

    // The student's side of her easter eggs.
    bool AffectedByEbola(float distance) const;
    void Spook();
    void Unspook();
    void AttackOnTitan();
    void JojoReact();
};

/// Hides those of the props that the figure has.
void HideAll(std::initializer_list<Ref<Node>> props);
/// The camera over her shoulder, her menus away and both of them talking.
void SettleInToTalk(StudentScript& student);

}  // namespace zv
