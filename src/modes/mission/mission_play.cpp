/*
 * Runs a mission in the school frame by frame, from the fly-in through play and the walk out to
 * the result. Play repeats its tests each frame: a broken rule goes through Fail to the result
 * screen, and a goal met sets its flag. Once all five flags that TestSuccess reads are true, the
 * exit portal opens; its prompt leads to LeaveSchool, and ExitWalk then ends in Success. A goal
 * the mission doesn't ask for must have its flag set already, or the portal stays shut.
 */
#include <cmath>

#include "crime/disposal/garden_hole_script.h"
#include "crime/disposal/incinerator_script.h"
#include "crime/disposal/wood_chipper_script.h"
#include "crime/police/police_script.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scripting.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "home/phone/pause_screen_script.h"
#include "modes/mission/mission_mode_script.h"
#include "player/camera/orbit_camera.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_anims.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_screen.h"
#include "player/zelvire/zelvire_state.h"
#include "school/audio/jukebox_script.h"
#include "school/manager/student_manager_script.h"
#include "school/props/boundary_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_fate.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"
#include "school/student/student_witness.h"
#include "school/time/clock_script.h"
#include "school/time/reputation_script.h"
#include "social/notifications/notification_manager_script.h"

namespace zv {
namespace {

constexpr float kFadeRate = 1.0f / 3;
constexpr float kNearRest = 0.1f;
constexpr float kFellThrough = -2;
constexpr float kBloodSettle = 1;
// Timers stepped by this count updates rather than game time, so 60 updates take off a second even
// while the time scale is 0.
constexpr float kFixedFrame = 1.0f / 60;
constexpr float kClosingMinutes = 1080;
constexpr int kLimbsForBody = 6;
constexpr Vec3 kExitCamera{0.5f, 2.25f, -100.5f};
constexpr Vec3 kExitStart{0, 0, -94.5f};
constexpr float kExitYaw = 180;
constexpr int kExitTune = 7;

}  // namespace

void MissionModeScript::Update() {
    // Comes before the switch, whose cases all return, so captions run out in every phase.
    FadeRemark();
    switch (Phase) {
        case kFlyIn:
            return FlyIn();
        case kPlay:
            return Play();
        case kExitWalk:
            return ExitWalk();
        case kResult:
            return Result();
        default:
            return;
    }
}

void MissionModeScript::Remark(const AudioClip& clip, const std::string& text) {
    MyAudio->PlayOneShot(clip);
    if (!RemarkLabel) return;
    RemarkLabel->Text = text;
    RemarkLabel->GetNode().SetActive(true);
    remark_left_ = clip.Length();
}

void MissionModeScript::FadeRemark() {
    // By real time, since the end stops the game's.
    if (!RemarkLabel || remark_left_ <= 0) return;
    remark_left_ -= kFixedFrame;
    if (remark_left_ <= 0) RemarkLabel->GetNode().SetActive(false);
}

// Three stages, each waiting for the one before: the darkness lifts, the camera sinks to
// TargetHeight, the HUD fades in. Pressing A sets the end values of all three at once.
void MissionModeScript::FlyIn() {
    if (Input::Pressed(Button::A)) {
        Node& camera = MainCamera().GetNode();
        camera.SetPosition({camera.Position().x, TargetHeight, camera.Position().z});
        Facet<ZelvireScreen>(Zelvire).HUD->SetAlpha(1);
        Darkness->SetAlpha(0);
        return EndFlyIn();
    }
    if (!Darkness->FadeTo(0, kFadeRate)) return;

    Speed += Time::Delta() * kFadeRate;
    Node& camera = MainCamera().GetNode();
    Vec3 position = camera.Position();
    // Speed keeps growing, so the descent quickens; the cap at 1 stops a long frame from carrying
    // the camera past its height. A Lerp only nears its goal, which is why less than 0.1 above it
    // counts as arrived.
    position.y = Lerp(position.y, TargetHeight, std::min(1.0f, Time::Delta() * Speed));
    camera.SetPosition(position);
    if (position.y - TargetHeight >= kNearRest) return;
    if (Facet<ZelvireScreen>(Zelvire).HUD->FadeTo(1, kFadeRate)) EndFlyIn();
}

void MissionModeScript::EndFlyIn() {
    Facet<ZelvireScreen>(Zelvire).OrbitCamera->SetEnabled(true);
    if (HeartbeatCamera) HeartbeatCamera->SetActive(true);
    Facet<ZelvireActions>(Zelvire).CanMove = true;
    Phase = kPlay;
}

// Play goes on with its tests after a failure, so this can run more than once in a frame, and the
// last call decides the reason. GameOver works from GameOverID, so the id is set first.
void MissionModeScript::Fail(int id, bool line) {
    GameOverID = id;
    Chastise = line;
    GameOver();
    Phase = kResult;
    failed_this_frame_ = true;
}

void MissionModeScript::Play() {
    failed_this_frame_ = false;
    const Ref<StudentScript> target = Target();
    if (target) {
        TestTarget(target);
        const bool dead = !Facet<StudentMethods>(target).Alive();
        if (RequiredWeaponID > 0 && dead && Facet<StudentFate>(target).DeathCause != RequiredWeaponID)
            Fail(kWrongWeapon, true);
        // Her clothes are judged in the first frame that finds the target dead. A match is
        // remembered, so she may change afterwards without failing.
        if (!CorrectClothingConfirmed && RequiredClothingID > 0 && dead) {
            const int wearing = static_cast<int>(Facet<ZelvireMotion>(Zelvire).Schoolwear);
            if (wearing == RequiredClothingID)
                CorrectClothingConfirmed = true;
            else
                Fail(kWrongClothing, true);
        }
        if (RequiredDisposalID > 0 && DisposalMethod == kNotDisposed && dead) TestDisposal(target);
    }
    if (NoCollateral) {
        // A single corpse is a failure only while the target lives, since it must be someone
        // else's; with the target dead, 1 is allowed and 2 is not.
        const bool target_alive = target && Facet<StudentMethods>(target).Alive();
        if (Police->Corpses == 1 && target_alive)
            Fail(kCollateral, true);
        else if (Police->Corpses > 1)
            Fail(kCollateral);
    }
    TestWitnesses();
    if (NoBlood) TestBlood();
    if (NoWeapon && !WeaponDisposed && Incinerator->Timer > 0) TestWeaponDisposal();
    if (TimeLimit) TestTimeLimit();

    // Pending changes count before they are applied: a reputation of 5 with -6 pending makes -1,
    // which already fails a NoSuspicion mission. Without that condition only kRuinedReputation or
    // below fails.
    const float awareness = Reputation->Reputation + Reputation->PendingRep;
    if (awareness <= kRuinedReputation || (NoSuspicion && awareness < 0)) Fail(kAwareness);
    if (HeartbrokenCamera->IsActiveSelf()) {
        HeartbrokenCamera->SetActive(false);
        Fail(kHeartbroken);
    }
    TestEndsOfDay();

    // What follows would undo a failure raised above, and show the wrong screen.
    if (failed_this_frame_) return;
    if (ExitPortal->IsActive()) OfferExit();
    // LeaveSchool may just have changed the phase, and TestSuccess could then speak over its
    // closing remark.
    if (Phase != kPlay) return;
    TestSuccess();
}

// Once the target has been found dead, later frames return at the top, so a body that falls
// afterwards doesn't fail the mission.
void MissionModeScript::TestTarget(const Ref<StudentScript>& target) {
    if (TargetDead) return;
    if (!Facet<StudentMethods>(target).Alive()) {
        TargetDead = true;
        const Ref<WeaponScript> weapon = Facet<ZelvireMethods>(Zelvire).EquippedWeapon();
        // The weapon in her hand when the death is noticed counts as the murder weapon; with empty
        // hands the cause of death stands in.
        MurderWeaponID = weapon ? weapon->WeaponID : Facet<StudentFate>(target).DeathCause;
        // Poison, a push or drowning leaves no weapon to get rid of.
        if (MurderWeaponID == 0) WeaponDisposed = true;
        // A kill that spills nothing leaves nothing to clean, until a pool appears.
        if (NoBlood) CheckForBlood = true;
    }
    if (Facet<Behaviour>(target).GetNode().Position().y < kFellThrough) Fail(kTargetFell);
}

// Looks for the body in the incinerator, the chipper and the garden holes. Play calls this until a
// method is found, and that first find is final.
void MissionModeScript::TestDisposal(const Ref<StudentScript>& target) {
    const int id = Facet<StudentIdentity>(target).StudentID;
    int found = kNotDisposed;
    if (Incinerator->VictimList.Contains(id)) found = kIncinerated;
    int limbs = 0;
    // Each limb of this student adds 1, so a body put in by pieces counts as incinerated at 6 and
    // not at 5.
    for (const int limb : Incinerator->LimbList) limbs += limb == id;
    if (limbs >= kLimbsForBody) found = kIncinerated;
    if (WoodChipper->VictimList.Contains(id)) found = kChipped;
    for (int i = 1; i < GardenHoles.Size(); ++i) {
        if (GardenHoles[i]->VictimID == id) found = kBuried;
    }
    if (found == kNotDisposed) return;
    DisposalMethod = found;
    if (found == RequiredDisposalID)
        CorpseDisposed = true;
    else
        Fail(kWrongDisposal, true);
}

void MissionModeScript::TestWitnesses() {
    if (!NoWitnesses && !NoCorpses) return;
    bool murder = false, corpse = false;
    for (int id = 1; id < StudentManager->Students.Size(); ++id) {
        const Ref<StudentScript>& student = StudentManager->Students[id];
        if (!student) continue;
        murder |= Facet<StudentWitness>(student).WitnessedMurder;
        corpse |= Facet<StudentWitness>(student).WitnessedCorpse;
    }
    if (NoWitnesses && murder) Fail(kWitnessed, true);
    // A murder seen breaks NoCorpses as well, even if NoWitnesses isn't among the conditions.
    if (NoCorpses && (corpse || murder)) Fail(kCorpseFound, true);
}

// Blood counts as cleaned after more than a second without a pool, and only once CheckForBlood
// tells of a kill or a pool. A pool that appears after 0.8 seconds starts the wait again.
void MissionModeScript::TestBlood() {
    const int pools = Police->BloodParent->ChildCount();
    if (pools > 0) {
        // A new pool after the cleaning shuts the way out until it is cleaned too.
        if (BloodCleaned && !failed_this_frame_) {
            ExitPortal->SetActive(false);
            BloodCleaned = false;
        }
        CheckForBlood = true;
        BloodTimer = 0;
    } else if (CheckForBlood && !BloodCleaned) {
        BloodTimer += Time::Delta();
        if (BloodTimer > kBloodSettle) BloodCleaned = true;
    }
}

void MissionModeScript::TestWeaponDisposal() {
    if (Incinerator->EvidenceList.Contains(MurderWeaponID)) WeaponDisposed = true;
}

void MissionModeScript::TestTimeLimit() {
    if (!Facet<ZelvireScreen>(Zelvire).PauseScreen->Show) TimeRemaining = MoveTowards(TimeRemaining, 0, kFixedFrame);
    // Rounding up shows 299.4 seconds as 05:00 and keeps 00:00 for the moment the time is really
    // up. MoveTowards stops exactly at 0, so the comparison below can be exact.
    const int shown = static_cast<int>(std::ceil(TimeRemaining));
    TimeLabel->Text = fmt::format("{:02}:{:02}", shown / 60, shown % 60);
    if (TimeRemaining == 0) Fail(kTimeUp, true);
}

void MissionModeScript::TestEndsOfDay() {
    if (Clock->PresentTime > kClosingMinutes)
        Fail(kSchoolClosed);
    else if (Police->FadeOut)
        Fail(kPoliceArrived);
}

// A chase refills the prompt each frame and returns before Fired is asked, so she can't leave
// while it lasts.
void MissionModeScript::OfferExit() {
    PromptScript& prompt = *ExitPortalPrompt;
    if (Facet<ZelvireState>(Zelvire).Chased) {
        prompt.SetLabel(kPromptA, "     Cannot Exfiltrate!");
        prompt.Refill(kPromptA);
        return;
    }
    prompt.SetLabel(kPromptA, "     Exfiltrate");
    if (prompt.Fired(kPromptA)) LeaveSchool();
}

void MissionModeScript::LeaveSchool() {
    Node& camera = MainCamera().GetNode();
    Facet<ZelvireScreen>(Zelvire).OrbitCamera->SetEnabled(false);
    camera.SetPosition(kExitCamera);
    camera.SetRotation(Quat(1, 0, 0, 0));
    Node& her = Facet<Behaviour>(Zelvire).GetNode();
    her.SetEulerAngles({0, kExitYaw, 0});
    her.SetPosition(kExitStart);
    Facet<ZelvireRig>(Zelvire).CharacterAnimation->CrossFade(Facet<ZelvireAnims>(Zelvire).WalkAnim);
    Facet<ZelvireScreen>(Zelvire).HUD->GetNode().SetActive(false);
    Facet<ZelvireActions>(Zelvire).CanMove = false;
    AudioSource& music = *Jukebox->MissionMode;
    music.Loop = false;
    music.Play(StealthMusic[kExitTune]);
    Remark(DaroAccomplished, DaroAccomplishedText);
    if (HeartbeatCamera) HeartbeatCamera->SetActive(false);
    Boundary->SetEnabled(false);
    Timer = 0;
    Phase = kExitWalk;
}

void MissionModeScript::TestSuccess() {
    const bool done = TargetDead && CorpseDisposed && BloodCleaned && WeaponDisposed && DocumentsStolen;
    // The test on the portal keeps this to one announcement per opening, since the goals stay met
    // in the frames that follow.
    if (done && GameOverID == 0 && !ExitPortal->IsActiveSelf()) {
        NotificationManager->DisplayNotification(NotificationType::Complete);
        NotificationManager->DisplayNotification(NotificationType::Exfiltrate);
        Remark(DaroExfiltrate, DaroExfiltrateText);
        ExitPortal->SetActive(true);
    }
    // Said once, in the first frame where the target is dead with body, blood or weapon still to
    // deal with. The documents play no part.
    if (!DaroRemark && TargetDead && !(CorpseDisposed && BloodCleaned && WeaponDisposed)) {
        DaroRemark = true;
        Remark(DaroObjective, DaroObjectiveText);
    }
}

// She covers one unit a second while the camera sinks by 0.2, from 2.25 to about 1.25 when the
// five seconds are over.
void MissionModeScript::ExitWalk() {
    Timer += Time::Delta();
    Node& camera = MainCamera().GetNode();
    camera.SetPosition(camera.Position() - kUp * (0.2f * Time::Delta()));
    Node& her = Facet<Behaviour>(Zelvire).GetNode();
    her.SetPosition(her.Position() - kForward * Time::Delta());
    // Her own script poses her idle while she can't move.
    Facet<ZelvireRig>(Zelvire).CharacterAnimation->CrossFade(Facet<ZelvireAnims>(Zelvire).WalkAnim);
    if (Timer <= 5) return;
    Success();
    Timer = 0;
    Phase = kResult;
}

}  // namespace zv
