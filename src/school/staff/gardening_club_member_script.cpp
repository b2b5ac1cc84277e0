/*
 * Each member loops through choosing a spot, walking there and standing for one idle clip, with
 * `Phase` and `Moving` marking the step. A leader's standing time opens the chance to rob her
 * through the shared minigame, and running out of it or failing brings her anger. Watchers poll
 * their leader for a theft in progress and report it to her once their alarm is full. While angry
 * she does nothing but glare, and `Timer` serves both the standing and the glaring.
 */
#include "school/staff/gardening_club_member_script.h"

#include "crime/traps/pickpocket_minigame_script.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/camera/camera_effects_script.h"
#include "player/items/inventory_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/doors/cabinet_door_script.h"
#include "school/doors/door_script.h"
#include "school/manager/student_manager_script.h"
#include "school/senses/detection_marker_script.h"
#include "school/staff/bystander.h"
#include "school/time/reputation_script.h"
#include "social/subtitles/subtitle_script.h"
#include "social/subtitles/subtitle_type.h"

namespace zv {
namespace {

constexpr const char* kAngryFace = "f02_angryFace_00";
constexpr float kArrival = 1, kWalkSpeed = 1;
constexpr int kDestinationTries = 16;
constexpr float kFullAlarm = 100;
/// Keeps the alarm's rise finite.
constexpr float kLeastDistance = 0.1f;

}  // namespace

void GardeningClubMemberScript::Start() {
    CharacterAnimation->Overlay(kAngryFace, 2);
    // Her own place counts as already reached, so the first pass through Roam draws a real
    // destination.
    Destination = GetNode().Position();
    const Ref<Node> panel = GetScene().Find("DetectionPanel");
    // Leaders need no marker. A watcher without a marker or panel still watches, which is why
    // LookForZelvire tests `DetectionMarker`.
    if (Leader || !Marker || !panel) return;
    DetectionMarker = Instantiate(*Marker, panel->Position(), kNoRotation, panel).Get<DetectionMarkerScript>();
    DetectionMarker->Target = GetNode();
}

void GardeningClubMemberScript::Update() {
    if (Angry) return Glare();
    Roam();
    Leader ? GuardKey() : LookForZelvire();
}

void GardeningClubMemberScript::Glare() {
    GetNode().EaseToFace(Facet<ZelvireMethods>(Zelvire).Position());
    if (TimerPassed(Timer, 10)) {
        (*CharacterAnimation)[kAngryFace].Weight = 0;
        Angry = false;
        Timer = 0;
    } else if (Timer > 1 && Phase == kCaughtThief) {
        Facet<ZelvireSchool>(Zelvire).Subtitle->UpdateLabel(SubtitleType::PickpocketReaction, 0, 8);
        // Leaving kCaughtThief keeps the line from being said again in the next frame, and has her
        // pick a new spot once the anger ends.
        Phase = kChoosing;
    }
}

void GardeningClubMemberScript::Roam() {
    Node& node = GetNode();
    if (Phase == kChoosing) {
        // A garden too small to leave her spot keeps her standing rather than searching for ever.
        for (int tries = 0; !Garden.IsEmpty() && tries < kDestinationTries && node.DistanceTo(Destination) < kArrival;
             ++tries) {
            Destination = {Random::Range(Garden.Min.x, Garden.Max.x), node.Position().y,
                           Random::Range(Garden.Min.z, Garden.Max.z)};
        }
        CharacterAnimation->Stride(WalkAnim, kWalkSpeed);
        Moving = true;
        if (Leader) CloseChance();
        Phase = kRoaming;
    } else if (!Moving) {
        const float stay = (*CharacterAnimation)[IdleAnim].Length();
        const bool over = TimerPassed(Timer, stay);
        // The bar empties as she stands: 1 second into a 4-second clip it shows 0.75.
        if (Leader) TimeBar->SetFill(1 - Timer / stay);
        if (!over) return;
        // The theft must be over before she walks on. This comes before the phase change, since
        // Punish sets its own phase and timer.
        if (IsBeingRobbed()) return CatchThief();
        Timer = 0;
        Phase = kChoosing;
    } else if (node.DistanceTo(Destination) >= kArrival) {
        node.EaseToFace(Destination, 1);
        MyController->Move(node.Forward() * kWalkSpeed * Time::Delta());
    } else {
        CharacterAnimation->CrossFade(IdleAnim);
        Moving = false;
        // Once the key is stolen its node is off, so the panel stays shut at later stops.
        if (Leader) PickpocketPanel->SetActive(Key->IsActiveSelf());
    }
}

void GardeningClubMemberScript::GuardKey() {
    PickpocketMinigameScript& game = *PickpocketMinigame;
    ZelvireScript& zelvire = *Zelvire;
    if (Prompt->Fired()) {
        game.PickpocketSpot = PickpocketSpot;
        game.Show = true;
        game.ID = ID;
        Facet<ZelvireMethods>(zelvire).EmptyHands();
        Facet<ZelvireRig>(zelvire).CharacterAnimation->CrossFade("f02_pickpocketing_00");
        Facet<ZelvireActions>(zelvire).Pickpocketing = true;
        Facet<ZelvireActions>(zelvire).CanMove = false;
    }
    // The leaders share one minigame, so each takes only a result that carries her ID. Clearing
    // Success as it is read hands the key over once.
    if (game.ID == ID && std::exchange(game.Success, false)) {
        game.ID = 0;
        HandOverKey();
    } else if (game.ID == ID && game.Failure) {
        Punish();
    }
    if (!PickpocketPanel->IsActiveSelf()) return;
    Facet<ZelvireHands>(zelvire).PickUp || Facet<ZelvireHands>(zelvire).Pursuer ? Prompt->Withdraw()
                                                                                : Prompt->SetEnabled(true);
}

// Both must go: while the panel shows, GuardKey enables the prompt again whenever Zelvire's hands
// are free and nobody pursues her.
void GardeningClubMemberScript::CloseChance() {
    Prompt->Withdraw();
    PickpocketPanel->SetActive(false);
}

void GardeningClubMemberScript::HandOverKey() {
    StudentManagerScript& manager = *Facet<ZelvireSchool>(Zelvire).StudentManager;
    if (ID == kShedKeeperID) {
        manager.ShedDoor->SetLocked(false);
        Facet<ZelvireSchool>(Zelvire).Inventory->ShedKey = true;
    } else {
        manager.CabinetDoor->SetLocked(false);
        Facet<ZelvireSchool>(Zelvire).Inventory->CabinetKey = true;
    }
    PlaySound("case_key");
    CloseChance();
    // Besides hiding the key, this is what Roam reads to tell that there is nothing left to steal.
    Key->SetActive(false);
}

bool GardeningClubMemberScript::IsBeingRobbed() const {
    return Leader && PickpocketMinigame->Show && PickpocketMinigame->ID == ID;
}

void GardeningClubMemberScript::CatchThief() {
    PickpocketMinigame->Lose();
    Punish();
}

// Reached from GuardKey when the minigame fails, and from CatchThief when time runs out or a
// watcher sees the theft. Resetting the ID also makes IsBeingRobbed false, so a second watcher
// can't punish the same theft again.
void GardeningClubMemberScript::Punish() {
    PickpocketMinigame->Failure = false;
    PickpocketMinigame->ID = 0;
    (*CharacterAnimation)[kAngryFace].Weight = 1;
    CharacterAnimation->CrossFade(AngryAnim);
    Reputation->PendingRep -= 10;
    Facet<ZelvireScreen>(Zelvire).CameraEffects->Alarm();
    Angry = true;
    Timer = 0;
    Phase = kCaughtThief;
    CloseChance();
}

void GardeningClubMemberScript::LookForZelvire() {
    // The alarm rises by 100 / distance a second, so a theft seen from 5 units away takes 5
    // seconds to report and one from 2 units takes 2. Unseen, a full alarm drains within a second.
    // Past the far clip it is left as it stands.
    const float distance = GetNode().DistanceTo(Facet<ZelvireMethods>(Zelvire).Position());
    if (distance < VisionCone.FarClip) {
        const bool sees_theft = ClubLeader->IsBeingRobbed() && Sees(GetNode(), *Eyes, VisionCone, *Zelvire,
                                                                    Facet<ZelvireMethods>(Zelvire).HeadPosition());
        if (!sees_theft) {
            Approach(Alarm, 0, kFullAlarm);
        } else if (Approach(Alarm, kFullAlarm, kFullAlarm / std::max(distance, kLeastDistance))) {
            // The leader gets angry, not the watcher, whose own alarm then falls because the
            // robbery has ended.
            ClubLeader->CatchThief();
        }
    }
    if (DetectionMarker) Alarm > 0 ? DetectionMarker->ShowAlarm(Alarm) : DetectionMarker->Hide();
}

}  // namespace zv
