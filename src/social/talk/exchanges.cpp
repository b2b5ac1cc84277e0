/*
 * Holds the student's side of each conversation as a table that pairs an interaction with a
 * function that gives the reply and one that settles what follows. ExchangeOf finds the row for an
 * interaction. What was agreed travels from the first function to the second in the talk's Follow
 * and Refuse flags, in the student's own fields, or in the task and club phases. The second
 * function either ends the conversation through the dialogue wheel, moves on to another line, or
 * leaves the student idle while a window, the wheel or the end of the day takes over.
 */
#include "social/talk/exchanges.h"

#include "crime/police/police_script.h"
#include "engine/animation/animation.h"
#include "engine/navigation/mover.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/charms.h"
#include "player/items/pick_up_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_school.h"
#include "school/lockers/changing_booth_script.h"
#include "school/love/love_manager_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_clips.h"
#include "school/student/student_day.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"
#include "school/student/student_school.h"
#include "school/student/student_senses.h"
#include "school/student/student_talk.h"
#include "school/student/student_witness.h"
#include "school/time/clock_script.h"
#include "school/time/reputation_script.h"
#include "social/clubs/club_manager_script.h"
#include "social/clubs/club_window_script.h"
#include "social/notifications/notification_manager_script.h"
#include "social/subtitles/subtitle_script.h"
#include "social/talk/club_phases.h"
#include "social/talk/dialogue_wheel_script.h"
#include "social/talk/talking_script.h"
#include "social/tasks/task_manager_script.h"
#include "social/tasks/task_rules.h"
#include "social/tasks/task_window_script.h"
#include "state/globals/club_globals.h"
#include "state/globals/dating_globals.h"
#include "state/globals/player_globals.h"
#include "state/globals/scheme_globals.h"
#include "state/globals/student_globals.h"
#include "state/globals/task_globals.h"

