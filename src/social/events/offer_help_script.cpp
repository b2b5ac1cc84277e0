/*
 * Plays a conversation between the protagonist and the rival, one line at a time, once the prompt
 * at this node is used. Until then Update only watches the prompt and switches the node off if the
 * rival is gone, pushed or dead. Begin holds both of them in place, and Talk then runs every
 * frame, alternating between SpeakLine, which starts a line, and FollowLine, which times it;
 * Spoken says which is due. EventPhase is the index into the parallel line arrays, and End
 * releases both when it runs past the last one.
 */
#include "social/events/offer_help_script.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/scripting.h"
#include "engine/ui/label.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_anims.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_school.h"
#include "school/audio/jukebox_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_body.h"
#include "school/student/student_clips.h"
#include "school/student/student_day.h"
#include "school/student/student_fate.h"
#include "school/student/student_ids.h"
#include "school/student/student_methods.h"
#include "social/notifications/notification_manager_script.h"
#include "social/schemes/scheme_stage.h"

namespace zv {
namespace {

constexpr float kTalkDip = 0.1f;
constexpr float kTurnRate = 10;
constexpr float kListenFade = 1;
/// Each line is followed by this pause.
constexpr float kPause = 1;
constexpr int kSecretsTopic = 23;
constexpr int kHeardHerOut = 5;

}  // namespace

void OfferHelpScript::OnCreate() {
    source_ = GetNode().Get<AudioSource>();
}

void OfferHelpScript::Start() {
    Prompt->SetEnabled(true);
}

void OfferHelpScript::UpdateLocation() {
    Student = StudentManager->Students[kVivedaID];
    if (!Student) return;
    // Spots 8, 9 and 10 map to Locations 1, 2 and 3. At other spots the node stays where it was.
    const int spot = StudentManager->MeetSpots->List.IndexOf(Facet<StudentDay>(Student).CurrentDestination);
    if (spot < kFirstSpot || spot > kLastSpot) return;
    const Node& place = *Locations[spot - kFirstSpot + 1];
    GetNode().SetPosition(place.Position()).SetRotation(place.Rotation());
}

void OfferHelpScript::Update() {
    if (!Offering && Prompt->Fired()) Begin();
    if (!Offering) {
        const Ref<StudentScript> rival = StudentManager->Students[kVivedaID];
        if (!rival || Facet<StudentFate>(rival).Pushed || !Facet<StudentMethods>(rival).Alive())
            GetNode().SetActive(false);
        return;
    }
    Talk();
    if (EventPhase == EventSpeech.Size()) End();
}

void OfferHelpScript::Begin() {
    Jukebox->Dip = kTalkDip;
    Facet<ZelvireMethods>(Zelvire).EmptyHands();
    Facet<ZelvireActions>(Zelvire).CanMove = false;
    Student = StudentManager->Students[kVivedaID];
    Facet<StudentBody>(Student).Prompt->SetLabel(kPromptA, "     Talk");
    StudentDay& day = Facet<StudentDay>(Student);
    // Taken out of her routine and her meeting, so that neither leads her away in the middle of
    // the talk. End turns only Routine back on.
    day.Pushable = day.Meeting = day.Routine = false;
    day.MeetTimer = 0;
    // Its own button would stand over the talk.
    Prompt->Withdraw();
    Offering = true;
}

void OfferHelpScript::Talk() {
    Node& her = Facet<Behaviour>(Zelvire).GetNode();
    Node& rival = Facet<Behaviour>(Student).GetNode();
    // Capped at 1 so that a long frame can't turn them past their goal: 0.02 seconds gives a fifth
    // of the way, and 0.1 or more gives all of it.
    const float turn = std::min(1.0f, Time::Delta() * kTurnRate);
    her.SetRotation(Slerp(her.Rotation(), GetNode().Rotation(), turn));
    Facet<ZelvireMethods>(Zelvire).MoveTowardsTarget(GetNode().Position() - kUp);
    rival.SetRotation(Slerp(rival.Rotation(), LookRotation(Flat(her.Position() - rival.Position())), turn));
    Spoken ? FollowLine() : SpeakLine();
}

void OfferHelpScript::SpeakLine() {
    Animation& hers = *Facet<ZelvireRig>(Zelvire).CharacterAnimation;
    Animation& rivals = *Facet<StudentBody>(Student).CharacterAnimation;
    const bool she_speaks = EventSpeaker[EventPhase] == kProtagonistSpeaks;
    (she_speaks ? hers : rivals).CrossFade(EventAnim[EventPhase]);
    // The listener settles into her idle clip over a second, in case she was still gesturing from
    // her own line.
    if (she_speaks) {
        rivals.CrossFade(Facet<StudentClips>(Student).IdleAnim, kListenFade);
    } else {
        hers.CrossFade(Facet<ZelvireAnims>(Zelvire).IdleAnim, kListenFade);
    }
    // End shrinks this label to nothing, so each line first makes it full size again.
    EventSubtitle->GetNode().SetLocalScale(1.0f);
    EventSubtitle->Text = EventSpeech[EventPhase];
    source_->Play(EventClip[EventPhase]);
    Spoken = true;
}

void OfferHelpScript::FollowLine() {
    const float length = EventClip[EventPhase].Length();
    // Adding the whole length and pause carries Timer past the limit in this same frame. One
    // second into a 4-second clip it becomes 1 + 5 = 6, which is over 5, and the next line
    // follows.
    if (Input::Pressed(Button::A)) Timer += length + kPause;
    const bool she_speaks = EventSpeaker[EventPhase] == kProtagonistSpeaks;
    Animation& speaker =
        she_speaks ? *Facet<ZelvireRig>(Zelvire).CharacterAnimation : *Facet<StudentBody>(Student).CharacterAnimation;
    if (speaker.Finished(EventAnim[EventPhase]))
        speaker.CrossFade(she_speaks ? Facet<ZelvireAnims>(Zelvire).IdleAnim : Facet<StudentClips>(Student).IdleAnim);
    Timer += Time::Delta();
    // The words go when the voice ends, and the pause then passes without a subtitle.
    if (Timer > length) EventSubtitle->Text.clear();
    if (Timer <= length + kPause) return;

    Spoken = false;
    ++EventPhase;
    Timer = 0;
    if (EventPhase == kTopicLearned)
        Facet<ZelvireSchool>(Zelvire).NotificationManager->LearnOpinion(kSecretsTopic, kVivedaID);
}

void OfferHelpScript::End() {
    // A scheme that is over stays over.
    AdvanceSchemeStage(SchemesOf(*Prompt), kKindWordsScheme, kHeardHerOut);
    Facet<StudentMethods>(Student).HeadForBlock();
    Facet<StudentMethods>(Student).StartMover();
    Facet<StudentDay>(Student).Routine = true;
    EventSubtitle->GetNode().SetLocalScale(0.0f);
    Facet<ZelvireActions>(Zelvire).CanMove = true;
    Jukebox->Dip = 1;
    // The node goes with its prompt and this script, so the talk can't be held a second time.
    GetNode().Destroy();
}

}  // namespace zv
