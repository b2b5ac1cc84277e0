/*
 * Covers washing up: the sink for buckets and the robot, the shower, and changing into a clean
 * uniform. Each script checks her state every frame to decide what its prompt offers, and acts
 * when the prompt fires. The shower and the uniform then run on until her bathing ends or the
 * dressing time is up.
 */
#include "crime/cleaning/washing.h"

#include "crime/cleaning/blood_cleaner_script.h"
#include "crime/cleaning/bucket_script.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/scripting.h"
#include "player/items/pick_up_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_state.h"

namespace zv {
namespace {

constexpr float kDressingSeconds = 1.5f, kSteamHeight = 0.81f;

bool InChangingRoom(const Vec3& at) {
    // The edges are outside: x 47, z 8 is in, x 43 is not. Height isn't tested.
    return at.x > 43 && at.x < 51 && at.z > 2 && at.z < 14;
}

}  // namespace

void OfferIf(PromptScript& prompt, bool offered) {
    if (offered != prompt.IsEnabled()) offered ? prompt.SetEnabled(true) : prompt.Withdraw();
}

void SinkScript::Update() {
    const Ref<PickUpScript> held = Facet<ZelvireHands>(Zelvire).PickUp;
    // A bucket with even one dumbbell in it gets no offer here.
    const bool bucket = held && held->Bucket && held->Bucket->Dumbbells == 0;
    const bool robot = held && held->BloodCleaner && held->BloodCleaner->Blood > 0;
    OfferIf(*Prompt, bucket || robot);
    if (!bucket && !robot) return;

    const bool fills = bucket && !held->Bucket->Full;
    Prompt->SetLabel(kPromptA, robot ? "     Empty Robot" : fills ? "     Fill Bucket" : "     Empty Bucket");
    if (!Prompt->Fired()) return;
    PlaySound(fills ? AudioClip("bucket_fill") : AudioClip("bucket_pour"));
    if (bucket) return fills ? held->Bucket->Fill() : held->Bucket->Empty();
    // Reached only with the robot, since a bucket has returned by now. The lens has to be put out
    // here because the robot's own script only lights it.
    held->BloodCleaner->Blood = 0;
    held->BloodCleaner->Lens->SetActive(false);
}

void ShowerStoolScript::Update() {
    ZelvireScript& z = *Zelvire;
    // She must be in her robe, with no pick-up in hand and nobody carried or dragged.
    OfferIf(*Prompt, Facet<ZelvireMotion>(z).Schoolwear == SchoolwearType::Robe && !Facet<ZelvireHands>(z).PickUp &&
                         !Facet<ZelvireState>(z).Carrying && !Facet<ZelvireState>(z).Dragging);
    if (Prompt->Fired()) {
        Facet<ZelvireMethods>(z).EmptyHands();
        Facet<ZelvireHands>(z).Stool = StoolSpot;
        Facet<ZelvireActions>(z).CanMove = false;
        Facet<ZelvireActions>(z).Bathing = true;
        Water->Play();
        Sound->Play();
    } else if (!Facet<ZelvireActions>(z).Bathing && Water->IsPlaying()) {
        // The running water is the record that this shower is on, so it is shut off once, after
        // Bathing ends.
        Water->Stop();
        Sound->Stop();
    }
}

void FoldedUniformScript::Update() {
    if (!Clean) return;
    ZelvireScript& z = *Zelvire;
    InPosition = InChangingRoom(Facet<ZelvireMethods>(z).Position());
    // The button shows only while her steam is active, no blood is left on her and she is in the
    // room.
    Prompt->HideButton[kPromptA] =
        !Facet<ZelvireRig>(z).WashSteam[0]->IsActive() || Facet<ZelvireMethods>(z).Bloodiness() != 0 || !InPosition;
    if (Prompt->Fired()) {
        Instantiate(*SteamCloud, Facet<ZelvireMethods>(z).Position() + kUp * kSteamHeight);
        Facet<ZelvireRig>(z).CharacterAnimation->CrossFade("f02_changing_00");
        // ChangingClothes is hers, but changing_ belongs to this uniform, so others lying about
        // don't start their timers.
        Facet<ZelvireActions>(z).ChangingClothes = changing_ = true;
        Facet<ZelvireActions>(z).CanMove = false;
    }
    // The timer isn't touched until changing_ is set, so the 1.5 seconds count from the press.
    if (!changing_ || !TimerPassed(Timer, kDressingSeconds)) return;
    // Set before ChangeSchoolwear, so that the new outfit is already recorded when it runs.
    Facet<ZelvireMotion>(z).Schoolwear = SchoolwearType::Uniform;
    Facet<ZelvireMethods>(z).ChangeSchoolwear();
    GetNode().Destroy();
}

}  // namespace zv
