/*
 * Sends the robot to the first child of BloodParent and cleans it on arrival, as long as she isn't
 * holding the robot, it has room and a stain is left. Update picks the stain and steers; Clean
 * shrinks it and fills Blood, which ends the work at 100.
 */
#include "crime/cleaning/blood_cleaner_script.h"

#include "crime/blood/blood_pool_script.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/mover.h"
#include "engine/scripting.h"
#include "engine/ui/label.h"
#include "player/items/pick_up_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"

namespace zv {
namespace {

constexpr float kCapacity = 100, kReach = 0.45f;
constexpr const char* kFloorNames[] = {"1", "2", "3", "R"};

}  // namespace

void BloodCleanerScript::Update() {
    const bool works =
        Facet<ZelvireHands>(PickUp->Zelvire).PickUp != PickUp && Blood < kCapacity && BloodParent->ChildCount() > 0;
    Pathfinding->SetOn(works);
    // Acts on a change alone, so the hum isn't restarted each frame.
    if (works != Hum->IsPlaying()) works ? Hum->Play() : Hum->Stop();
    if (!works) return;

    // Its mover keeps it on the floor from here on.
    PickUp->MyRigidbody->SetKinematic(true);
    Node& stain = BloodParent->Child(0);
    Pathfinding->Target = stain;
    Label->Text = kFloorNames[StoreyUnder(stain.Position().y)];
    const bool there = GetNode().DistanceTo(stain) < kReach;
    Pathfinding->Speed = there ? 0 : 1;
    if (there) Clean(stain);
}

void BloodCleanerScript::Clean(Node& stain) {
    const Ref<BloodPoolScript> pool = stain.Get<BloodPoolScript>();
    // A child with no pool to shrink goes at once; left there, it would stay first and hold the
    // robot up.
    if (!pool) return stain.Destroy();
    pool->Shrink({Time::Delta(), Time::Delta(), 0});
    if (Approach(Blood, kCapacity)) Lens->SetActive(true);
}

}  // namespace zv
