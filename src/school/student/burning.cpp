/*
 * Sets a student alight and turns it into a body when the burning animation ends. Combust does the
 * one-time work: it registers the corpse, raises the alarm and drops all other activity.
 * UpdateBurning then follows the animation and hands over to the ragdoll, so Combust has to come
 * first.
 */
#include "crime/bodies/ragdoll_script.h"
#include "crime/police/police_script.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/render/projector.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "school/layers.h"
#include "school/student/reactions.h"
#include "school/student/student_script.h"

namespace zv {

void StudentScript::Combust() {
    Ragdoll->StudentID = StudentID;
    Ragdoll->Burning = Burning = Dying = true;
    Police->AddCorpse(Ragdoll);
    GetNode().SetLayerOfTree(kBodyLayer).SetTag("Blood");
    SpawnAlarmDisc();
    AbandonEverything(*this);
    Prompt->Withdraw();

    CharacterAnimation->CrossFade(BurningAnim);
    MyAudio->Play(AudioClip::Named(Male ? "burning_boy" : "burning_girl"));
    LiquidProjector->SetEnabled(false);
    UnWet();
    for (const Ref<ParticleSystem>& emitter : FireEmitters) emitter->GetNode().SetActive(true);
    // One set alight during an attack moves to a point just in front of Zelvire. Otherwise
    // BurnTarget is left alone, and a zero vector there means staying put.
    if (std::exchange(Attacked, false))
        BurnTarget = Facet<ZelvireMethods>(Zelvire).Position() + Facet<Behaviour>(Zelvire).GetNode().Forward();
}

void StudentScript::UpdateBurning() {
    if (BurnTarget != kZero) MoveTowardsTarget(BurnTarget);
    if (!CharacterAnimation->Finished(BurningAnim)) return;
    DeathType = DeathType::Burning;
    BecomeRagdoll();
}

}  // namespace zv
