/*
 * Lets her dip and sweep a mop, and moves blood from puddles into it. While she holds it, Update
 * offers a dip if a bucket is in reach and a sweep if not. Sweeping switches on the head's
 * collider, whose contacts shrink puddles and raise Bloodiness. At 100 UpdateBlood takes the
 * bleach away, and OfferSweep then refuses until the mop is bleached again.
 */
#include "crime/cleaning/mop_script.h"

#include "crime/blood/blood_pool_script.h"
#include "crime/cleaning/bucket_script.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "player/items/pick_up_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_state.h"

namespace zv {
namespace {

constexpr float kSoaked = 100, kSoakRate = 10;

/// Why a mop can't be dipped in it, or null.
const char* Objection(const BucketScript& bucket) {
    // The first objection wins. Gasoline is tested before bleach because bleach can't be added to
    // it.
    if (!bucket.Full) return "     Fill Bucket First!";
    if (bucket.Gasoline) return "     Can't Use Gasoline!";
    if (!bucket.Bleached) return "     Add Bleach First!";
    return bucket.Bloodiness >= kSoaked ? "     Water Too Bloody!" : nullptr;
}

}  // namespace

void MopScript::Start() {
    HeadCollider->SetEnabled(false);
    UpdateBlood();
}

void MopScript::UpdateBlood() {
    if (Bloodiness >= kSoaked) {
        // Cuts off any excess from the last frame, so 100.3 becomes 100.
        Bloodiness = kSoaked;
        Sparkles->Stop();
        Bleached = false;
    }
    // Even a soaked mop stays slightly see-through: 50 gives 0.45, and 100 gives 0.9.
    Blood->GetMaterial().Tint.a = 0.9f * Bloodiness / kSoaked;
}

void MopScript::Update() {
    ZelvireScript& z = *Zelvire;
    if (Facet<ZelvireMethods>(z).IsPaused()) return;
    const bool held = Facet<ZelvireHands>(z).PickUp == PickUp;
    Prompt->HideButton[kPromptA] = !held;
    Prompt->HideButton[kPromptY] = held;
    if (held) {
        Facet<ZelvireHands>(z).Mop = this;
        Prompt->Refill();
        if (Facet<ZelvireActions>(z).CanMove && !Facet<ZelvireState>(z).Mopping)
            Facet<ZelvireHands>(z).Bucket ? OfferDip() : OfferSweep();
    } else if (Facet<ZelvireHands>(z).Mop == this) {
        // Clears the slot only if it is this mop's, so one lying about can't displace another in
        // her hands.
        Facet<ZelvireHands>(z).Mop = nullptr;
    }

    const bool sweeping = held && Facet<ZelvireState>(z).Mopping;
    if (sweeping) {
        // Keeps the head flat on the floor and takes only her heading; otherwise it eases back to
        // rest against the handle.
        Head->SetEulerAngles({-90, Facet<Behaviour>(z).GetNode().EulerAngles().y, 0});
    } else {
        Head->SetLocalRotation(glm::slerp(Head->LocalRotation(), kNoRotation, Eased(0.0f, 1.0f)));
    }
    // The collider's state doubles as the record of the last frame, so the sound starts and stops
    // once per sweep.
    if (sweeping == HeadCollider->IsEnabled()) return;
    HeadCollider->SetEnabled(sweeping);
    sweeping ? Swish->Play() : Swish->Stop();
}

void MopScript::OfferSweep() {
    Prompt->SetLabel(kPromptA, Bleached ? "     Sweep" : "     Dip In Bucket First!");
    if (Bleached && Prompt->IsAddressed() && Input::Pressed(Button::A)) Facet<ZelvireState>(Zelvire).Mopping = true;
}

void MopScript::OfferDip() {
    const char* objection = Objection(*Facet<ZelvireHands>(Zelvire).Bucket);
    Prompt->SetLabel(kPromptA, objection ? objection : "     Dip");
    if (objection || !Prompt->IsAddressed() || !Input::Pressed(Button::A)) return;
    // With CanMove off, Update makes no further offer while the dip lasts.
    Facet<ZelvireState>(Zelvire).ZelvireVision = Facet<ZelvireActions>(Zelvire).CanMove = false;
    Facet<ZelvireActions>(Zelvire).Dipping = true;
    Prompt->Withdraw();
    Swish->PlayOneShot("mop_dip");
}

void MopHeadScript::OnTriggerStay(Collider& other) {
    Node& puddle = other.GetNode();
    if (Mop->Bloodiness >= kSoaked || puddle.Tag() != "Puddle") return;
    const Ref<BloodPoolScript> pool = puddle.Get<BloodPoolScript>();
    if (!pool) return puddle.Destroy();
    pool->Shrink(Vec3(Time::Delta()));
    // A pool without blood is wiped up too, but doesn't soil the mop.
    if (!pool->Blood) return;
    // Ten seconds on one bloody puddle soak a clean mop; touching two at once takes half as long.
    Mop->Bloodiness += kSoakRate * Time::Delta();
    Mop->UpdateBlood();
}

}  // namespace zv