namespace zv {
namespace {

using Line = SubtitleType;

// Used with both signs: a reputation is high above it, low below its negative, and middling at
// either limit or between them.
constexpr float kWellKnown = 33.33333f;
constexpr int kGossipTopic = 15;
constexpr int kFullCharisma = 5;
/// For a line that stays until the exchange takes it away.
constexpr float kLong = 99;
constexpr float kLastHourForErrands = 8;
// Hours are decimal, so this is 22.5 minutes past one.
constexpr float kLunchErrandsEnd = 13.375f;
constexpr Color kForgivenOutline{0, 1, 0, 1};

// The clip is also recorded as the current one, and it restarts even if it was already playing.
void Gesture(StudentScript& student, const std::string& clip) {
    Facet<StudentClips>(student).CurrentAnim = clip;
    Facet<StudentBody>(student).CharacterAnimation->Restart(clip);
}

// The seconds are for the subtitle alone; the talk timer isn't touched here, whereas Speak sets
// it.
void Reply(StudentScript& student, const std::string& gesture, Line line, float seconds, int variant = 0) {
    Gesture(student, gesture);
    Facet<StudentMethods>(student).Say(line, variant, seconds);
}

/// The exchange lasts as long as the voice.
void Speak(StudentScript& student, Line line, int variant) {
    Facet<StudentMethods>(student).Say(line, variant, kLong);
    // Read after Say, so that the length asked for is that of the line just begun.
    Facet<StudentTalk>(student).TalkTimer = Facet<StudentSchool>(student).Subtitle->CurrentClipLength();
}

// The wheel's End works on her target student and clears it, but the talk keeps its own student,
// so callers can go on using that student afterwards.
void End(TalkingScript& talk) {
    Facet<StudentSchool>(talk.S).DialogueWheel->End();
}

bool Wears(int charm) {
    return PlayerGlobals::CharmEquipped == charm;
}

bool IsSociable() {
    return PlayerGlobals::SocialBonus > 0;
}

// Boys need charisma above the given bound, and anyone is charmed at exactly 5. With charisma 1 a
// boy is charmed by a compliment, whose bound is 0, but not by gossip, whose bound is 1; a girl is
// charmed by neither.
bool IsCharmed(const StudentScript& student, int boys_above) {
    return (Facet<StudentIdentity>(student).Male && PlayerGlobals::Charisma > boys_above) ||
           PlayerGlobals::Charisma == kFullCharisma;
}

// Everyday talk.

void Forgive(TalkingScript& talk) {
    StudentScript& student = *talk.S;
    // The charm and the social bonus each count as one, so the recovery is 5, 7.5 or 10.
    Facet<StudentTalk>(student).RepRecovery = 5 + 2.5f * static_cast<float>(Wears(kApologyCharm) + IsSociable());
    Facet<StudentMethods>(student).ChangeReputation(Facet<StudentTalk>(student).RepRecovery);
    Facet<StudentMethods>(student).SetOutlineColor(kForgivenOutline);
    Facet<StudentTalk>(student).Forgave = true;

    using enum StudentWitnessType;
    const StudentWitnessType seen = Facet<StudentWitness>(student).Witnessed;
    const bool madness =
        seen == BloodAndInsanity || seen == Insanity || seen == WeaponAndBloodAndInsanity || seen == WeaponAndInsanity;
    // An accident has its own line, which stays for 5 seconds; the other two stay for 3.
    if (seen == Accident) return Reply(student, Facet<StudentClips>(student).Nod2Anim, Line::ForgivingAccident, 5);
    Reply(student, Facet<StudentClips>(student).Nod2Anim, madness ? Line::ForgivingInsanity : Line::Forgiving, 3);
}

void LookTheOtherWay(TalkingScript& talk) {
    Facet<StudentSenses>(talk.S).IgnoreTimer = 5;
    End(talk);
}

void TakeCompliment(TalkingScript& talk) {
    StudentScript& student = *talk.S;
    const float reputation = PlayerGlobals::Reputation;
    Facet<StudentMethods>(student).Say(reputation < -kWellKnown  ? Line::StudentLowCompliment
                                       : reputation > kWellKnown ? Line::StudentHighCompliment
                                                                 : Line::StudentMidCompliment,
                                       0, 3);
    // The look down is blended in directly and isn't recorded as the current clip, as Gesture
    // would do.
    Facet<StudentBody>(student).CharacterAnimation->CrossFade(Facet<StudentClips>(student).LookDownAnim);
    // Each of the three conditions is worth one point. With the 1 added below, a compliment
    // changes reputation by 1 to 4.
    Facet<StudentTalk>(student).RepBonus =
        static_cast<float>(Wears(kComplimentCharm) + IsCharmed(student, 0) + IsSociable());
    Facet<StudentMethods>(student).ChangeReputation(Facet<StudentTalk>(student).RepBonus + 1);
    Facet<StudentTalk>(student).Complimented = true;
}

void HearGossip(TalkingScript& talk) {
    StudentScript& student = *talk.S;
    Reply(student, Facet<StudentClips>(student).GossipAnim, Line::StudentGossip, 3);
    // Each condition that holds adds to the bonus. The victim loses the bonus and one more, so
    // with the gossip charm and a friendly listener alone the bonus is 2 and the loss is 3.
    const int bonus = (Facet<StudentSchool>(student).Reputation->Reputation > kWellKnown) + Wears(kGossipCharm) +
                      SchemeGlobals::DarkSecret.Get() +
                      PlayerGlobals::GetStudentFriend(Facet<StudentIdentity>(student).StudentID) +
                      IsCharmed(student, 1) + IsSociable();
    const int victim = Facet<StudentSchool>(student).DialogueWheel->Victim;
    Facet<StudentTalk>(student).GossipBonus = static_cast<float>(bonus);
    StudentGlobals::SetStudentReputation(victim, StudentGlobals::GetStudentReputation(victim) - bonus - 1);
    // This change is the same whatever the bonus; only the victim's loss grows with it.
    Facet<StudentMethods>(student).ChangeReputation(-2);
    Facet<StudentTalk>(student).Gossiped = true;
    Facet<ZelvireSchool>(Facet<StudentSchool>(student).Zelvire)
        .NotificationManager->LearnOpinion(kGossipTopic, Facet<StudentIdentity>(student).StudentID);
}

void SayGoodbye(TalkingScript& talk) {
    Facet<StudentMethods>(talk.S).Say(Line::StudentFarewell, 0, 2);
}

void VoiceGrudge(TalkingScript& talk) {
    StudentScript& student = *talk.S;
    if (Facet<StudentIdentity>(student).Persona == PersonaType::Evil)
        return Reply(student, Facet<StudentClips>(student).EvilAnim, Line::EvilGrudge, 5);
    if (Facet<StudentIdentity>(student).Persona == PersonaType::Coward)
        return Reply(student, Facet<StudentClips>(student).CowardAnim, Line::CowardGrudge, 5);
    Facet<StudentBody>(student).CharacterAnimation->CrossFade(Facet<StudentClips>(student).GrudgeAnim);
    // The sex picks the recording, 1 for a boy and 0 for a girl, and the line lasts as long as
    // that recording, where the two personas above have fixed times.
    Speak(student, Line::GrudgeWarning, Facet<StudentIdentity>(student).Male);
}

void BeOfferedFood(TalkingScript& talk) {
    StudentScript& student = *talk.S;
    // The flag is only read here. Eat sets it afterwards, which lets Eat tell a first helping from
    // a refused one.
    if (Facet<StudentTalk>(student).Fed)
        return Reply(student, Facet<StudentClips>(student).GossipAnim, Line::RejectFood, 3);
    Reply(student, Facet<StudentClips>(student).Nod2Anim, Line::AcceptFood, 3);
    Facet<StudentTalk>(student).RepBonus = static_cast<float>(Wears(kComplimentCharm) + IsCharmed(student, 0));
    // The bonus is 0 to 2, so accepted food changes reputation by 5 to 7. The social bonus has no
    // part in it.
    Facet<StudentMethods>(student).ChangeReputation(Facet<StudentTalk>(student).RepBonus + 5);
}

void Eat(TalkingScript& talk) {
    StudentScript& student = *talk.S;
    // A student who refused arrives with the flag already set, so the plate loses nothing;
    // otherwise this marks the student as fed and takes one piece.
    if (!std::exchange(Facet<StudentTalk>(student).Fed, true)) {
        PickUpScript& plate = *Facet<ZelvireHands>(Facet<StudentSchool>(student).Zelvire).PickUp;
        // The count is used as the index before it drops: with 3 left, piece 3 is hidden and 2
        // remain.
        plate.FoodPieces[plate.Food--]->SetActive(false);
    }
    End(talk);
    Facet<StudentSchool>(student).StudentManager->UpdateStudents();
}

// Favours.

bool IsTimeForErrands(const StudentScript& student) {
    const float hour = Facet<StudentSchool>(student).Clock->HourTime;
    // The limits themselves count as free time, so a request at exactly 8 or at 13.375 is still
    // accepted.
    return hour <= kLastHourForErrands || hour >= kCleaningHour || (hour >= kLunchHour && hour <= kLunchErrandsEnd);
}

/// Once agreed, a distraction goes ahead only if there is still time, the edges of the breaks not included.
bool IsTimeToDistract(const StudentScript& student) {
    const float hour = Facet<StudentSchool>(student).Clock->HourTime;
    // A request accepted at exactly 8 passes the check above but fails this one, so the
    // distraction doesn't start.
    return hour < kLastHourForErrands || hour > kCleaningHour || (hour > kLunchHour && hour < kLunchErrandsEnd);
}

/// Says so if it hasn't.
bool HasTime(StudentScript& student) {
    // On false the refusal has already been spoken, so callers return without a line of their own.
    if (IsTimeForErrands(student)) return true;
    Reply(student, Facet<StudentClips>(student).GossipAnim, Line::StudentStay, 5);
    return false;
}

void BeAskedToFollow(TalkingScript& talk) {
    // Written on both outcomes, so an earlier agreement can't carry over into this one.
    talk.Follow = HasTime(*talk.S);
    if (talk.Follow) Reply(*talk.S, Facet<StudentClips>(talk.S).Nod1Anim, Line::StudentFollow, 2);
}

void FollowIfAgreed(TalkingScript& talk) {
    // Ending comes first because the wheel's End may send the student back to their block, which
    // would replace the target set below.
    End(talk);
    // Reads the agreement and clears it in one step, so it is used only once.
    if (!std::exchange(talk.Follow, false)) return;
    StudentScript& student = *talk.S;
    Facet<StudentBody>(student).Pathfinding->Target = Facet<Behaviour>(Facet<StudentSchool>(student).Zelvire).GetNode();
    Facet<StudentBody>(student).Prompt->SetLabel(kPromptA, "     Stop");
    // This one student is also made known to the love manager as the follower, and the look-at
    // target is moved to the student's default target.
    if (Facet<StudentIdentity>(student).StudentID == kVivedaID) {
        Facet<StudentSchool>(student).StudentManager->FollowerLookAtTarget->SetPosition(
            Facet<StudentBody>(student).DefaultTarget->Position());
        Facet<StudentSchool>(student).StudentManager->LoveManager->Follower = student;
    }
    Facet<ZelvireHands>(Facet<StudentSchool>(student).Zelvire).Follower = student;
    // The count goes up along with the Follower reference, so whatever stops the following has
    // both to undo.
    ++Facet<ZelvireMotion>(Facet<StudentSchool>(student).Zelvire).Followers;
    Facet<StudentTalk>(student).Following = true;
}

void BeAskedToLeave(TalkingScript& talk) {
    if (!HasTime(*talk.S)) return;
    Reply(*talk.S, Facet<StudentClips>(talk.S).Nod1Anim, Line::StudentLeave, 3);
    // Set only after the time check, and read by LeaveIfAgreed once the line is over.
    Facet<StudentDay>(talk.S).GoAway = true;
}

void LeaveIfAgreed(TalkingScript& talk) {
    // Ends first, so that the destination below replaces the one the wheel's End may have given.
    // The spots are indexed by student ID.
    End(talk);
    if (Facet<StudentDay>(talk.S).GoAway)
        Facet<StudentMethods>(talk.S).HeadFor(
            Facet<StudentSchool>(talk.S).StudentManager->GoAwaySpots->List[Facet<StudentIdentity>(talk.S).StudentID]);
}

// The wheel's End leaves Victim alone, so this still finds the picked student after the
// conversation has ended. The result may be null, and both callers check for that.
Ref<StudentScript> VictimOf(const StudentScript& student) {
    return Facet<StudentSchool>(student).StudentManager->Students[Facet<StudentSchool>(student).DialogueWheel->Victim];
}

void BeAskedToDistract(TalkingScript& talk) {
    StudentScript& student = *talk.S;
    // Refusal is the starting assumption, so the early return for lack of time leaves it standing
    // for DistractIfAgreed.
    talk.Refuse = true;
    if (!HasTime(student)) return;
    const Ref<StudentScript> target = VictimOf(student);
    // The null test must come first, since the rest read the target. A target who is off their
    // routine, already being distracted or in an event is also refused.
    talk.Refuse = !target || !Facet<StudentDay>(target).Routine || Facet<StudentTalk>(target).TargetedForDistraction ||
                  Facet<StudentDay>(target).InEvent;
    if (talk.Refuse) return Reply(student, Facet<StudentClips>(student).GossipAnim, Line::StudentDistractRefuse, 3);
    Reply(student, Facet<StudentClips>(student).Nod1Anim, Line::StudentDistract, 3);
}

void DistractIfAgreed(TalkingScript& talk) {
    End(talk);
    StudentScript& student = *talk.S;
    const Ref<StudentScript> target = VictimOf(student);
    // The target and the hour are looked at again because time has passed while the line was
    // spoken. A student who is already distracting someone doesn't start a second time.
    if (talk.Refuse || !target || !IsTimeToDistract(student) || Facet<StudentTalk>(student).Distracting) return;
    Facet<StudentTalk>(student).DistractionTarget = target;
    // Both sides are marked: the target so that nobody else can be sent to them, and the student
    // so that this can't start twice.
    Facet<StudentTalk>(target).TargetedForDistraction = Facet<StudentTalk>(student).Distracting = true;
    // Must follow End, which may have given the student another destination.
    Facet<StudentMethods>(student).HeadFor(Facet<Behaviour>(target).GetNode());
    Facet<StudentBody>(student).Pathfinding->Speed = kHurrySpeed;
    Facet<StudentDay>(student).TargetDistance = 1;
    Facet<StudentTalk>(student).DistractTimer = 10;
    // Being off the routine also makes this student refused as the target of another distraction.
    Facet<StudentDay>(student).Routine = Facet<StudentDay>(student).CanTalk = false;
}

// Tasks.

void SayTaskLine(TalkingScript& talk) {
    StudentScript& student = *talk.S;
    // The length is looked up by student and phase, and the same value times both the exchange and
    // the subtitle, so they finish together.
    Facet<StudentTalk>(student).TalkTimer = Facet<StudentSchool>(student).Subtitle->GetClipLength(
        Facet<StudentIdentity>(student).StudentID, Facet<StudentTalk>(student).TaskPhase);
    // The phase picks both the gesture and the recording, so the gestures must be listed in the
    // order of the lines.
    Reply(student, Facet<StudentClips>(student).TaskAnims[Facet<StudentTalk>(student).TaskPhase],
          Facet<StudentMethods>(student).TaskLineResponseType(), Facet<StudentTalk>(student).TalkTimer,
          Facet<StudentTalk>(student).TaskPhase);
}

void NextTaskLine(TalkingScript& talk) {
    StudentScript& giver = *talk.S;
    DialogueWheelScript& wheel = *Facet<StudentSchool>(giver).DialogueWheel;
    const int id = Facet<StudentIdentity>(giver).StudentID;
    // The phase just spoken decides what comes next. Phases without a case of their own are steps
    // in the middle of a talk and lead straight to the next line.
    switch (const int phase = Facet<StudentTalk>(giver).TaskPhase) {
        case kPhaseNone:
        case kPhaseAccepted:
            wheel.TaskManager->UpdateTaskStatus();
            return End(talk);
        case kPhaseOffer:
            wheel.TaskWindow->UpdateWindow(id);
            // The student goes idle without End, so the target and the wheel's flags stay in place
            // while the task window is up.
            Facet<StudentTalk>(giver).Interaction = StudentInteractionType::Idle;
            return;
        case kPhaseDone:
            wheel.TaskWindow->TaskComplete = true;
            TaskGlobals::SetTaskStatus(id, kTaskReported);
            // From now on the wheel's task segment asks this student about love instead.
            PlayerGlobals::SetStudentFriend(id, true);
            Facet<StudentTalk>(giver).Interaction = StudentInteractionType::Idle;
            return;
        default:
            // The phase must move before GoOn, or the same line would be spoken again.
            Facet<StudentTalk>(giver).TaskPhase = phase + 1;
            talk.GoOn();
    }
}

// Clubs.

void IntroduceClub(TalkingScript& talk) {
    // The kind of line depends on the club, and the phase is the number of the recording within
    // it.
    Speak(*talk.S, Facet<StudentMethods>(talk.S).ClubDaroResponseType(), Facet<StudentTalk>(talk.S).ClubPhase);
}

void NextOfIntroduction(TalkingScript& talk) {
    StudentScript& leader = *talk.S;
    // The wheel starts the introduction at phase 1, so the lines spoken are 1, 2 and 3, and after
    // the third she is given back the wheel.
    if (Facet<StudentTalk>(leader).ClubPhase != club_phase::kLastOfDaro) {
        ++Facet<StudentTalk>(leader).ClubPhase;
        return talk.GoOn();
    }
    // End isn't called, so the target and the club leader flag remain and the club ring opens
    // again for another choice.
    Facet<StudentSchool>(leader).DialogueWheel->Show = true;
    Facet<StudentSchool>(leader).Subtitle->Skip();
    Facet<StudentTalk>(leader).Interaction = StudentInteractionType::Idle;
    Facet<StudentTalk>(leader).TalkTimer = 0;
}

/// Says the line of the leader's `ClubPhase`, from 1.
template <Line... kLines>
void SayClubLine(TalkingScript& talk) {
    constexpr Line kByPhase[] = {kLines...};
    // An exchange with a single line ignores the phase, which may still hold a value from an
    // earlier exchange with this leader.
    const int phase = sizeof...(kLines) == 1 ? 1 : Facet<StudentTalk>(talk.S).ClubPhase;
    // Replaces the long timer set by the wheel, so a phase with no line leaves the exchange at
    // zero and not waiting in silence.
    Facet<StudentTalk>(talk.S).TalkTimer = 0;
    // Phases count from 1 and the list from 0: when joining, phase 5 picks entry 4, the line for
    // someone in another club.
    if (phase >= 1 && phase <= std::ssize(kByPhase))
        Speak(*talk.S, kByPhase[phase - 1], static_cast<int>(Facet<StudentIdentity>(talk.S).Club));
}

/// The leader waits while she answers in the club's window, which sets the next exchange.
void OpenClubWindow(TalkingScript& talk, bool ClubWindowScript::*mode) {
    StudentScript& leader = *talk.S;
    ClubWindowScript& window = *Facet<StudentSchool>(leader).ClubManager->ClubWindow;
    window.Club = Facet<StudentIdentity>(leader).Club;
    // Joining passes null, as it raises no mode of its own. The club and the mode are both in
    // place before the window is updated.
    if (mode) window.*mode = true;
    window.UpdateWindow();
    Facet<StudentSchool>(leader).Subtitle->Skip();
    Facet<StudentTalk>(leader).Interaction = StudentInteractionType::Idle;
}

void SettleMembership(TalkingScript& talk) {
    if (Facet<StudentTalk>(talk.S).ClubPhase == club_phase::kOffer) {
        // Has to be read before the window opens, because OpenClubWindow sets the interaction to
        // idle and the two cases could no longer be told apart.
        const bool quitting = Facet<StudentTalk>(talk.S).Interaction == StudentInteractionType::ClubQuit;
        return OpenClubWindow(talk, quitting ? &ClubWindowScript::Quitting : nullptr);
    }
    End(talk);
    // Reached after any line but the offer, whether she joined, quit or was turned down, so the
    // booth is checked in each of these cases.
    if (Facet<StudentIdentity>(talk.S).Club == ClubType::MartialArts)
        Facet<StudentSchool>(talk.S).ChangingBooth->CheckZelvireClub();
}

void SettleActivity(TalkingScript& talk) {
    StudentScript& leader = *talk.S;
    if (Facet<StudentTalk>(leader).ClubPhase == club_phase::kOffer)
        return OpenClubWindow(talk, &ClubWindowScript::Activity);
    // Declining, coming too early and coming too late all end here; only phase 2 goes on to the
    // activity.
    if (Facet<StudentTalk>(leader).ClubPhase != club_phase::kTakingPart) return End(talk);
    // The day ends into the activity.
    PoliceScript& police = *Facet<StudentSchool>(leader).Police;
    police.Darkness->SetEnabled(true);
    // Both flags are raised together, so the fade begins with the activity already marked.
    police.ClubActivity = police.FadeOut = true;
    Facet<StudentSchool>(leader).Subtitle->Skip();
    Facet<StudentTalk>(leader).Interaction = StudentInteractionType::Idle;
}

// Her membership lasts until the leader's line is over and is then dropped for good, before the
// conversation ends.
void ThrowHerOut(TalkingScript& talk) {
    ClubGlobals::Club = ClubType::None;
    End(talk);
}

// Love.

void HearOfCrush(TalkingScript& talk) {
    StudentScript& student = *talk.S;
    const bool found_out = Facet<StudentSchool>(student).DialogueWheel->Victim == Facet<StudentIdentity>(student).Crush;
    // The result also serves as the number of the line: 0 for a wrong guess and 1 for the right
    // one. The later love exchanges use 2 to 5 of the same kind.
    Reply(student, found_out ? Facet<StudentClips>(student).Nod1Anim : Facet<StudentClips>(student).GossipAnim,
          Line::SuitorLove, 3, found_out);
    if (!found_out) return;
    DatingGlobals::SuitorProgress = 1;
    // The wheel only offers the naming while this counter is 0, so it becomes 1 and matches the
    // global set above. Being nonzero, it makes the wheel open the love ring from then on.
    ++Facet<StudentSchool>(student).StudentManager->LoveManager->SuitorProgress;
}

void AgreeToNewLook(TalkingScript& talk) {
    Reply(*talk.S, Facet<StudentClips>(talk.S).Nod1Anim, Line::SuitorLove, 3, 2);
}

void AgreeToDate(TalkingScript& talk) {
    Reply(*talk.S, Facet<StudentClips>(talk.S).Nod1Anim, Line::SuitorLove, 5,
          Facet<StudentIdentity>(talk.S).Male ? 3 : 4);
}

void SetOffForDate(TalkingScript& talk) {
    StudentScript& student = *talk.S;
    const StudentManagerScript& manager = *Facet<StudentSchool>(student).StudentManager;
    // The meeting is set for the present hour, and the spot depends on which of the pair this
    // student is.
    Facet<StudentDay>(student).MeetTime = Facet<StudentSchool>(student).Clock->HourTime;
    Facet<StudentDay>(student).MeetSpot =
        Facet<StudentIdentity>(student).Male ? manager.SuitorSpot : manager.RomanceSpot;
    // Only the girl's agreement marks the rival as waiting; a boy just gets his time and place.
    if (!Facet<StudentIdentity>(student).Male) manager.LoveManager->RivalWaiting = true;
    End(talk);
}

void BeOfferedRose(TalkingScript& talk) {
    // The line is given 99 seconds, but the wheel's End clears the subtitle when KeepRose ends the
    // talk.
    Reply(*talk.S, Facet<StudentClips>(talk.S).Nod1Anim, Line::SuitorLove, kLong, 5);
}

void KeepRose(TalkingScript& talk) {
    Facet<StudentTalk>(talk.S).Rose = true;
    End(talk);
}

using Kind = StudentInteractionType;

// The rows marked true are those whose second function can return without ending the conversation.
// The lines listed for a club exchange must stay in the order of the phases: 4, 5 and 6 when
// joining are having quit, being in another club and a grudge, and 2 in an activity is taking
// part.
constexpr Exchange kExchanges[] = {
    {Kind::Forgiving, Forgive, LookTheOtherWay},
    {Kind::ReceivingCompliment, TakeCompliment, End},
    {Kind::Gossiping, HearGossip, End},
    {Kind::Bye, SayGoodbye, End},
    {Kind::GivingTask, SayTaskLine, NextTaskLine, true},
    {Kind::FollowingPlayer, BeAskedToFollow, FollowIfAgreed},
    {Kind::GoingAway, BeAskedToLeave, LeaveIfAgreed},
    {Kind::DistractingTarget, BeAskedToDistract, DistractIfAgreed},
    {Kind::PersonalGrudge, VoiceGrudge, End},
    {Kind::ClubDaro, IntroduceClub, NextOfIntroduction, true},
    {Kind::ClubJoin,
     SayClubLine<Line::ClubJoin, Line::ClubAccept, Line::ClubRefuse, Line::ClubRejoin, Line::ClubExclusive,
                 Line::ClubGrudge>,
     SettleMembership, true},
    {Kind::ClubQuit, SayClubLine<Line::ClubQuit, Line::ClubConfirm, Line::ClubDeny>, SettleMembership, true},
    {Kind::ClubBye, SayClubLine<Line::ClubFarewell>, End},
    {Kind::ClubActivity, SayClubLine<Line::ClubActivity, Line::ClubYes, Line::ClubNo, Line::ClubEarly, Line::ClubLate>,
     SettleActivity, true},
    {Kind::ClubUnwelcome, SayClubLine<Line::ClubUnwelcome>, End},
    {Kind::ClubKick, SayClubLine<Line::ClubKick>, ThrowHerOut},
    {Kind::NamingCrush, HearOfCrush, End},
    {Kind::ChangingAppearance, AgreeToNewLook, End},
    {Kind::Court, AgreeToDate, SetOffForDate},
    {Kind::Gift, BeOfferedRose, KeepRose},
    {Kind::Feeding, BeOfferedFood, Eat},
};

}  // namespace

// An interaction without a row, such as Idle, gives null, so callers must check. The pointer leads
// into the constant table and stays valid for the whole run.
const Exchange* ExchangeOf(StudentInteractionType interaction) {
    const Exchange* found = std::ranges::find(kExchanges, interaction, &Exchange::Interaction);
    return found != std::end(kExchanges) ? found : nullptr;
}

}  // namespace zv
