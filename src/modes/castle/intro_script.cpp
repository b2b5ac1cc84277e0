/*
 * Times the title card and then hands over to play. Between 1 and 3 s the lines and emblem ease
 * into place, after 3 s they fade, and from LeaveTime the curtains part. Finish, at 4 s or on the
 * 1 key, frees the heroine, enables the zombie spawner and removes the card.
 */
#include "modes/castle/intro_script.h"

#include "engine/physics/collider.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "modes/castle/zelmont_script.h"
#include "modes/castle/zombie_script.h"

namespace zv {
namespace {

constexpr float kLinesFrom = 1300;
constexpr float kSlideFrom = 1, kSlideUntil = 3, kFinishAt = 4;
constexpr float kEmblemTurn = 36;
constexpr float kCurtainsOpen = -2100;
constexpr float kCurtainGrowth = 0.1f;

}  // namespace

void ZelvaniaIntroScript::Start() {
    BlackRight->SetActive(true);
    BlackLeft->SetActive(true);
    FinalStage->GetNode().SetActive(true);
    Heartbreak->GetNode().SetActive(true);
    Triangle->GetNode().SetActive(true);
    Triangle->GetNode().SetLocalScale(0);
    Heartbreak->GetNode().SetLocalX(kLinesFrom);
    FinalStage->GetNode().SetLocalX(-kLinesFrom);
}

void ZelvaniaIntroScript::Update() {
    Timer += Time::Delta();
    Node& emblem = Triangle->GetNode();
    if (Timer > kSlideFrom && Timer < kSlideUntil) {
        Jukebox->SetActive(true);
        emblem.SetLocalScale(Eased(emblem.LocalScale(), kOne));
        for (Label* line : {&*FinalStage, &*Heartbreak}) {
            line->GetNode().SetLocalX(Eased(line->GetNode().LocalPosition().x, 0));
        }
    }
    if (Timer > kSlideUntil) {
        Jukebox->SetActive(true);
        emblem.Rotate({0, 0, kEmblemTurn * Time::Delta()});
        for (Widget* widget : std::initializer_list<Widget*>{&*Triangle, &*FinalStage, &*Heartbreak})
            widget->AddAlpha(-Time::Delta());
    }
    if (Timer > LeaveTime) {
        // Grows by a tenth per frame from the first frame time, which is needed because 0 would
        // stay 0: 0.0167, 0.0183, 0.0202 at 60 frames a second.
        Position += Position == 0 ? Time::Delta() : Position * kCurtainGrowth;
        // The left curtain's place decides for both.
        if (BlackLeft->LocalPosition().x > kCurtainsOpen) {
            BlackRight->SetLocalX(BlackRight->LocalPosition().x + Position);
            BlackLeft->SetLocalX(BlackLeft->LocalPosition().x - Position);
        }
    }
    if (Input::Pressed(Key::Digit1) || Timer > kFinishAt) Finish();
}

void ZelvaniaIntroScript::Finish() {
    // Needed when the key is pressed in the first second, before the slide has switched the music
    // on.
    Jukebox->SetActive(true);
    ZombieSpawner->SetEnabled(true);
    Zelmont->CanMove = true;
    GetNode().Destroy();
}

void ZelvaniaCutsceneTriggerScript::OnTriggerEnter(Collider& other) {
    if (other.GetNode().Name() != "ZelmontChan") return;
    BossBattleWall->SetActive(true);
    Zelmont->EnterCutscene = true;
    // The trigger removes itself, so the wall and the cutscene are set off once.
    GetNode().Destroy();
}

}  // namespace zv
