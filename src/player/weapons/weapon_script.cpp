// Taking a weapon up and putting it down.

#include "player/weapons/weapon_script.h"

#include "crime/disposal/incinerator_script.h"
#include "crime/police/police_script.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/scripting.h"
#include "player/camera/outline_script.h"
#include "player/items/loose_object.h"
#include "player/items/pick_up_script.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_manager_script.h"
#include "player/weapons/weapon_menu_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_anims.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_screen.h"
#include "player/zelvire/zelvire_state.h"
#include "school/manager/student_manager_script.h"
#include "social/notifications/notification_manager_script.h"
#include "state/globals/club_globals.h"

namespace zv {
namespace {

constexpr float kLowPromptOffset = 0.2f;
const Vec3 kStruggleGrip{-0.01f, 0.005f, -0.01f};

/// Ground where a weapon would be out of reach, and where it is put instead.
struct Trap {
    // Bounds on the ground plane, so the y of each holds a world z.
    Vec2 Min, Max;
    Vec3 WayOut;
};
// Each way out lies outside its own bounds or on their edge, and the comparisons in UpdateLying
// are strict, so a weapon once moved is not caught again. One at x 0, z 100 goes to z 79, where 79
// > 79 fails.
const Trap kTraps[] = {{{-89, -13.5f}, {-79, -3.5f}, {-80.75f, 1, -2.75f}}, {{-21, 79}, {21, 121}, {0, 1, 79}}};

ClubType OwningClub(int weapon_id) {
    if (weapon_id == kBatID || weapon_id == kDumbbellID) return ClubType::Sports;
    return weapon_id == kShovelID ? ClubType::Gardening : ClubType::None;
}

}  // namespace

void WeaponScript::OnCreate() {
    Zelvire = FindZelvire(GetScene());
    MyCollider->IgnoreCollision(*Facet<ZelvireRig>(Zelvire).MyController);
    // Saved before BePickedUp paints the outlines black, for Drop to paint back. The weapon needs
    // at least one outline.
    OriginalColor = Outline[0]->color;
    // The low offset lasts until the first drop, when Drop puts back the value saved here.
    if (StartLow) OriginalOffset = std::exchange(Prompt->OffsetY[kPromptY], kLowPromptOffset);
    if (DisableCollider) MyCollider->SetEnabled(false);
    OriginalClip = MyAudio->Clip;
    MyRigidbody->SetKinematic(true);
}

bool WeaponScript::IsEquipped() const {
    return Facet<ZelvireMethods>(Zelvire).EquippedWeapon() == this;
}

void WeaponScript::Update() {
    // Tested first, because a saw still in her hand would otherwise take the kill-pose branch and
    // its cuts would not advance.
    if (Dismembering) {
        UpdateDismembering();
    } else if (IsEquipped()) {
        UpdateKillPose();
    } else {
        UpdateLying();
    }
}

void WeaponScript::UpdateLying() {
    // With a parent it is being held by something, so it must neither settle nor be moved out of a
    // trap.
    if (GetNode().Parent()) return;
    SettleInTime(*MyRigidbody, KinematicTimer);
    const Vec3 at = GetNode().Position();
    for (const Trap& trap : kTraps) {
        if (at.x > trap.Min.x && at.x < trap.Max.x && at.z > trap.Min.y && at.z < trap.Max.y) {
            GetNode().SetPosition(trap.WayOut);
        }
    }
}

void WeaponScript::LateUpdate() {
    if (Prompt->Fired(kPromptY)) BePickedUp();
    // The dump timer and the check for a stray weapon below concern only a weapon that is not in
    // use, so they are skipped here.
    if (IsEquipped()) return KeepInHand();

    if (Dumped && TimerPassed(DumpTimer, kDumpSeconds)) {
        // A clean one was never counted among the bloody weapons, so burning it must take none off the ledger.
        if (Evidence) ++Facet<ZelvireSchool>(Zelvire).Incinerator->MurderWeapons;
        GetNode().Destroy();
    }
    // A concealable weapon that still hangs from her item parent while none of her slots holds it
    // has been displaced, so it falls.
    if (Concealable && Facet<ZelvireRig>(Zelvire).ItemParent == GetNode().Parent() &&
        !Facet<ZelvireHands>(Zelvire).Weapon.Contains(this))
        Drop();
}

void WeaponScript::KeepInHand() {
    GetNode().SetLocalScale(1);
    if (Facet<ZelvireActions>(Zelvire).Struggling) {
        GetNode().SetLocalPosition(kStruggleGrip);
    } else if (Facet<ZelvireActions>(Zelvire).CanMove) {
        // While she neither struggles nor can move, the pose is left alone. Resetting it then
        // would undo the turn that UpdateKillPose gives a knife.
        GetNode().SetLocalPose(kZero, kNoRotation);
    }
}

/// Frees a slot for this weapon and her hands for holding it, and tells which slot.
int WeaponScript::MakeRoom() {
    ZelvireScript& z = *Zelvire;
    // The large weapon and any carried item go whatever kind of weapon is coming, even one that
    // fits a pocket.
    if (Facet<ZelvireHands>(z).Weapon[kLargeWeaponSlot]) Facet<ZelvireHands>(z).Weapon[kLargeWeaponSlot]->Drop();
    if (Facet<ZelvireHands>(z).PickUp) Facet<ZelvireHands>(z).PickUp->Drop();
    LetGoOfBody(z);

    int slot = kLargeWeaponSlot;
    // An empty pocket 1 is taken first, then pocket 2 if it is empty or its weapon is the one
    // drawn. With both full and the weapon of pocket 2 active, that one is given up; otherwise
    // pocket 1 loses its own. The choice must agree with the swap that UpdateLabel announces.
    if (Concealable)
        slot = !Facet<ZelvireHands>(z).Weapon[1]                                                                 ? 1
               : !Facet<ZelvireHands>(z).Weapon[2] || Facet<ZelvireHands>(z).Weapon[2]->GetNode().IsActiveSelf() ? 2
                                                                                                                 : 1;
    if (Facet<ZelvireHands>(z).Weapon[slot]) Facet<ZelvireHands>(z).Weapon[slot]->Drop();
    // The new weapon is not in the array yet, so this hides what stays in her pockets and leaves
    // the new one visible.
    for (const Ref<WeaponScript>& pocketed : Facet<ZelvireHands>(z).Weapon) {
        if (pocketed) pocketed->GetNode().SetActive(false);
    }
    return slot;
}

void WeaponScript::BePickedUp() {
    ZelvireScript& z = *Zelvire;
    if (Prompt->Suspicious) Facet<ZelvireMotion>(z).TheftTimer = 1;
    PaintOutlines(Outline, kBlack);
    GetNode().AttachTo(*Facet<ZelvireRig>(z).ItemParent);
    MyCollider->SetEnabled(false);
    MyRigidbody->SetConstraints(Freeze::All);

    // The drops inside MakeRoom can set Equipped to 0, so the slot is stored only after it
    // returns.
    Facet<ZelvireHands>(z).Equipped = MakeRoom();
    Facet<ZelvireHands>(z).Weapon[Facet<ZelvireHands>(z).Equipped] = this;
    Prompt->Withdraw();
    Facet<ZelvireHands>(z).NearestPrompt = nullptr;
    // SuspicionCheck calls a weapon without an owning club suspicious. The guard keeps such a
    // weapon's own setting, so a harmless one stays harmless.
    if (OwningClub(WeaponID) != ClubType::None) SuspicionCheck();
    Drawn();
    Facet<ZelvireScreen>(z).WeaponMenu->UpdateSprites();

    // Pairs with the increment in Drop, so that a bloody weapon counts while it is out of her
    // hands and pockets.
    if (Evidence) --Facet<ZelvireSchool>(z).Police->BloodyWeapons;
    if (WeaponID == kCyborgSwordID) {
        Facet<ZelvireAnims>(z).IdleAnim = "CyborgNinja_Idle_Armed";
        Facet<ZelvireAnims>(z).WalkAnim = "CyborgNinja_Walk_Armed";
        Facet<ZelvireAnims>(z).RunAnim = "CyborgNinja_Run_Armed";
    }
    // UpdateLying passes this timer to SettleInTime, so the count starts afresh once the weapon
    // lies free again.
    KinematicTimer = 0;
}

void WeaponScript::Drawn() {
    ZelvireScript& z = *Zelvire;
    // With gloves on, whatever prints the weapon already bears are kept.
    if (!Facet<ZelvireState>(z).Gloved) FingerprintID = kHerFingerprints;
    Facet<ZelvireSchool>(z).StudentManager->UpdateStudents();
    Facet<ZelvireSchool>(z).WeaponManager->UpdateLabels();
    // The notice appears only on the change from unwarned to warned. Going from one suspicious
    // weapon to another repeats nothing, while drawing a harmless one clears the flag and lets the
    // next notice through.
    if (Suspicious && !Facet<ZelvireState>(z).WeaponWarning)
        Facet<ZelvireSchool>(z).NotificationManager->DisplayNotification(NotificationType::Armed);
    Facet<ZelvireState>(z).WeaponWarning = Suspicious;
    PlaySound(EquipClip);
}

// MakeRoom also calls this on the weapons it displaces, so it may run on a pocketed one whose node
// is inactive. `Dumped` must be set beforehand, since it decides where the weapon lands.
void WeaponScript::Drop() {
    ZelvireScript& z = *Zelvire;
    if (WeaponID == kCyborgSwordID) {
        Facet<ZelvireAnims>(z).IdleAnim = "CyborgNinja_Idle_Unarmed";
        Facet<ZelvireAnims>(z).WalkAnim = Facet<ZelvireAnims>(z).OriginalWalkAnim;
        Facet<ZelvireAnims>(z).RunAnim = "CyborgNinja_Run_Unarmed";
    }
    if (StartLow) Prompt->OffsetY[kPromptY] = OriginalOffset;
    // Equipped falls back to 0 only if this was the weapon in use; losing another one leaves her
    // hand as it was.
    if (const int slot = Facet<ZelvireHands>(z).Weapon.IndexOf(this); slot >= 0) {
        Facet<ZelvireHands>(z).Weapon[slot] = nullptr;
        if (Facet<ZelvireHands>(z).Equipped == slot) Facet<ZelvireHands>(z).Equipped = 0;
    }
    Facet<ZelvireSchool>(z).StudentManager->UpdateStudents();

    GetNode().SetActive(true);
    // Lifts the freeze that BePickedUp put on the body, without which it could not fall.
    MyRigidbody->SetConstraints(Freeze::None);
    LetFall(*MyRigidbody, z);
    // On its side, or a long one could land standing on its end.
    GetNode().SetEulerAngles({0, GetNode().EulerAngles().y, 80});
    if (Dumped) {
        GetNode().SetPosition(Facet<ZelvireSchool>(z).Incinerator->DumpPoint->Position());
    } else {
        // A dumped weapon skips this, so its collider stays off, as BePickedUp left it, until
        // LateUpdate destroys it.
        Prompt->SetEnabled(true);
        MyCollider->SetEnabled(true);
    }
    if (Evidence) ++Facet<ZelvireSchool>(z).Police->BloodyWeapons;
    PaintOutlines(Outline, Evidence ? EvidenceColor : OriginalColor);
    ReturnFromTheSky(GetNode());
}

void WeaponScript::UpdateLabel() {
    if (!GetNode().IsActive()) return;
    const ZelvireScript& z = *Zelvire;
    // Only with both pockets full does taking this one cost her another, so only then does the
    // label name a swap.
    if (Concealable && Facet<ZelvireHands>(z).Weapon[1] && Facet<ZelvireHands>(z).Weapon[2]) {
        const WeaponScript& given_up = *Facet<ZelvireHands>(z).Weapon[Facet<ZelvireHands>(z).Equipped == 2 ? 2 : 1];
        Prompt->SetLabel(kPromptY, "     Swap " + given_up.Name + " for " + Name);
    } else {
        Prompt->SetLabel(kPromptY, "     " + Name);
    }
}

void WeaponScript::SuspicionCheck() {
    const ClubType club = OwningClub(WeaponID);
    // A bat is unsuspicious while her club is Sports and suspicious in any other club or none.
    Suspicious = club == ClubType::None || ClubGlobals::Club != club;
}

}  // namespace zv
