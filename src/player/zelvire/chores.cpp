// Her actions with a mop, a bucket, a match or the dumpster, and rummaging.

#include "crime/cleaning/bucket_script.h"
#include "crime/cleaning/mop_script.h"
#include "crime/disposal/dumpster_handle_script.h"
#include "engine/animation/animation.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scripting.h"
#include "player/items/pick_up_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/busy_blocks.h"
#include "player/zelvire/zelvire_script.h"
#include "social/schemes/rummage_spot_script.h"

namespace zv {
namespace {

// Seconds into the bucket-drop and match-flick clips at which the thing leaves her hands.
constexpr float kLetGoTime = 1;
constexpr float kFlickForce = 250;
constexpr float kRummageSeconds = 10;
// A stick or pad at exactly this value still counts as not pushed.
constexpr float kPushed = 0.5f;

// Dip calls this on every frame of the second half of its clip. The mop's blood goes to zero on
// the first call, so the bucket takes its share once: a mop at 60 adds 30, and later calls stop at
// the early return. With no bucket the mop still comes out clean.
void RinseMop(MopScript& mop, const Ref<BucketScript>& bucket) {
    mop.Bleached = true;
    if (!mop.Sparkles->IsPlaying()) mop.Sparkles->Play();
    if (mop.Bloodiness <= 0) return;
    if (bucket) {
        bucket->Bloodiness += mop.Bloodiness / 2;
        bucket->UpdateAppearance = true;
    }
    mop.Bloodiness = 0;
    mop.UpdateBlood();
}

// Gasoline is asked for first, so it wins over any blood in the bucket; after that the blood level
// decides. Empty comes last, because the color and the puddle are chosen from what the bucket
// holds.
void Spill(BucketScript& bucket, const Vec3& offset) {
    const auto [color, liquid] = bucket.Gasoline ? std::pair(Color{1, 1, 0, 0.5f}, bucket.GasCollider)
                                 : bucket.Bloodiness < kBloodyWater
                                     ? std::pair(Color{0, 1, 1, 0.5f}, bucket.WaterCollider)
                                     : std::pair(Color{0.5f, 0, 0, 0.5f}, bucket.BloodCollider);
    Instantiate(*liquid, bucket.PourEffect->GetNode().Position() + offset);
    bucket.PourEffect->StartColor = color;
    bucket.PourEffect->Play();
    bucket.Poured = true;
    bucket.Empty();
}

}  // namespace

namespace busy {

void Dip(ZelvireScript& z) {
    if (z.Bucket) z.GetNode().EaseToFace(z.Bucket->GetNode().Position());
    ClipState& dip = z.CharacterAnimation->CrossFade("f02_dipping_00");
    if (dip.Time >= dip.Length() / 2) RinseMop(*z.Mop, z.Bucket);
    if (!dip.Finished()) return;
    // Rewound by hand, so that the next dip does not depend on where this one stopped.
    dip.Time = 0;
    z.Mop->Prompt->SetEnabled(true);
    z.EndAction(z.Dipping);
}

void Pour(ZelvireScript& z) {
    z.SettleAt(*z.Stool);
    BucketScript& bucket = *z.PickUp->Bucket;
    ClipState& pour = z.CharacterAnimation->CrossFade("f02_bucketDump" + z.PourHeight + "_00", 0);
    // Poured holds the spill to one frame of the clip. It is cleared when the clip ends, so that
    // the same bucket can be poured again.
    if (pour.Time >= z.PourTime && !bucket.Poured) Spill(bucket, z.GetNode().Forward() * z.PourDistance);
    if (!pour.Finished()) return;
    pour.Time = 0;
    bucket.Poured = false;
    z.EndAction(z.Pouring);
}

void MoveDumpster(ZelvireScript& z) {
    const float stick = Input::Value(Axis::Horizontal), dpad = Input::Value(Axis::DpadX);
    const bool right = stick > kPushed || dpad > kPushed, left = stick < -kPushed || dpad < -kPushed;
    // With Direction at -1, right pulls and left pushes; with any other value it is the other way
    // round. If stick and pad disagree, right wins, since left is not read here. With neither
    // pushed, the result goes unused.
    const bool pulls = right == (z.DumpsterHandle->Direction == -1);
    z.CharacterAnimation->CrossFade(!right && !left ? "f02_dumpsterGrab_00"
                                    : pulls         ? "f02_dumpsterPull_00"
                                                    : "f02_dumpsterPush_00");
}

void DropBucket(ZelvireScript& z) {
    z.GetNode().EaseToFace(z.DropSpot->Position() + z.DropSpot->Forward());
    z.MoveTowardsTarget(z.DropSpot->Position());
    const ClipState& drop = z.CharacterAnimation->State("f02_bucketDrop_00");
    if (drop.Time >= kLetGoTime && z.PickUp) {
        // Taken before EmptyHands, so that the bucket can still be moved afterwards, whatever
        // becomes of PickUp.
        Node& bucket = z.PickUp->GetNode();
        z.PickUp->Bucket->UpdateAppearance = z.PickUp->Bucket->Dropped = true;
        // It leaves her hands beyond the ledge, where setting it down would pull it back to her feet.
        const Vec3 over_the_edge = bucket.Position();
        z.EmptyHands();
        bucket.SetPosition(over_the_edge);
    }
    if (!drop.Finished()) return;
    z.MyController->SetRadius(kZelvireRadius);
    z.EndAction(z.BucketDropping);
}

void FlickMatch(ZelvireScript& z) {
    const ClipState& flick = z.CharacterAnimation->State("f02_flickingMatch_00");
    // Match is emptied at the end of this block, so the throw happens once although the time stays
    // past the mark. The turn comes before the push, because the force goes along the match's own
    // right side.
    if (flick.Time > kLetGoTime && z.Match) {
        Rigidbody& body = *z.Match->Get<Rigidbody>();
        // It leaves her fingers along the arc that she was shown.
        z.Match->SetRotation(z.Arc->Rotation() * Euler(0, -90, 0));
        body.Release();
        body.AddForce(z.Match->Right() * kFlickForce);
        std::exchange(z.Match, nullptr)->SetParent(nullptr);
    }
    if (!flick.Finished()) return;
    z.PickUp->GetNode().Get<PromptScript>()->SetEnabled(true);
    z.Arc->SetActive(true);
    z.EndAction(z.Flicking);
}

void Rummage(ZelvireScript& z) {
    z.SettleAt(*z.RummageSpot->Target);
    const bool done = TimerPassed(z.RummageTimer, kRummageSeconds);
    // The timer doubles as the bar's fill: at 2.5 seconds the bar is a quarter of its full width.
    z.ProgressBar->SetLocalScale({z.RummageTimer / kRummageSeconds, 1, 1});
    if (!done) return;
    z.RummageSpot->GetReward();
    z.ProgressBar->Parent()->SetActive(false);
    z.RummageSpot = nullptr;
    // Back to zero, or the next rummage would begin with time already on the bar.
    z.RummageTimer = 0;
    z.EndAction(z.Rummaging);
}

}  // namespace busy

}  // namespace zv
