/*
 * Lets her wear the box by parenting it to her hips: the prompt puts it on, Update sets its tilt
 * while it is worn, and RB drops it. No flag records this; IsWorn compares the box's parent with
 * her hips, so attaching and detaching are what change the state.
 */
#include "school/lockers/cardboard_box_script.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_rig.h"

namespace zv {
namespace {

const Vec3 kPlaceOnHips{0, -0.3f, 0.21f};

}  // namespace

void CardboardBoxScript::Update() {
    if (Prompt->Fired()) PutOn();
    if (!IsWorn()) return;

    // Cleared first so that the box takes the hips' turn afresh each frame; then, unless she
    // crawls, the pitch is zeroed: (20, 90, 5) becomes (0, 90, 5).
    Node& box = GetNode().SetLocalRotation(kNoRotation);
    if (Facet<ZelvireMotion>(Zelvire).Stance.Current() != StanceType::Crawling)
        box.SetEulerAngles(box.EulerAngles() * Vec3(0, 1, 1));
    if (Input::Pressed(Button::RB)) Drop();
}

bool CardboardBoxScript::IsWorn() const {
    return Facet<ZelvireRig>(Zelvire).Hips == GetNode().Parent();
}

void CardboardBoxScript::PutOn() {
    Prompt->MyCollider->SetEnabled(false);
    Prompt->Withdraw();
    GetNode().Get<Rigidbody>()->Hold();
    GetNode().AttachTo(*Facet<ZelvireRig>(Zelvire).Hips, kPlaceOnHips);
    PlaySound("cardboard");
}

void CardboardBoxScript::Drop() {
    Prompt->MyCollider->SetEnabled(true);
    Prompt->SetEnabled(true);
    // It tilts with her as she crawls, and would stay on its face.
    GetNode().SetEulerAngles({0, Facet<Behaviour>(Zelvire).GetNode().EulerAngles().y, 0});
    GetNode().Get<Rigidbody>()->Release();
    GetNode().SetParent(nullptr);
    PlaySound("cardboard");
}

}  // namespace zv
