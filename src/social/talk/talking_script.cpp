/*
 * Drives a student's side of a conversation one frame at a time. While `Talking` is set, an `Idle`
 * interaction means the student listens and grows impatient, and any other value plays the
 * matching exchange through its begin, timer and finish. Outside `Waiting` the student keeps
 * turning to her; once `Waiting` is set, `WaitTimer` runs down and the student is released to the
 * day's business.
 */
#include "social/talk/talking_script.h"

#include "engine/animation/animation.h"
#include "engine/navigation/obstacles.h"
#include "engine/render/particle_system.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_clips.h"
#include "school/student/student_day.h"
#include "school/student/student_methods.h"
#include "school/student/student_mishaps.h"
#include "school/student/student_school.h"
#include "school/student/student_senses.h"
#include "school/student/student_talk.h"
#include "social/love/appearance_window_script.h"
#include "social/subtitles/subtitle_script.h"
#include "social/talk/dialogue_wheel_script.h"
#include "social/talk/exchanges.h"
#include "social/tasks/task_manager_script.h"

namespace zv {
namespace {

constexpr float kImpatiencePerSecond = 0.1f;
constexpr float kAudibleImpatience = 0.5f;

}  // namespace

void TalkingScript::Update() {
    if (!Facet<StudentTalk>(S).Talking) return GoOn();
    Facet<StudentTalk>(S).Interaction == StudentInteractionType::Idle ? Listen() : PlayExchange();
    // Read after the exchange has run, so a wait that starts in this frame also begins its
    // countdown in this frame.
    if (!Facet<StudentTalk>(S).Waiting) {
        Facet<StudentMethods>(S).TurnTo(Facet<ZelvireMethods>(Facet<StudentSchool>(S).Zelvire).Position());
    } else if ((Facet<StudentTalk>(S).WaitTimer -= Time::Delta()) <= 0) {
        Release();
    }
}

void TalkingScript::Listen() {
    GoOn();
    if (!Fake) Facet<StudentBody>(S).CharacterAnimation->CrossFade(Facet<StudentClips>(S).IdleAnim);
    DialogueWheelScript& wheel = *Facet<StudentSchool>(S).DialogueWheel;
    // It grows while she says her own line too, but not while she picks the suitor's new look.
    if (Facet<StudentTalk>(S).TalkTimer != 0 || Facet<StudentTalk>(S).Waiting || wheel.AppearanceWindow->Show) return;

    Sprite& impatience = *wheel.Impatience;
    // From empty, the bar passes the audible half after 5 seconds and is full after 10.
    impatience.SetFill(impatience.Fill() + kImpatiencePerSecond * Time::Delta());
    if (impatience.Fill() == 1) {
        // After the end, which empties the subtitle.
        wheel.End();
        Facet<StudentMethods>(S).Say(SubtitleType::Impatience, 2, 3);
        // If the student is now `Waiting`, a zero timer lets `Update` release it in this same
        // frame.
        Facet<StudentTalk>(S).WaitTimer = 0;
    } else if (impatience.Fill() > kAudibleImpatience && Facet<StudentSchool>(S).Subtitle->Timer == 0) {
        Facet<StudentMethods>(S).Say(SubtitleType::Impatience, 1, 5);
    }
}

void TalkingScript::PlayExchange() {
    const Exchange& exchange = *ExchangeOf(Facet<StudentTalk>(S).Interaction);
    // `begun_` takes the current interaction and yields the previous one, so `Begin` runs once
    // until the interaction changes or `GoOn` resets it. Button A is not read on that first frame,
    // so the press that chose the exchange can't also skip it.
    if (std::exchange(begun_, Facet<StudentTalk>(S).Interaction) != Facet<StudentTalk>(S).Interaction) {
        Facet<StudentClips>(S).CurrentAnim.clear();
        exchange.Begin(*this);
    } else if (Input::Pressed(Button::A)) {
        Facet<StudentTalk>(S).TalkTimer = 0;
        if (exchange.SkipClears) Facet<StudentSchool>(S).Subtitle->Skip();
    }
    if (!Facet<StudentClips>(S).CurrentAnim.empty() &&
        Facet<StudentBody>(S).CharacterAnimation->Finished(Facet<StudentClips>(S).CurrentAnim))
        Facet<StudentBody>(S).CharacterAnimation->CrossFade(Facet<StudentClips>(S).IdleAnim);

    Facet<StudentTalk>(S).TalkTimer -= Time::Delta();
    // A skip has zeroed the timer above, so it finishes in the same frame.
    if (Facet<StudentTalk>(S).TalkTimer <= 0) exchange.Finish(*this);
}

void TalkingScript::Release() {
    Facet<StudentSchool>(S).DialogueWheel->TaskManager->UpdateTaskStatus();
    Facet<StudentTalk>(S).Talking = Facet<StudentTalk>(S).Waiting = false;
    if (!Fake) {
        Facet<StudentMethods>(S).StartMover();
        Facet<StudentBody>(S).Obstacle->SetEnabled(false);
        Facet<StudentSenses>(S).Alarmed = false;
        // A follower keeps its hearts and stays off its routine.
        if (!Facet<StudentTalk>(S).Following) {
            if (!Facet<StudentTalk>(S).Distracting && !Facet<StudentMishaps>(S).Wet)
                Facet<StudentDay>(S).Routine = true;
            Facet<StudentBody>(S).Hearts->EmissionEnabled = false;
        }
    }
    Facet<StudentSchool>(S).StudentManager->EnablePrompts();
}

}  // namespace zv
