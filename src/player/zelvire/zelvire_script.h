#pragma once

#include <string>

#include "crime/fwd.h"
#include "engine/animation/fwd.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/fwd.h"
#include "engine/core/array.h"
#include "engine/core/math.h"
#include "engine/physics/fwd.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"
#include "player/zelvire/stance.h"
#include "player/zelvire/zelvire_interaction_type.h"
#include "player/zelvire/zelvire_wardrobe.h"
#include "school/fwd.h"
#include "school/student/student_enums.h"
#include "social/fwd.h"

namespace zv {

class OrbitCamera;
class PauseScreenScript;
enum class RagdollDumpType;

enum class SanityType { High, Medium, Low };

/// Above the first her sanity is high, and above the second medium.
inline constexpr float kHighSanity = 66.66666f;
inline constexpr float kLowSanity = 33.33333f;
inline constexpr float kZelvireRadius = 0.2f;
/// Closer to Ravoza than this, she goes weak at the knees.
inline constexpr float kNearRavoza = 1;
/// The weapon slot of a weapon too large for a pocket.
inline constexpr int kLargeWeaponSlot = 3;

/// The protagonist. Whoever starts one of her actions sets its flag and clears `CanMove`; she plays it out and ends it.
class ZelvireScript : public Behaviour, public ZelvireWardrobe {
public:
    // The school around her.
    WIRED(StudentManagerScript, StudentManager);
    WIRED(NotificationManagerScript, NotificationManager);
    WIRED(SubtitleScript, Subtitle);
    WIRED(PoliceScript, Police);
    WIRED(JukeboxScript, Jukebox);
    Ref<LoveManagerScript> LoveManager;
    Ref<AttackManagerScript> AttackManager;
    WIRED(WeaponManagerScript, WeaponManager);
    WIRED(InventoryScript, Inventory);
    Ref<IncineratorScript> Incinerator;
    Ref<WoodChipperScript> WoodChipper;
    Ref<TranqCaseScript> TranqCase;
    WIRED(TallLockerScript, MyLocker);
    WIRED(InputDeviceScript, InputDevice);
    WIRED(Node, Homeroom);
    /// Ravoza, or whoever has caught her.
    Ref<Node> Ravoza;

    // Cameras and the screen.
    WIRED(Camera, MainCamera);
    WIRED(Camera, HeartCamera);
    WIRED(OrbitCamera, OrbitCamera);
    WIRED(ShoulderCameraScript, ShoulderCamera);
    WIRED(CameraEffectsScript, CameraEffects);
    WIRED(ColorCorrection, ColorCorrection);
    WIRED(ColorCorrection, ZelvireColorCorrection);
    WIRED(SelectiveGrayscale, SelectGrayscale);
    WIRED(HighlightEffect, HighlightingR);
    WIRED(AmbientObscurance, Obscurance);
    WIRED(DepthOfField, DepthOfField);
    WIRED(Vignette, Vignette);
    WIRED(ScreenBlur, Blur);
    WIRED(Panel, HUD);
    WIRED(HeartRateMonitor, HeartRate);
    WIRED(PromptBarScript, PromptBar);
    WIRED(Node, CinematicCamera);
    WIRED(Node, ProgressBar);
    Ref<SplashCameraScript> SplashCamera;
    Ref<Panel> DetectionPanel;
    WIRED(PauseScreenScript, PauseScreen);
    WIRED(WeaponMenuScript, WeaponMenu);
    Ref<StruggleBarScript> StruggleBar;
    WIRED(LocationScript, Location);
    WIRED(MusicCreditScript, MusicCredit);
    Ref<Node> EasterEggMenu;

    // Her phone. The parent of `Smartphone` is its screen, and `HandCamera` has the camera that draws her hands.
    Ref<ShutterScript> Shutter;
    Ref<Camera> Smartphone;
    Ref<Renderer> SmartphoneRenderer;
    Ref<PhonePromptBarScript> PhonePromptBar;
    Ref<Node> HandCamera;

