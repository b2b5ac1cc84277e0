#include "social/talk/talking_script.h"

#include "engine/animation/animation.h"
#include "engine/navigation/obstacles.h"
#include "engine/render/particle_system.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/zelvire/zelvire_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_script.h"
#include "social/subtitles/subtitle_script.h"
#include "social/talk/dialogue_wheel_script.h"
#include "social/talk/exchanges.h"

namespace zv {
namespace {

constexpr float kImpatiencePerSecond = 0.1f;
constexpr float kAudibleImpatience = 0.5f;

}  // namespace

void TalkingScript::Update() {
    if (!S->Talking) return GoOn();
    S->Interaction == StudentInteractionType::Idle ? Listen() : PlayExchange();
    if (!S->Waiting) {
        S->TurnTo(S->Zelvire->Position());
    } else if ((S->WaitTimer -= Time::Delta()) <= 0) {
        Release();
    }
}

void TalkingScript::Listen() {
    GoOn();
    if (!Fake) S->CharacterAnimation->CrossFade(S->IdleAnim);
    DialogueWheelScript& wheel = *S->DialogueWheel;
    // It grows while she says her own line too, and would stop for the suitor's appearance window.
    if (S->TalkTimer != 0 || S->Waiting) return;

    Sprite& impatience = *wheel.Impatience;
    impatience.SetFill(impatience.Fill() + kImpatiencePerSecond * Time::Delta());
    if (impatience.Fill() == 1) {
        // After the end, which empties the subtitle.
        wheel.End();
        S->Say(SubtitleType::Impatience, 2, 3);
        S->WaitTimer = 0;
    } else if (impatience.Fill() > kAudibleImpatience && S->Subtitle->Timer == 0) {
        S->Say(SubtitleType::Impatience, 1, 5);
    }
}

void TalkingScript::PlayExchange() {
    const Exchange& exchange = *ExchangeOf(S->Interaction);
    if (std::exchange(begun_, S->Interaction) != S->Interaction) {
        S->CurrentAnim.clear();
        exchange.Begin(*this);
    } else if (Input::Pressed(Button::A)) {
        S->TalkTimer = 0;
        if (exchange.SkipClears) S->Subtitle->Skip();
    }
    if (!S->CurrentAnim.empty() && S->CharacterAnimation->Finished(S->CurrentAnim))
        S->CharacterAnimation->CrossFade(S->IdleAnim);

    S->TalkTimer -= Time::Delta();
    if (S->TalkTimer <= 0) exchange.Finish(*this);
}

void TalkingScript::Release() {
    Pending("TaskManagerScript::UpdateTaskStatus");
    S->Talking = S->Waiting = false;
    if (!Fake) {
        S->StartMover();
        S->Obstacle->SetEnabled(false);
        S->Alarmed = false;
        if (!S->Following) {
            if (!S->Distracting && !S->Wet) S->Routine = true;
            S->Hearts->EmissionEnabled = false;
        }
    }
    S->StudentManager->EnablePrompts();
}

}  // namespace zv
