/*
 * Runs one step of a student and supplies the small helpers on which its other behaviour rests.
 * Step sends a stopped student to StandStill and any other to Live, which updates routine, sight
 * and input before picking the reaction that fits the student's state. The helpers pass requests
 * on to the animation, mover, subtitles and outlines, and keep paired values together, such as the
 * destination with the mover's target.
 */
#include "school/student/student_script.h"

#include "crime/police/police_script.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/mover.h"
#include "engine/physics/character_controller.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/camera/outline_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_eggs.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_state.h"
#include "school/looks/cosmetic_script.h"
#include "school/manager/student_manager_script.h"
#include "school/time/reputation_script.h"
#include "social/subtitles/subtitle_script.h"
#include "social/subtitles/task_givers.h"

namespace zv {
namespace {

constexpr float kGiantScale = 10;
constexpr float kSettleRate = 5;
// The square of 0.001: a gap no longer than that counts as arrived, and comparing squares spares a
// square root.
constexpr float kSettledDistanceSquared = 0.000001f;
constexpr float kKickShoutTime = 1;
constexpr int kGirlsFaceSlot = 2;

// The order counts: distance first, then the updates that run in any state, then the reactions. A
// flag that an early update sets is therefore acted on in the same step.
void Live(StudentScript& student) {
    student.DistanceToPlayer = Distance(student.Position(), Facet<ZelvireMethods>(student.Zelvire).Position());
    if (student.AffectedByEbola(student.DistanceToPlayer) && student.Alive()) {
        Instantiate(*Facet<ZelvireEggs>(student.Zelvire).EbolaEffect, student.Position() + kUp);
        student.SpawnAlarmDisc();
        student.BecomeRagdoll();
        // Written after BecomeRagdoll, so this cause stands whatever that call leaves in the
        // field.
        student.DeathType = DeathType::EasterEgg;
    }

    student.UpdateRoutine();
    student.UpdateVision();
    student.UpdateDetectionMarker();
    student.UpdateTalkInput();

    // At most one of these branches runs, and the earlier flag wins: a student who is alarmed and
    // also dying gets only UpdateDying.
    if (student.Dying) {
        student.UpdateDying();
    } else if (student.Pushed) {
        student.UpdatePushed();
    } else if (student.Drowned) {
        student.UpdateDrowned();
    } else if (student.WitnessedMurder) {
        student.UpdateWitnessedMurder();
    } else if (student.Alarmed) {
        student.UpdateAlarmed();
    }

    // A chain of its own, so a burning student can also run one of the reactions above.
    if (student.Burning) {
        student.UpdateBurning();
    } else if (student.Splashed) {
        student.UpdateSplashed();
    }
    // Dying is read afresh, so a death that began in the updates above already counts here.
    if (!student.Dying) student.UpdateTurningOffRadio();
    student.UpdateVomiting();
    student.UpdateConfessing();
    student.UpdateMisc();
}

// Keeps the club's activity clip playing. Martial artists go on to the kick, whose clip time
// decides when they shout.
void TakePartInActivity(StudentScript& student) {
    student.CharacterAnimation->CrossFade(student.ActivityAnim);
    if (student.Club != ClubType::MartialArts) return;
    ClipState& kick = (*student.CharacterAnimation)[student.Male ? "kick_24" : "f02_kick_23"];
    // The exchange sets PlayingAudio and returns its old value, so the shout starts once, on the
    // first step past one second. Before that the && stops early and leaves the flag alone.
    if (kick.Time > kKickShoutTime && !std::exchange(student.PlayingAudio, true)) {
        student.MyAudio->Play(
            AudioClip::Named(fmt::format("kiai_{}_{}", student.Male ? "boy" : "girl", Random::Range(1, 3))));
    }
    // Rewinding the clip here makes the kick repeat, and clearing the flag lets the next kick
    // shout.
    if (kick.Finished()) {
        kick.Time = 0;
        student.PlayingAudio = false;
    }
}

// Pose mode comes before a club activity, and that before turning to face her. In pose mode
// nothing else happens, even if the prompt has not been emptied.
void StandStill(StudentScript& student) {
    if (student.StudentManager->Pose) {
        if (student.Prompt->IsEmptied()) student.Pose();
    } else if (student.ClubActivity) {
        // The activity stops once the darkness is fully opaque.
        if (student.Police->Darkness->Alpha() < 1) TakePartInActivity(student);
    } else if (!Facet<ZelvireActions>(student.Zelvire).Talking && Facet<ZelvireState>(student.Zelvire).Noticed) {
        student.TurnTo(Facet<ZelvireRig>(student.Zelvire).Hips->Position());
    }
}

// Picks between two lines by RivalPrefix, and throws on an unknown prefix so that a mistyped one
// shows up at once.
SubtitleType ByRivalry(const StudentScript& student, SubtitleType anyone, SubtitleType rival) {
    if (student.RivalPrefix.empty()) return anyone;
    if (student.RivalPrefix == "Rival ") return rival;
    throw Error("\"{}\" case not implemented.", student.RivalPrefix);
}

}  // namespace

void StudentScript::Step() {
    if (Stop) {
        StandStill(*this);
    } else {
        Live(*this);
    }
    // Stands outside the branches above, so a stopped student also eases to its giant size.
    if (AoT) GetNode().EaseLocalScale(Vec3(kGiantScale), 1);
    // Pose mode takes the label first, even when BadTime is set too.
    if (StudentManager->Pose) {
        Prompt->SetLabel(kPromptA, "     Pose");
    } else if (BadTime) {
        Prompt->SetLabel(kPromptA, "     Psychokinesis");
    }
}

Vec3 StudentScript::Position() const {
    return GetNode().Position();
}

std::string StudentScript::ClipFor(std::string_view name) const {
    return fmt::format("{}{}", Male ? "" : "f02_", name);
}

// CrossFade returns the state of the clip, so a caller can repeat this every step and move on when
// it gives true.
bool StudentScript::PlayThrough(std::string_view clip) {
    return CharacterAnimation->CrossFade(clip).Finished();
}

void StudentScript::Stride(std::string_view clip) {
    CharacterAnimation->Stride(clip, Pathfinding->Speed);
}

void StudentScript::Say(SubtitleType type, int line, float seconds) {
    Subtitle->UpdateLabel(type, line, seconds, Male);
}

void StudentScript::HeadFor(Ref<Node> spot) {
    CurrentDestination = spot;
    Pathfinding->Target = spot;
}

// Phase must be a valid index of Destinations, so call this only once the destinations are filled.
void StudentScript::HeadForBlock() {
    HeadFor(Destinations[Phase]);
}

void StudentScript::StartMover() {
    Pathfinding->SetOn(true);
}

// The speed is set before the mover goes on, so it does not start at the old one.
void StudentScript::StartMover(float speed) {
    Pathfinding->Speed = speed;
    StartMover();
}

void StudentScript::StopMover() {
    Pathfinding->SetOn(false);
}

// Each call covers a share of the remaining gap, so the figure slows as it nears the point. With a
// Delta of 0.02 at scale 1, a gap of 2 gives a move of 2 * 0.02 * 5 = 0.2. Dividing by the scale
// means that a Delta of 0.04 at scale 2 gives the same 0.2. The early return at scale 0 also
// prevents a division by zero.
void StudentScript::MoveTowardsTarget(const Vec3& target) {
    if (Time::Scale() == 0 || !MyController->IsEnabled()) return;
    const Vec3 gap = target - Position();
    if (SquaredLength(gap) > kSettledDistanceSquared)
        MyController->Move(gap * Time::Delta() * kSettleRate / Time::Scale());
}

// Eases towards the spot and its rotation, so it must be called on each step until the figure has
// settled.
void StudentScript::SettleAt(const Node& spot) {
    GetNode().EaseRotation(spot.Rotation());
    MoveTowardsTarget(spot.Position());
}

void StudentScript::TurnTo(const Vec3& point) {
    GetNode().EaseToFace(point);
}

void StudentScript::StopFollowing() {
    // The exchange clears Following and returns its old value, so repeated calls lower the count
    // of followers only once.
    if (!std::exchange(Following, false)) return;
    Hearts->EmissionEnabled = false;
    --Facet<ZelvireMotion>(Zelvire).Followers;
}

void StudentScript::SetOutlineColor(const Color& color) {
    for (const Ref<OutlineScript>& outline : Outlines) outline->color = color;
}

void StudentScript::ShowOutlines(bool shown) {
    for (const Ref<OutlineScript>& outline : Outlines) outline->SetEnabled(shown);
}

void StudentScript::SetBlush(float amount) {
    // A boy's face material is found through his FaceID, while a girl's is in a fixed slot.
    MyRenderer->GetMaterial(Male ? Cosmetic->FaceID : kGirlsFaceSlot).BlendAmount = amount;
}

// Both sums must change by the same amount, or the student's own share would no longer match what
// it added to the meter.
void StudentScript::ChangeReputation(float amount) {
    Reputation->PendingRep += amount;
    PendingRep += amount;
}

SubtitleType StudentScript::LostPhoneSubtitleType() const {
    return ByRivalry(*this, SubtitleType::LostPhone, SubtitleType::RivalLostPhone);
}

SubtitleType StudentScript::PickpocketSubtitleType() const {
    return ByRivalry(*this, SubtitleType::PickpocketReaction, SubtitleType::RivalPickpocketReaction);
}

SubtitleType StudentScript::SplashSubtitleType() const {
    return ByRivalry(*this, SubtitleType::SplashReaction, SubtitleType::RivalSplashReaction);
}

SubtitleType StudentScript::TaskLineResponseType() const {
    // A null giver means that the student has no task line, which ends in the throw below.
    if (const TaskGiver* giver = FindTaskGiver(StudentID)) return giver->Line;
    throw Error("\"{}\" case not implemented.", StudentID);
}

// Must name the same clubs as ClubDaroResponseType, which throws for others; ask this first.
bool StudentScript::HasClubIntroduction() const {
    return Club == ClubType::Occult || Club == ClubType::MartialArts;
}

SubtitleType StudentScript::ClubDaroResponseType() const {
    if (Club == ClubType::Occult) return SubtitleType::ClubOccultDaro;
    if (Club == ClubType::MartialArts) return SubtitleType::ClubMartialArtsDaro;
    throw Error("\"{}\" case not implemented.", EnumName(Club));
}

void HideAll(std::initializer_list<Ref<Node>> props) {
    for (const Ref<Node>& prop : props) {
        // An empty reference has no node to switch off, so it is passed over.
        if (prop) prop->SetActive(false);
    }
}

}  // namespace zv
