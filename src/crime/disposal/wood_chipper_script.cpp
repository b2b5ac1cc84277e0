/*
 * Runs the wood chipper: an empty bucket goes under the spout, a body goes in, and ten seconds of
 * shredding fill the bucket with blood. Y is offered only while the machine is not Occupied, and A
 * only while it is and the bucket under the spout is empty. Update handles the presses before it
 * advances the run, so shredding begins in the same frame as the press. The bucket belongs to the
 * machine from TakeBucket until Shred gives it back, shortly before the run ends.
 */
#include "crime/disposal/wood_chipper_script.h"

#include "crime/cleaning/bucket_script.h"
#include "crime/disposal/feeding.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scripting.h"
#include "player/items/pick_up_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"

namespace zv {
namespace {

constexpr float kOpenPitch = -90, kSlamPitch = -36, kLidSpeed = 360;
constexpr float kSprayStart = 0.33333f, kSprayEnd = 9, kShredSeconds = 10;
constexpr float kSlowFill = 0.05f;
constexpr float kShake = 0.006f;

bool IsEmptyBucket(const Ref<PickUpScript>& item) {
    // Empty hands, or an item that is no bucket, give false, so the test serves both for her hands
    // and for the spout.
    return item && item->Bucket && !item->Bucket->Full;
}

}  // namespace

void WoodChipperScript::Update() {
    BucketPrompt->HideButton[kPromptA] = Bucket || !IsEmptyBucket(Facet<ZelvireHands>(Zelvire).PickUp);
    if (BucketPrompt->Fired() && IsEmptyBucket(Facet<ZelvireHands>(Zelvire).PickUp)) TakeBucket();
    SwingLid();

    Prompt->HideButton[kPromptY] = Occupied || !Facet<ZelvireHands>(Zelvire).Ragdoll;
    Prompt->HideButton[kPromptA] = !Occupied || !IsEmptyBucket(Bucket);
    if (Prompt->Fired(kPromptY) && Facet<ZelvireHands>(Zelvire).Ragdoll) {
        Time::SetScale(1);
        VictimList.Add(BeginFeeding(*Zelvire, Facet<ZelvireActions>(Zelvire).Chipping));
        Open = true;
    }
    if (Prompt->Fired(kPromptA)) BeginShredding();
    if (Shredding) Shred();
}

void WoodChipperScript::TakeBucket() {
    Bucket = Facet<ZelvireHands>(Zelvire).PickUp;
    Facet<ZelvireMethods>(Zelvire).EmptyHands();
    // Without physics and collider the bucket stays where it is put; Shred switches the collider
    // and the prompt on again.
    Bucket->MyRigidbody->SetKinematic(true);
    Bucket->MyCollider->SetEnabled(false);
    Bucket->Prompt->Withdraw();
    Bucket->GetNode().PlaceAt(*BucketPoint);
}

void WoodChipperScript::SwingLid() {
    if (Rotation == (Open ? kOpenPitch : 0)) return;
    if (Open && Rotation == 0) MyAudio->PlayOneShot(OpenAudio);
    Approach(Rotation, Open ? kOpenPitch : 0, kLidSpeed);
    // The angles are negative, so closing means rising towards 0. From -90 the lid takes 0.15
    // seconds to reach -36, then slams to 0.
    if (!Open && Rotation > kSlamPitch) {
        MyAudio->PlayOneShot(CloseAudio);
        Rotation = 0;
    }
    Lid->SetLocalEulerAngles({Rotation, 0, 0});
}

void WoodChipperScript::BeginShredding() {
    VanishWithoutTrace(*Zelvire, VictimID);
    MyAudio->PlayOneShot(ShredAudio);
    Prompt->Withdraw();
    Shredding = true;
}

void WoodChipperScript::Shred() {
    const bool done = TimerPassed(Timer, kShredSeconds);
    // The timer drives the shake, at two different rates so that x and y do not move in step, and
    // by at most 0.006 on each axis. The last frame puts the housing back at rest.
    Housing->SetLocalPosition(done ? kZero : kShake * Vec3(std::sin(Timer * 83), std::sin(Timer * 61), 0));
    if (Bucket) {
        // Taken before Bucket is cleared below, so that the fill speed can still be set back
        // afterwards.
        BucketScript& bucket = *Bucket->Bucket;
        bucket.UpdateAppearance = true;
        // Full also serves as the mark that the spray has begun, so this runs once per bucket.
        if (Timer >= kSprayStart && !bucket.Full) {
            BloodSpray->Play();
            SprayAudio->Play();
            bucket.Full = true;
            bucket.Bloodiness = 100;
            bucket.FillSpeed = kSlowFill;
        }
        // The bucket is released at 9 seconds, while the machine runs on to 10; with Bucket empty,
        // the last second skips this whole block.
        if (Timer >= kSprayEnd) {
            Bucket->MyCollider->SetEnabled(true);
            Bucket->Prompt->SetEnabled(true);
            Bucket = nullptr;
            bucket.FillSpeed = 1;
            BloodSpray->Stop();
            SprayAudio->Stop();
        }
    }
    if (!done) return;
    Prompt->SetEnabled(true);
    Shredding = Occupied = false;
    Timer = 0;
}

}  // namespace zv
