#include "crime/cleaning/washing.h"

#include "crime/cleaning/blood_cleaner_script.h"
#include "crime/cleaning/bucket_script.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/scripting.h"
#include "player/items/pick_up_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_script.h"

namespace zv {
namespace {

constexpr float kDressingSeconds = 1.5f, kSteamHeight = 0.81f;

bool InChangingRoom(const Vec3& at) {
    return at.x > 43 && at.x < 51 && at.z > 2 && at.z < 14;
}

}  // namespace

void OfferIf(PromptScript& prompt, bool offered) {
    if (offered != prompt.IsEnabled()) offered ? prompt.SetEnabled(true) : prompt.Withdraw();
}

void SinkScript::Update() {
    const Ref<PickUpScript> held = Zelvire->PickUp;
    const bool bucket = held && held->Bucket && held->Bucket->Dumbbells == 0;
    const bool robot = held && held->BloodCleaner && held->BloodCleaner->Blood > 0;
    OfferIf(*Prompt, bucket || robot);
    if (!bucket && !robot) return;

    const bool fills = bucket && !held->Bucket->Full;
    Prompt->SetLabel(kPromptA, robot ? "     Empty Robot" : fills ? "     Fill Bucket" : "     Empty Bucket");
    if (!Prompt->Fired()) return;
    PlaySound(fills ? AudioClip("bucket_fill") : AudioClip("bucket_pour"));
    if (bucket) return fills ? held->Bucket->Fill() : held->Bucket->Empty();
    held->BloodCleaner->Blood = 0;
    held->BloodCleaner->Lens->SetActive(false);
}

void ShowerStoolScript::Update() {
    ZelvireScript& z = *Zelvire;
    OfferIf(*Prompt, z.Schoolwear == SchoolwearType::Robe && !z.PickUp && !z.Dragging);
    if (Prompt->Fired()) {
        z.EmptyHands();
        z.Stool = StoolSpot;
        z.CanMove = false;
        z.Bathing = true;
        Water->Play();
        Sound->Play();
    } else if (!z.Bathing && Water->IsPlaying()) {
        Water->Stop();
        Sound->Stop();
    }
}

void FoldedUniformScript::Update() {
    if (!Clean) return;
    ZelvireScript& z = *Zelvire;
    InPosition = InChangingRoom(z.Position());
    Prompt->HideButton[kPromptA] = !z.WashSteam[0]->IsActive() || z.Bloodiness() != 0 || !InPosition;
    if (Prompt->Fired()) {
        Instantiate(*SteamCloud, z.Position() + kUp * kSteamHeight);
        z.CharacterAnimation->CrossFade("f02_changing_00");
        z.ChangingClothes = changing_ = true;
        z.CanMove = false;
    }
    if (!changing_ || !TimerPassed(Timer, kDressingSeconds)) return;
    z.Schoolwear = SchoolwearType::Uniform;
    z.ChangeSchoolwear();
    GetNode().Destroy();
}

}  // namespace zv
