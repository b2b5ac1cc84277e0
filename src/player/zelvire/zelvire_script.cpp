/*
 * Sets her up at the start of the day and runs her frame. Update stops early while paused;
 * otherwise it runs free control or the busy actions, then the poses, effects, warnings and a last
 * correction of her position. The steps talk to each other through the inherited fields, so their
 * order decides which of them sees a change in the same frame. The small methods at the end move
 * her, resize her capsule and answer questions about her.
 */
#include "player/zelvire/zelvire_script.h"

#include "crime/blood/footprint_spawner_script.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/render/image_effects.h"
#include "engine/scripting.h"
#include "home/phone/pause_screen_script.h"
#include "player/charms.h"
#include "player/items/inventory_script.h"
#include "player/zelvire/zelvire_clips.h"
#include "school/grounds.h"
#include "school/manager/student_manager_script.h"
#include "social/notifications/notification_manager_script.h"
#include "state/globals/game_globals.h"
#include "state/globals/mission_mode_globals.h"
#include "state/globals/player_globals.h"
#include "state/globals/school_globals.h"

namespace zv {
namespace {

using namespace zelvire_clips;

/// From layer 1 up.
constexpr std::string_view kOverlays[] = {kMadPose,
                                          kShy,
                                          "f02_singleSaw_00",
                                          "f02_fist_00",
                                          kMopping,
                                          "f02_carry_00",
                                          kMopCarry,
                                          "f02_bucketCarry_00",
                                          kCameraPose,
                                          "f02_grip_00",
                                          "f02_holdHead_00",
                                          "f02_holdTorso_00",
                                          "f02_carryCan_00",
                                          "f02_leftGrip_00",
                                          "f02_carryShoulder_00"};

// Playback rates by clip, set once by SetAnimationLayers; a clip may also stand in kOverlays, as
// kMopping does.
constexpr std::pair<std::string_view, float> kClipSpeeds[] = {{kMopping, 2},
                                                              {"f02_dipping_00", 2},
                                                              {"f02_changing_00", 1.5f},
                                                              {"f02_falconIdle_00", 2},
                                                              {"f02_carryIdleA_00", 1.75f},
                                                              {"CyborgNinja_Run_Armed", 2},
                                                              {"CyborgNinja_Run_Unarmed", 2}};

/// From this intensity on, a laugh needs her arms.
constexpr float kWholeBodyLaugh = 10;
// Compared with the pool's local x scale; a pool of exactly 0.3 still leaves no prints.
constexpr float kSmallestTroddenPool = 0.3f;

// Steers the weights of the mopping and carrying overlays towards what her hands are doing.
void UpdateHoldingClips(ZelvireScript& z) {
    Animation& animation = *z.CharacterAnimation;
    // The weight is steered before the key test, so on the frame of release it still heads for 1
    // and turns back on the next.
    Ease(animation[kMopping].Weight, z.Mopping ? 1 : 0);
    if (Input::Released(Button::A) || Input::Pressed(Key::Escape)) z.Mopping = false;

    // While such a laugh lasts, the carry weights below stay as they were, since the method
    // returns before the loop.
    if (z.LaughIntensity >= kWholeBodyLaugh) {
        if (z.Armed()) Ease(animation[kMopCarry].Weight, 1);
        return;
    }
    // Each of these actions uses the hands in its own way, so the carry pose has to give way even
    // though PickUp is still set.
    const bool holds =
        z.PickUp && !z.Mopping && !z.Dipping && !z.Pouring && !z.BucketDropping && !z.Digging && !z.Burying;
    for (int i = 0; i < z.CarryAnims.Size(); ++i) {
        // A weapon's pose may be the same clip.
        if (z.Armed() && z.ArmedAnims.Contains(z.CarryAnims[i])) continue;
        // With CarryAnimID 2 and something held, entry 2 heads for 1 and the others for 0; with
        // nothing held, all that are not skipped head for 0.
        Ease(animation[z.CarryAnims[i]].Weight, holds && i == z.CarryAnimID ? 1 : 0);
    }
}

void UpdateCaughtPose(ZelvireScript& z) {
    Animation& animation = *z.CharacterAnimation;
    // A collapse plays out in place: she isn't turned, and the second clip follows once the first
    // has finished.
    if (z.Collapse) {
        if (animation.Finished("f02_down_22")) animation.CrossFade("f02_down_23");
        return;
    }
    animation.CrossFade("f02_scaredIdle_00");
    z.GetNode().EaseToFace(z.Ravoza->Position());
}

void UpdateWarnings(ZelvireScript& z) {
    const bool near_body = z.NearBodies > 0;
    // Acts just on a change. As NearBodies goes 0, 2, 1, 0, the students are updated at the first
    // and last step, and the notification shows at the first alone.
    if (near_body == z.CorpseWarning) return;
    if (near_body) z.NotificationManager->DisplayNotification(NotificationType::Body);
    z.StudentManager->UpdateStudents();
    z.CorpseWarning = near_body;
}

void KeepUprightAndInBounds(Node& node) {
    const Vec3 position = node.Position();
    // The position was read once, which is enough because the two corrections touch different
    // axes.
    if (position.y < 0) node.SetY(0);
    if (position.z < kSouthmostZ) node.SetZ(kSouthmostZ);
    // Keeps her heading and drops any pitch or roll.
    if (node.Up() != kUp) node.SetEulerAngles({0, node.EulerAngles().y, 0});
}

}  // namespace

void ZelvireScript::Start() {
    // The greyer the target, the lower the atmosphere: 0.75 gives 0.25, and 1 gives 0.
    GreyTarget = 1 - SchoolGlobals::SchoolAtmosphere;
    SetAnimationLayers();
    UpdateNumbness();
    // Taken as the resting places of the eyes, so this must run before anything shifts them.
    RightEyeOrigin = RightEye->LocalPosition();
    LeftEyeOrigin = LeftEye->LocalPosition();
    ResetZelvireEffects();
    ResetRavozaEffects();
    SetSanity(100);
    SetBloodiness(0);
    SetUniform();
    // Must follow SetUniform, so that any clip names it sets are the ones kept.
    OriginalIdleAnim = IdleAnim;
    OriginalWalkAnim = WalkAnim;
    OriginalRunAnim = RunAnim;
    if (PlayerGlobals::CharmEquipped == kSpeedCharm) RunSpeed += 1;
    if (PlayerGlobals::Headset) Inventory->Headset = true;
    UpdateHair();
    ClubAccessory();
    NoDebug = MissionModeGlobals::MissionMode || GameGlobals::LoveSick;
}

void ZelvireScript::SetAnimationLayers() {
    // Raised before use, so the first overlay gets layer 1 and kMopping, fifth in the list, layer
    // 5. Reordering kOverlays changes the layers.
    int layer = 0;
    for (const std::string_view clip : kOverlays) CharacterAnimation->Overlay(clip, ++layer);
    for (const auto& [clip, speed] : kClipSpeeds) CharacterAnimation->State(clip).Speed = speed;
}

void ZelvireScript::Update() {
    if (Input::Pressed(Key::LeftAlt)) CinematicCamera->SetActive(false);
    if (IsPaused()) {
        // Takes a third off per frame, so full volume fades out in about three frames, whatever
        // their length.
        MyAudio->Volume = Clamp01(MyAudio->Volume - 1.0f / 3);
        return;
    }
    // Chosen once per frame: if she loses control during UpdateFreeControl, UpdateBusyActions
    // first runs on the next frame.
    CanMove ? UpdateFreeControl() : UpdateBusyActions();
    if (Poisoning) UpdatePoisoning();
    // A laugh keeps its volume; any other sound from this source is faded towards silence.
    if (!Laughing) Approach(MyAudio->Volume, 0, 2);
    UpdateHoldingClips(*this);
    // An attack under way outranks the caught pose, which would otherwise cross-fade over it.
    if (Noticed && !Attacking) UpdateCaughtPose(*this);
    UpdateEffects();
    if (Talking) UpdateTalking();
    if (Attacking) UpdateAttacking();
    UpdatePosture();
    UpdateWarnings(*this);
    UpdateDebugFunctionality();
    // Comes last so that it corrects whatever the steps above did to her position and tilt.
    KeepUprightAndInBounds(GetNode());
}

void ZelvireScript::StepInto(const Node& pool) {
    if (pool.LocalScale().x <= kSmallestTroddenPool) return;
    const int prints = PlayerGlobals::CharmEquipped == kFewPrintsCharm ? 5 : 10;
    // Sets the count rather than adding to it: a second pool brings both feet back to 10, or to 5
    // with the charm.
    LeftFootprintSpawner->Bloodiness = RightFootprintSpawner->Bloodiness = prints;
}

bool ZelvireScript::IsPaused() const {
    return PauseScreen->Show;
}

Vec3 ZelvireScript::Position() const {
    return GetNode().Position();
}

Vec3 ZelvireScript::HeadPosition() const {
    // Height from the head, ground position from the body, so a sideways lean doesn't shift the
    // point.
    return WithY(Position(), Head->Position().y);
}

void ZelvireScript::UpdateNumbness() {
    // Two points and a bonus of one give 0.7. The result is stored, so call this again after
    // either global changes.
    Numbness = 1 - 0.1f * static_cast<float>(PlayerGlobals::Numbness + PlayerGlobals::NumbnessBonus);
}

void ZelvireScript::Crouch() {
    // Centre and height go together to keep the capsule's foot in place: 0.55 less half of 0.9 is
    // 0.1, and Uncrouch's 0.875 less half of 1.55 is 0.1 too. Only the top moves, from 1.65 to 1.
    MyController->SetCenter(WithY(MyController->Center(), 0.55f));
    MyController->SetHeight(0.9f);
}

void ZelvireScript::Uncrouch() {
    MyController->SetCenter(WithY(MyController->Center(), 0.875f));
    MyController->SetHeight(1.55f);
}

void ZelvireScript::MoveTowardsTarget(const Vec3& target) {
    // Move takes an offset, hence the subtraction. One call covers part of the way, so an action
    // repeats it each frame.
    MyController->Move(Eased(Position(), target) - Position());
}

void ZelvireScript::SettleAt(const Node& spot) {
    MoveTowardsTarget(spot.Position());
    GetNode().EaseRotation(spot.Rotation());
}

}  // namespace zv
