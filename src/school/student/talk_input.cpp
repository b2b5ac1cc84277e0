// The student's side of her prompt on it: the talk button, with all its other uses, and the attack button.

#include "crime/bodies/ragdoll_script.h"
#include "crime/disposal/fountain_script.h"
#include "crime/police/police_script.h"
#include "engine/animation/animation.h"
#include "engine/navigation/mover.h"
#include "engine/navigation/obstacles.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/image_effects.h"
#include "engine/render/particle_system.h"
#include "engine/scripting.h"
#include "engine/ui/widget.h"
#include "home/phone/pause_screen_script.h"
#include "home/profiles/student_daro_menu_script.h"
#include "modes/pose/pose_mode_script.h"
#include "player/camera/shoulder_camera_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_menu_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/egg_powers.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_anims.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_eggs.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_screen.h"
#include "player/zelvire/zelvire_state.h"
#include "school/doors/door_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/reactions.h"
#include "school/student/student_script.h"
#include "school/time/clock_script.h"
#include "social/clubs/club_manager_script.h"
#include "social/subtitles/subtitle_type.h"
#include "social/talk/dialogue_wheel_script.h"
#include "state/globals/club_globals.h"
#include "state/globals/player_globals.h"

namespace zv {
namespace {

constexpr float kRebukeTime = 5;
constexpr float kFeedingTime = 3;

// A leader still walking to the club, or without the armband showing, counts as an ordinary
// student.
bool IsLeadingClub(const StudentScript& student) {
    return !student.Pathfinding->CanMove && student.CurrentAction() == StudentActionType::ClubAction &&
           student.Armband->IsActive();
}

// The student is brought to rest before Pose opens the window, so it is already still when its
// settings are shown.
void BeginPosing(StudentScript& student) {
    student.MyController->SetEnabled(false);
    student.StopMover();
    student.Stop = true;
    student.Pose();
}

void SuccumbToPsychokinesis(StudentScript& student) {
    // Her hands have to be free first, because the body is put into them below.
    Facet<ZelvireMethods>(student.Zelvire).EmptyHands();
    // Has to come before the body is used, as Ragdoll is dereferenced a few lines down.
    student.BecomeRagdoll();
    student.DeathType = DeathType::EasterEgg;
    ZelvireScript& zelvire = *student.Zelvire;
    RagdollScript& body = *student.Ragdoll;
    // The joint holds the first rigidbody in the list, so the rest of the body hangs from that
    // one.
    Facet<ZelvireRig>(zelvire).RagdollPK->Connect(*body.AllRigidbodies[0]);
    Facet<ZelvireHands>(zelvire).Ragdoll = &body.GetNode();
    Facet<ZelvireScreen>(zelvire).PromptBar->Open({.B = "Back"});
    powers::ShowSansEyes(zelvire, true);
    Facet<ZelvireEggs>(zelvire).PK = true;
    Facet<ZelvireActions>(zelvire).CanMove = false;
}

void AwaitOrders(StudentScript& slave) {
    // Stored before the picker opens, so the slave these orders concern is already known while she
    // chooses a target.
    Facet<ZelvireHands>(slave.Zelvire).TargetStudent = slave;
    StudentDaroMenuScript& picker = *Facet<ZelvireScreen>(slave.Zelvire).PauseScreen->StudentDaroMenu;
    picker.Targeting = true;
    picker.OpenPicker();
}

void TakeLeave(StudentScript& student) {
    student.Say(SubtitleType::StudentFarewell, 0, 3);
    // The leading spaces belong to the label: BeginConversation compares the whole text, spaces
    // included, to recognise feeding.
    student.Prompt->SetLabel(kPromptA, "     Talk");
    student.StopFollowing();
    ReturnToDay(student);
}

// Common ending for a push and a drowning. It locks both sides: she can't move and counts as
// attacking, and the student drops its routine. Callers set their own flags first.
void BeSeized(StudentScript& student, std::string_view clip) {
    Facet<ZelvireHands>(student.Zelvire).TargetStudent = student;
    Facet<ZelvireActions>(student.Zelvire).Attacking = true;
    Facet<ZelvireActions>(student.Zelvire).CanMove = false;
    student.Distracted = true;
    student.Routine = false;
    // Keeps the clip running even while the student is off screen.
    student.CharacterAnimation->AlwaysAnimate = true;
    student.CharacterAnimation->CrossFade(clip);
}

void BePushed(StudentScript& student) {
    student.Say(SubtitleType::NoteReaction, 5, 3);
    student.Prompt->SetLabel(kPromptA, "     Talk");
    Facet<ZelvireState>(student.Zelvire).RoofPush = student.Pushed = true;
    BeSeized(student, student.PushedAnim);
}

void BeDrowned(StudentScript& student) {
    StudentManagerScript& manager = *student.StudentManager;
    ZelvireScript& zelvire = *student.Zelvire;
    if (!student.Male) manager.FemaleVomitDoor->Prompt->SetEnabled(true);
    // Empties her hands before the two-person animation begins.
    Facet<ZelvireMethods>(zelvire).EmptyHands();
    student.Prompt->Withdraw();
    manager.Fountain->Drowning = true;
    student.Police->DrownedStudentName = student.Name;
    student.Police->DrownScene = true;
    student.MyController->SetEnabled(false);
    student.VomitEmitter->Stop();
    // Clearing Drownable stops the talk button from starting the drowning a second time.
    student.Vomiting = student.Drownable = false;
    student.Say(SubtitleType::DrownReaction, 0, 3);
    Facet<ZelvireState>(zelvire).Drown = student.Drowned = true;
    // The two clips are halves of one scene, A for her and B for the student, so they have to be
    // changed together.
    Facet<ZelvireAnims>(zelvire).DrownAnim = "f02_fountainDrownA_00";
    student.DrownAnim = "f02_fountainDrownB_00";
    BeSeized(student, student.DrownAnim);
}

// True means a refusal has been spoken and no conversation may start. Class time is tested first,
// so it gives the answer even for a student who holds a warning against her.
bool Refuses(StudentScript& student) {
    if (student.Clock->IsClassTime()) {
        student.Say(SubtitleType::ClassApology, 0, 3);
    } else if (student.InEvent || !student.CanTalk || student.GoAway || student.Meeting || student.Wet ||
               student.TurnOffRadio) {
        student.Say(SubtitleType::EventApology, 1, 3);
    } else if (student.Warned) {
        student.Say(SubtitleType::GrudgeRefusal, 0, 3);
    } else {
        return false;
    }
    return true;
}

bool RecoilsFromBlood(StudentScript& student) {
    if (!Facet<ZelvireMethods>(student.Zelvire).IsVisiblyBloody()) return false;
    student.WitnessedBlood = true;
    // A student that is already a witness doesn't take fright again, so the talk goes on, though
    // the blood has been noted.
    if (student.Witness) return false;
    // BecomeAlarmed judges her only when this flag is set, so it has to be true before the alarm
    // is raised.
    student.ZelvireVisible = true;
    AlarmAtOnce(student, AlarmCause::Blood);
    return true;
}

// Gives the interaction that replaces the greeting, or nothing if she is welcome. A club leader's
// own grudge turns into ClubUnwelcome instead of PersonalGrudge.
std::optional<StudentInteractionType> RebukeFor(const StudentScript& student) {
    using enum StudentInteractionType;
    if (!IsLeadingClub(student)) return student.Grudge ? std::optional(PersonalGrudge) : std::nullopt;
    if (student.Grudge) return ClubUnwelcome;
    // Brings ClubGrudge up to date for this club; it is a single field on the manager, so it has
    // to be refreshed before it is read below.
    student.ClubManager->CheckGrudge(student.Club);
    if (ClubGlobals::GetClubKicked(student.Club)) return ClubUnwelcome;
    // A club that holds a grudge throws her out.
    if (ClubGlobals::Club == student.Club && student.ClubManager->ClubGrudge) return ClubKick;
    return std::nullopt;
}

void Greet(StudentScript& student) {
    DialogueWheelScript& wheel = *student.DialogueWheel;
    if (IsLeadingClub(student)) {
        // The club's enum value is used as the line number, so each club has its own greeting.
        student.Say(SubtitleType::ClubGreeting, static_cast<int>(student.Club), 4);
        wheel.ClubLeader = true;
    } else {
        student.Say(SubtitleType::Greeting, 0, 3);
    }
    // Hearts appear for a boy at a total above 0, but for a girl above 4.
    if (PlayerGlobals::Charisma + PlayerGlobals::CharismaBonus > (student.Male ? 0 : 4)) {
        student.Hearts->EmissionRate = static_cast<float>(PlayerGlobals::Charisma);
        student.Hearts->EmissionEnabled = true;
        student.Hearts->Play();
    }
    student.StudentManager->DisablePrompts();
    wheel.HideShadows();
    wheel.Show = true;
    // Zero here, where a rebuke or a feeding sets a running time, because the wheel now waits for
    // her choice.
    student.TalkTimer = 0;
}

}  // namespace

// Puts the screen and both parties into talking mode. It clears her vision mode and stops her
// moving, so whatever ends the talk has to give her movement back.
void SettleInToTalk(StudentScript& student) {
    ZelvireScript& zelvire = *student.Zelvire;
    student.ShoulderCamera->OverShoulder = true;
    Facet<ZelvireScreen>(zelvire).WeaponMenu->Show = Facet<ZelvireScreen>(zelvire).WeaponMenu->KeyboardShow = false;
    Facet<ZelvireScreen>(zelvire).Obscurance->SetEnabled(false);
    Facet<ZelvireState>(zelvire).ZelvireVision = Facet<ZelvireActions>(zelvire).CanMove = false;
    Facet<ZelvireActions>(zelvire).Talking = student.Talking = true;
}

namespace {

void BeginConversation(StudentScript& student) {
    ZelvireScript& zelvire = *student.Zelvire;
    Facet<ZelvireHands>(zelvire).TargetStudent = student;
    if (const auto rebuke = RebukeFor(student)) {
        student.Interaction = *rebuke;
        student.TalkTimer = kRebukeTime;
        // The next press then meets the grudge refusal in Refuses instead of a second rebuke,
        // unless the student is leading its club.
        student.Warned = true;
    } else if (student.Prompt->LabelText(kPromptA) == "     Feed") {
        student.Interaction = StudentInteractionType::Feeding;
        student.TalkTimer = kFeedingTime;
    } else {
        Greet(student);
    }

    SettleInToTalk(student);
    student.StopMover();
    student.Obstacle->SetEnabled(true);
    // An investigation still under way would compete with the talk for the student's attention, so
    // it is given up here.
    DropInvestigation(student);
    student.Reacted = student.Routine = false;
    student.ReadPhase = 0;
    if (!student.Male) student.SmartPhone->SetActive(false);
}

// One button has many uses, and the first that fits wins. The special states come before Refuses,
// so a follower can be dismissed or a pushable student pushed even during class time.
void AnswerTalkButton(StudentScript& student) {
    HideAll({student.OccultBook, student.Pen});
    student.SpeechLines->Stop();
    if (student.StudentManager->Pose) {
        BeginPosing(student);
    } else if (student.BadTime) {
        SuccumbToPsychokinesis(student);
    } else if (student.Slave) {
        AwaitOrders(student);
    } else if (student.Following) {
        TakeLeave(student);
    } else if (student.Pushable) {
        BePushed(student);
    } else if (student.Drownable) {
        BeDrowned(student);
    } else if (!Refuses(student) && !RecoilsFromBlood(student)) {
        // Reached when neither check stopped her. Both speak or raise an alarm as they test, and a
        // refusal means the blood isn't looked at.
        BeginConversation(student);
    }
}

void AnswerAttackButton(StudentScript& student) {
    ZelvireScript& zelvire = *student.Zelvire;
    if (Facet<ZelvireState>(zelvire).NearRavoza || Facet<ZelvireActions>(zelvire).Attacking ||
        Facet<ZelvireMotion>(zelvire).Stance.Current() == StanceType::Crouching ||
        !Facet<ZelvireMethods>(zelvire).Armed())
        return;
    // Has to be set before AttackReaction, so that the change is in force when the attack begins.
    if (Facet<ZelvireMethods>(zelvire).EquippedWeapon()->Flaming) Facet<ZelvireState>(zelvire).SanityBased = false;
    student.AttackReaction();
}

}  // namespace

void StudentScript::UpdateTalkInput() {
    if (StudentID == kRavozaID) return;
    // Lets a warned club leader be spoken to again, so that RebukeFor and not Refuses decides the
    // answer.
    if (Warned && IsLeadingClub(*this)) Warned = false;
    // Comes before Fired is read, so it applies to this step's press. A slave and a student with
    // BadTime are left out, which leaves their uses of the button open while she is armed.
    if ((Alarm > 0 || AlarmTimer > 0 || Facet<ZelvireMethods>(Zelvire).Armed()) && !Slave && !BadTime)
        Prompt->Refill(kPromptA);
    if (Prompt->Fired(kPromptA)) AnswerTalkButton(*this);
    if (Prompt->Fired(kPromptX)) AnswerAttackButton(*this);
}

void StudentScript::Pose() {
    PoseModeScript& window = *StudentManager->PoseMode;
    window.Panel->SetEnabled(true);
    // The window needs its student before UpdateLabels runs.
    window.Student = *this;
    window.UpdateLabels();
    window.Show = true;
    Facet<ZelvireScreen>(Zelvire).PromptBar->Open(
        {.A = "Confirm", .B = "Back", .UpDown = "Change", .LeftRight = "Increase/Decrease"});
    // Returns her to idling, since she is about to be held in place and would otherwise keep her
    // last movement clip.
    Facet<ZelvireRig>(Zelvire).CharacterAnimation->CrossFade(Facet<ZelvireAnims>(Zelvire).IdleAnim);
    Facet<ZelvireActions>(Zelvire).CanMove = false;
}

}  // namespace zv
