#include "crime/disposal/garden_hole_script.h"

#include "crime/bodies/ragdoll_script.h"
#include "crime/police/police_script.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/digging.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_school.h"
#include "school/layers.h"
#include "state/globals/school_globals.h"

namespace zv {
namespace {

/// She works from the south side, at least this far from the middle.
constexpr float kStandBack = 0.5f;
/// The open hole is generous, since a single limb that slips out of it takes the whole body out.
const Vec3 kHoleSize{3, 3, 2.2f}, kMoundSize{1.6f, 0.1f, 0.7f};

}  // namespace

void GardenHoleScript::Start() {
    if (!SchoolGlobals::GetGardenGraveOccupied(ID)) return;
    SetDug(false);
    Seal();
}

void GardenHoleScript::Update() {
    // A body that is lifted out or cut up leaves without its colliders saying so.
    if (Bury && (!Corpse || Corpse->Carried)) Hold(nullptr);

    const bool has_shovel = Facet<ZelvireMethods>(Zelvire).Armed() &&
                            Facet<ZelvireMethods>(Zelvire).EquippedWeapon()->WeaponID == kShovelID;
    if (!has_shovel || Facet<ZelvireMethods>(Zelvire).Position().z >= GetNode().Position().z - kStandBack) {
        if (Prompt->IsEnabled()) Prompt->Withdraw();
        return;
    }
    Prompt->SetEnabled(true);
    if (!Prompt->Fired()) return;

    BeginDigging(*Zelvire, GetNode().Position(), Dug);
    SetDug(!Dug);
    if (!Bury) return;
    Facet<ZelvireSchool>(Zelvire).Police->RemoveCorpse(Corpse);
    VictimID = Corpse->StudentID;
    Corpse->Remove();
    SchoolGlobals::SetGardenGraveOccupied(ID, true);
    Seal();
}

void GardenHoleScript::SetDug(bool dug) {
    Dug = dug;
    Prompt->SetLabel(kPromptA, dug ? "     Fill" : "     Dig");
    MyCollider->SetSize(dug ? kHoleSize : kMoundSize);
    MyCollider->SetTrigger(dug);
    MyCollider->SetEnabled(true);
    MyMesh->SetMesh(dug ? HoleMesh : MoundMesh);
    Pile->SetActive(dug);
}

void GardenHoleScript::Seal() {
    Prompt->Withdraw();
    SetEnabled(false);
}

void GardenHoleScript::Hold(const Ref<RagdollScript>& body) {
    Corpse = body;
    Bury = static_cast<bool>(body);
    Prompt->SetLabel(kPromptA, Bury ? "     Bury" : "     Fill");
}

void GardenHoleScript::OnTriggerEnter(Collider& other) {
    if (!Dug || other.GetNode().Layer() != kBodyLayer) return;
    const Ref<RagdollScript> body = other.GetNode().GetInParent<RagdollScript>();
    if (body && body->IsEnabled()) Hold(body);
}

void GardenHoleScript::OnTriggerExit(Collider& other) {
    // A body that comes to rest switches its colliders off, and is still there.
    if (!Dug || !Corpse || Corpse->Settled || other.GetNode().Layer() != kBodyLayer) return;
    if (Corpse == other.GetNode().GetInParent<RagdollScript>()) Hold(nullptr);
}

}  // namespace zv
