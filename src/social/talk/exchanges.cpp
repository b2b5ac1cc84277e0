#include "social/talk/exchanges.h"

#include "crime/police/police_script.h"
#include "engine/animation/animation.h"
#include "engine/navigation/mover.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/charms.h"
#include "player/items/pick_up_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_script.h"
#include "school/lockers/changing_booth_script.h"
#include "school/love/love_manager_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_script.h"
#include "school/time/clock_script.h"
#include "school/time/reputation_script.h"
#include "social/notifications/notification_manager_script.h"
#include "social/subtitles/subtitle_script.h"
#include "social/talk/club_phases.h"
#include "social/talk/dialogue_wheel_script.h"
#include "social/talk/talking_script.h"
#include "state/globals/club_globals.h"
#include "state/globals/dating_globals.h"
#include "state/globals/player_globals.h"
#include "state/globals/scheme_globals.h"
#include "state/globals/student_globals.h"

namespace zv {
namespace {

using Line = SubtitleType;

constexpr float kWellKnown = 33.33333f;
constexpr int kGossipTopic = 15;
constexpr int kFullCharisma = 5;
/// For a line that stays until the exchange takes it away.
constexpr float kLong = 99;
constexpr float kLastHourForErrands = 8;
constexpr float kLunchErrandsEnd = 13.375f;
constexpr Color kForgivenOutline{0, 1, 0, 1};

void Gesture(StudentScript& student, const std::string& clip) {
    student.CurrentAnim = clip;
    student.CharacterAnimation->Restart(clip);
}

void Reply(StudentScript& student, const std::string& gesture, Line line, float seconds, int variant = 0) {
    Gesture(student, gesture);
    student.Say(line, variant, seconds);
}

/// The exchange lasts as long as the voice.
void Speak(StudentScript& student, Line line, int variant) {
    student.Say(line, variant, kLong);
    student.TalkTimer = student.Subtitle->CurrentClipLength();
}

void End(TalkingScript& talk) {
    talk.S->DialogueWheel->End();
}

/// The conversation would go on in a window that is not built yet.
void EndForWantOf(TalkingScript& talk, std::string_view window) {
    Pending(window);
    End(talk);
}

bool Wears(int charm) {
    return PlayerGlobals::CharmEquipped == charm;
}

bool IsSociable() {
    return PlayerGlobals::SocialBonus > 0;
}

bool IsCharmed(const StudentScript& student, int boys_above) {
    return (student.Male && PlayerGlobals::Charisma > boys_above) || PlayerGlobals::Charisma == kFullCharisma;
}

// Everyday talk.

void Forgive(TalkingScript& talk) {
    StudentScript& student = *talk.S;
    student.RepRecovery = 5 + 2.5f * static_cast<float>(Wears(kApologyCharm) + IsSociable());
    student.ChangeReputation(student.RepRecovery);
    student.SetOutlineColor(kForgivenOutline);
    student.Forgave = true;

    using enum StudentWitnessType;
    const StudentWitnessType seen = student.Witnessed;
    const bool madness =
        seen == BloodAndInsanity || seen == Insanity || seen == WeaponAndBloodAndInsanity || seen == WeaponAndInsanity;
    if (seen == Accident) return Reply(student, student.Nod2Anim, Line::ForgivingAccident, 5);
    Reply(student, student.Nod2Anim, madness ? Line::ForgivingInsanity : Line::Forgiving, 3);
}

void LookTheOtherWay(TalkingScript& talk) {
    talk.S->IgnoreTimer = 5;
    End(talk);
}

void TakeCompliment(TalkingScript& talk) {
    StudentScript& student = *talk.S;
    const float reputation = PlayerGlobals::Reputation;
    student.Say(reputation < -kWellKnown  ? Line::StudentLowCompliment
                : reputation > kWellKnown ? Line::StudentHighCompliment
                                          : Line::StudentMidCompliment,
                0, 3);
    student.CharacterAnimation->CrossFade(student.LookDownAnim);
    student.RepBonus = static_cast<float>(Wears(kComplimentCharm) + IsCharmed(student, 0) + IsSociable());
    student.ChangeReputation(student.RepBonus + 1);
    student.Complimented = true;
}

void HearGossip(TalkingScript& talk) {
    StudentScript& student = *talk.S;
    Reply(student, student.GossipAnim, Line::StudentGossip, 3);
    const int bonus = (student.Reputation->Reputation > kWellKnown) + Wears(kGossipCharm) +
                      SchemeGlobals::DarkSecret.Get() + PlayerGlobals::GetStudentFriend(student.StudentID) +
                      IsCharmed(student, 1) + IsSociable();
    const int victim = student.DialogueWheel->Victim;
    student.GossipBonus = static_cast<float>(bonus);
    StudentGlobals::SetStudentReputation(victim, StudentGlobals::GetStudentReputation(victim) - bonus - 1);
    student.ChangeReputation(-2);
    student.Gossiped = true;
    student.Zelvire->NotificationManager->LearnOpinion(kGossipTopic, student.StudentID);
}

void SayGoodbye(TalkingScript& talk) {
    talk.S->Say(Line::StudentFarewell, 0, 2);
}

void VoiceGrudge(TalkingScript& talk) {
    StudentScript& student = *talk.S;
    if (student.Persona == PersonaType::Evil) return Reply(student, student.EvilAnim, Line::EvilGrudge, 5);
    if (student.Persona == PersonaType::Coward) return Reply(student, student.CowardAnim, Line::CowardGrudge, 5);
    student.CharacterAnimation->CrossFade(student.GrudgeAnim);
    Speak(student, Line::GrudgeWarning, student.Male);
}

void BeOfferedFood(TalkingScript& talk) {
    StudentScript& student = *talk.S;
    if (student.Fed) return Reply(student, student.GossipAnim, Line::RejectFood, 3);
    Reply(student, student.Nod2Anim, Line::AcceptFood, 3);
    student.RepBonus = static_cast<float>(Wears(kComplimentCharm) + IsCharmed(student, 0));
    student.ChangeReputation(student.RepBonus + 5);
}

void Eat(TalkingScript& talk) {
    StudentScript& student = *talk.S;
    if (!std::exchange(student.Fed, true)) {
        PickUpScript& plate = *student.Zelvire->PickUp;
        plate.FoodPieces[plate.Food--]->SetActive(false);
    }
    End(talk);
    student.StudentManager->UpdateStudents();
}

// Favours.

bool IsTimeForErrands(const StudentScript& student) {
    const float hour = student.Clock->HourTime;
    return hour <= kLastHourForErrands || hour >= kCleaningHour || (hour >= kLunchHour && hour <= kLunchErrandsEnd);
}

/// Once agreed, a distraction goes ahead only if there is still time, the edges of the breaks not included.
bool IsTimeToDistract(const StudentScript& student) {
    const float hour = student.Clock->HourTime;
    return hour < kLastHourForErrands || hour > kCleaningHour || (hour > kLunchHour && hour < kLunchErrandsEnd);
}

/// Says so if it hasn't.
bool HasTime(StudentScript& student) {
    if (IsTimeForErrands(student)) return true;
    Reply(student, student.GossipAnim, Line::StudentStay, 5);
    return false;
}

void BeAskedToFollow(TalkingScript& talk) {
    talk.Follow = HasTime(*talk.S);
    if (talk.Follow) Reply(*talk.S, talk.S->Nod1Anim, Line::StudentFollow, 2);
}

void FollowIfAgreed(TalkingScript& talk) {
    End(talk);
    if (!std::exchange(talk.Follow, false)) return;
    StudentScript& student = *talk.S;
    student.Pathfinding->Target = student.Zelvire->GetNode();
    student.Prompt->SetLabel(kPromptA, "     Stop");
    if (student.StudentID == kVivedaID) {
        student.StudentManager->FollowerLookAtTarget->SetPosition(student.DefaultTarget->Position());
        student.StudentManager->LoveManager->Follower = student;
    }
    student.Zelvire->Follower = student;
    ++student.Zelvire->Followers;
    student.Following = true;
}

void BeAskedToLeave(TalkingScript& talk) {
    if (!HasTime(*talk.S)) return;
    Reply(*talk.S, talk.S->Nod1Anim, Line::StudentLeave, 3);
    talk.S->GoAway = true;
}

void LeaveIfAgreed(TalkingScript& talk) {
    End(talk);
    if (talk.S->GoAway) talk.S->HeadFor(talk.S->StudentManager->GoAwaySpots->List[talk.S->StudentID]);
}

Ref<StudentScript> VictimOf(const StudentScript& student) {
    return student.StudentManager->Students[student.DialogueWheel->Victim];
}

void BeAskedToDistract(TalkingScript& talk) {
    StudentScript& student = *talk.S;
    talk.Refuse = true;
    if (!HasTime(student)) return;
    const Ref<StudentScript> target = VictimOf(student);
    talk.Refuse = !target || !target->Routine || target->TargetedForDistraction || target->InEvent;
    if (talk.Refuse) return Reply(student, student.GossipAnim, Line::StudentDistractRefuse, 3);
    Reply(student, student.Nod1Anim, Line::StudentDistract, 3);
}

void DistractIfAgreed(TalkingScript& talk) {
    End(talk);
    StudentScript& student = *talk.S;
    const Ref<StudentScript> target = VictimOf(student);
    if (talk.Refuse || !target || !IsTimeToDistract(student) || student.Distracting) return;
    student.DistractionTarget = target;
    target->TargetedForDistraction = student.Distracting = true;
    student.HeadFor(target->GetNode());
    student.Pathfinding->Speed = kHurrySpeed;
    student.TargetDistance = 1;
    student.DistractTimer = 10;
    student.Routine = student.CanTalk = false;
}

// Tasks.

void SayTaskLine(TalkingScript& talk) {
    StudentScript& student = *talk.S;
    student.TalkTimer = student.Subtitle->GetClipLength(student.StudentID, student.TaskPhase);
    Reply(student, student.TaskAnims[student.TaskPhase], student.TaskLineResponseType(), student.TalkTimer,
          student.TaskPhase);
}

void NextTaskLine(TalkingScript& talk) {
    const int phase = talk.S->TaskPhase;
    if (phase == 0 || phase == 4) return EndForWantOf(talk, "TaskManagerScript::UpdateTaskStatus");
    if (phase == 3 || phase == 5) return EndForWantOf(talk, "TaskWindowScript::UpdateWindow");
    ++talk.S->TaskPhase;
    talk.GoOn();
}

// Clubs.

void IntroduceClub(TalkingScript& talk) {
    Speak(*talk.S, talk.S->ClubDaroResponseType(), talk.S->ClubPhase);
}

void NextOfIntroduction(TalkingScript& talk) {
    StudentScript& leader = *talk.S;
    if (leader.ClubPhase != club_phase::kLastOfDaro) {
        ++leader.ClubPhase;
        return talk.GoOn();
    }
    leader.DialogueWheel->Show = true;
    leader.Subtitle->Skip();
    leader.Interaction = StudentInteractionType::Idle;
    leader.TalkTimer = 0;
}

/// Says the line of the leader's `ClubPhase`, from 1.
template <Line... kLines>
void SayClubLine(TalkingScript& talk) {
    constexpr Line kByPhase[] = {kLines...};
    const int phase = sizeof...(kLines) == 1 ? 1 : talk.S->ClubPhase;
    talk.S->TalkTimer = 0;
    if (phase >= 1 && phase <= std::ssize(kByPhase))
        Speak(*talk.S, kByPhase[phase - 1], static_cast<int>(talk.S->Club));
}

void SettleMembership(TalkingScript& talk) {
    if (talk.S->ClubPhase == club_phase::kOffer) return EndForWantOf(talk, "ClubWindowScript::UpdateWindow");
    End(talk);
    if (talk.S->Club == ClubType::MartialArts) talk.S->ChangingBooth->CheckZelvireClub();
}

void SettleActivity(TalkingScript& talk) {
    if (talk.S->ClubPhase == club_phase::kOffer) return EndForWantOf(talk, "ClubWindowScript::UpdateWindow");
    if (talk.S->ClubPhase == club_phase::kTakingPart) return EndForWantOf(talk, "ClubManagerScript::ClubActivity");
    End(talk);
}

void ThrowHerOut(TalkingScript& talk) {
    ClubGlobals::Club = ClubType::None;
    End(talk);
}

// Love.

void HearOfCrush(TalkingScript& talk) {
    StudentScript& student = *talk.S;
    const bool found_out = student.DialogueWheel->Victim == student.Crush;
    Reply(student, found_out ? student.Nod1Anim : student.GossipAnim, Line::SuitorLove, 3, found_out);
    if (!found_out) return;
    DatingGlobals::SuitorProgress = 1;
    ++student.StudentManager->LoveManager->SuitorProgress;
}

void AgreeToNewLook(TalkingScript& talk) {
    Reply(*talk.S, talk.S->Nod1Anim, Line::SuitorLove, 3, 2);
}

void AgreeToDate(TalkingScript& talk) {
    Reply(*talk.S, talk.S->Nod1Anim, Line::SuitorLove, 5, talk.S->Male ? 3 : 4);
}

void SetOffForDate(TalkingScript& talk) {
    StudentScript& student = *talk.S;
    const StudentManagerScript& manager = *student.StudentManager;
    student.MeetTime = student.Clock->HourTime;
    student.MeetSpot = student.Male ? manager.SuitorSpot : manager.RomanceSpot;
    if (!student.Male) manager.LoveManager->RivalWaiting = true;
    End(talk);
}

void BeOfferedRose(TalkingScript& talk) {
    Reply(*talk.S, talk.S->Nod1Anim, Line::SuitorLove, kLong, 5);
}

void KeepRose(TalkingScript& talk) {
    talk.S->Rose = true;
    End(talk);
}

using Kind = StudentInteractionType;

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

const Exchange* ExchangeOf(StudentInteractionType interaction) {
    const Exchange* found = std::ranges::find(kExchanges, interaction, &Exchange::Interaction);
    return found != std::end(kExchanges) ? found : nullptr;
}

}  // namespace zv