    // Her figure.
    WIRED(Node, Character);
    WIRED(Animation, CharacterAnimation);
    WIRED(SkinnedMeshRenderer, MyRenderer);
    WIRED(CharacterController, MyController);
    WIRED(AudioSource, MyAudio);
    WIRED(AudioSource, HeartBeat);
    WIRED(Projector, MyProjector);
    WIRED(OutlineScript, Outline);
    WIRED(ObstacleDetectorScript, ObstacleDetector);
    WIRED(SpringJoint, RagdollDragger);
    Ref<SpringJoint> RagdollPK;
    Ref<FootprintSpawnerScript> LeftFootprintSpawner, RightFootprintSpawner;
    Ref<AccessoryGroupScript> AccessoryGroup;
    Ref<Renderer> LeftZelvireEye, RightZelvireEye, LeftRedEye, RightRedEye;
    Ref<Renderer> PonytailRenderer, LongHairRenderer, PigtailR, PigtailL, Drills;
    Ref<Node> Eyes, Head, Hips, PelvisRoot, LeftHand, RightHand, ItemParent, LeftItemParent, Backpack;
    Ref<Node> LeftEye, RightEye, LeftHairLock, RightHairLock;
    Ref<Node> CameraTarget, CameraFocus, CameraPOV, DismemberSpot, DigSpot;
    Ref<Node> Phone, FloatingShovel, Hearts, Arc, Barcode, Headset;
    /// Pairs are right, then left.
    Array<Ref<Node>> Spine, Arm, Leg, Foot, Shoes;
    Array<Ref<Node>> Poisons, WashSteam, Accessories, Hairstyles, ClubAccessories;
    // Templates.
    WIRED(Node, GiggleDisc);
    WIRED(Node, AlarmDisc);
    WIRED(Node, Trail);
    Ref<Node> ShoePair;

    // What she holds, wears and has to do with just now.
    /// Slot 0 stays empty; 1 and 2 are her pockets.
    Array<Ref<WeaponScript>> Weapon = Array<Ref<WeaponScript>>(kLargeWeaponSlot + 1);
    int Equipped = 0;
    Ref<PickUpScript> PickUp;
    Ref<GloveScript> Gloves;
    Ref<MaskScript> Mask;
    Ref<MopScript> Mop;
    Ref<BucketScript> Bucket;
    Ref<ContainerScript> Container;
    Ref<DumpsterHandleScript> DumpsterHandle;
    Ref<RummageSpotScript> RummageSpot;
    Ref<PromptScript> NearestPrompt;
    Ref<StudentScript> TargetStudent, Follower, Pursuer;
    Ref<RagdollScript> CurrentRagdoll;
    /// The body she drags or carries.
    Ref<Node> Ragdoll;
    Ref<Node> HidingSpot, ExitSpot, PoisonSpot, DropSpot, Stool, Match, NewTrail;

    zv::Stance Stance;
    SchoolwearType Schoolwear = SchoolwearType::Uniform, PreviousSchoolwear = SchoolwearType::Uniform;
    ZelvireInteractionType Interaction{};
    int StrugglePhase = 0, AttackPhase = 0, DigPhase = 0, CarryAnimID = 0, PoisonType = 0;
    int NearBodies = 0, Followers = 0, Alerts = 0, Hairstyle = 1, AccessoryID = 0;

    float WalkSpeed = 1.5f, RunSpeed = 5, CrouchWalkSpeed = 0.9f, CrouchRunSpeed = 2.4f, CrawlSpeed = 0.5f;
    float RummageTimer = 0, ZelvireTimer = 0, AttackTimer = 0, CaughtTimer = 0, CrawlTimer = 0, GloveTimer = 0;
    float LaughTimer = 0, TheftTimer = 0, DumpTimer = 0, ExitTimer = 0, TalkTimer = 0, CinematicTimer = 0;
    Array<float> DropTimer = Array<float>(kLargeWeaponSlot);
    float LaughIntensity = 0, TimeSkipHeight = 0, PourDistance = 0, PourTime = 0, Numbness = 1, PreviousSanity = 100;
    float TwitchTimer = 0, NextTwitch = 0, TargetHeight = 0, Height = 0, Slouch = 0, Bend = 0, EyeShrink = 0;
    float ZelvireFade = 0, ZelvireTint = 0, RavozaFade = 0, RavozaTint = 0, GreyTarget = 0;
    Vec3 Twitch{0}, LeftEyeOrigin{0}, RightEyeOrigin{0};
    /// The stick, in this frame.
    float v = 0, h = 0, FlapSpeed = 0;

    bool CanMove = true;
    // Actions that take control away.
    bool DumpsterGrabbing = false, BucketDropping = false, TranquilHiding = false, Pickpocketing = false;
    bool Dismembering = false, TimeSkipping = false, Struggling = false, Attacking = false, Degloving = false;
    bool Poisoning = false, Rummaging = false, ChangingClothes = false, Chipping = false, Dropping = false;
    bool Flicking = false, Laughing = false, Tripping = false, Bathing = false, Burying = false, Digging = false;
    bool Dipping = false, Dumping = false, Exiting = false, Lifting = false, Pouring = false, Talking = false;
    bool Hiding = false, ClubActivity = false, Attacked = false, Shoved = false;
    // Her state.
    bool Aiming = false, Mopping = false, Carrying = false, Dragging = false, HeavyWeight = false, Cauterizing = false;
    bool Trespassing = false, Eavesdropping = false, Snooping = false, NearRavoza = false, ZelvireVision = false;
    bool Noticed = false, Chased = false, Caught = false, Collapse = false, InClass = false, Won = false, Lost = false;
    bool SanityBased = true, CanTranq = false, RoofPush = false, Drown = false, FollowHips = false;
    bool Casual = true, ClubAttire = false, Paint = false, Gloved = false, RivalPhone = false, PossessPoison = false,
         Egg = false, NoDebug = false;
    bool BloodyWarning = false, CorpseWarning = false, SanityWarning = false, WeaponWarning = false;
    bool CrouchButtonDown = false, CameFromCrouch = false, UsingController = false;
    // Easter eggs.
    Ref<Node> EbolaHair, EbolaEffect;
    bool Punching = false, PK = false, Blasting = false, FlameDemonic = false, Slender = false, Sans = false;

    std::string IdleAnim = "f02_idleShort_00", WalkAnim = "f02_newWalk_00", RunAnim = "f02_newSprint_00";
    std::string OriginalIdleAnim, OriginalWalkAnim, OriginalRunAnim;
    std::string CrouchIdleAnim = "f02_crouchIdle_00", CrouchWalkAnim = "f02_crouchWalk_00";
    std::string CrouchRunAnim = "f02_crouchRun_00";
    std::string CrawlIdleAnim = "f02_crawlIdle_00", CrawlWalkAnim = "f02_crawlWalk_00";
    std::string HeavyIdleAnim = "f02_heavyIdle_00", HeavyWalkAnim = "f02_heavyWalk_00";
    std::string CarryIdleAnim = "f02_carryIdleA_00", CarryWalkAnim = "f02_carryWalkA_00";
    std::string CarryRunAnim = "f02_carryRunA_00";
    std::string DrownAnim, LaughAnim, HideAnim, PourHeight;
    Array<std::string> ArmedAnims, CarryAnims;
    AudioClip LaughClip, Laugh1, Laugh2, Laugh3, Laugh4, ChargeUp, Thud;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    /// Her soles, which touch the floor as her body does not, tell her of each pool they come into.
    void StepInto(const Node& pool);

    float Sanity() const { return sanity_; }
    void SetSanity(float sanity);
    float Bloodiness() const { return bloodiness_; }
    void SetBloodiness(float bloodiness);
    /// Blood under the art club's paint doesn't show.
    bool IsVisiblyBloody() const { return bloodiness_ > 0 && !Paint; }
    zv::SanityType SanityType() const;
    static std::string GetSanityString(zv::SanityType type);
    Ref<WeaponScript> EquippedWeapon() const { return Weapon[Equipped]; }
    bool Armed() const { return static_cast<bool>(Weapon[Equipped]); }
    Vec3 Position() const;
    /// The point that students look at.
    Vec3 HeadPosition() const;
    /// The pause menu is showing.
    bool IsPaused() const;

    void Crouch();
    void Uncrouch();
    void EmptyHands();
    void StopCarrying();
    void Unequip();
    void DropWeapon(int pocket);
    void StainWeapon();
    void MoveTowardsTarget(const Vec3& target);
    /// Moves and turns her into an action's spot, a little in each frame.
    void SettleAt(const Node& spot);
    /// Ends the action that `flag` stands for, and gives control back.
    void EndAction(bool& flag) {
        flag = false;
        CanMove = true;
    }
    void DumpRagdoll(RagdollDumpType type);
    void EndVision();
    void StopLaughing();
    void StopAiming();
    void FixCamera();
    void StopArmedAnim();
    void UpdateNumbness();
    void SetAnimationLayers();
    void ResetZelvireEffects();
    void ResetRavozaEffects();

    void UpdateAccessory();
    void UpdateHair();
    void DisableHairAndAccessories();
    void ClubAccessory();
    void SetUniform();
    void WearGloves();
    void ChangeSchoolwear();
    void ChangeClubwear();
    void Robe();

    /// Her actions with bodies and crime, while she can't move.
    void UpdateCrimeActions();
    /// These two run in each frame of `Poisoning` and of `Attacking`.
    void UpdatePoisoning();
    void UpdateAttacking();

private:
    void UpdateFreeControl();
    void UpdateMovement();
    void UpdatePhoneButton();
    void UpdateAiming();
    void UpdateBusyActions();
    void UpdateChores();
    void StartLaughing();
    void UpdateLaugh();
    void UpdateEffects();
    void UpdateTalking();
    void UpdatePosture();
    void ShowMadness();
    void Wear(const MeshPtr& mesh, const TexturePtr& texture);
    void StainGloves();

    float sanity_ = 100;
    float bloodiness_ = 0;
};

}  // namespace zv
