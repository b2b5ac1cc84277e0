/*
 * Keeps the kidnapping checklist of a room, turns an attack there into a jab, and lets her take
 * the vial that the list asks for. While she is inside, TickOff writes each condition into the
 * icons and the label. TranqCheck reads those widgets back, so they hold the state as well as show
 * it. When it succeeds it sets StopChecking, and Update fades the list out and switches the script
 * off.
 */
#include "crime/hiding/tranq_detector_script.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/attacks/attack_manager_script.h"
#include "player/items/inventory_script.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_ids.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_state.h"
#include "school/doors/door_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_identity.h"
#include "state/globals/class_globals.h"
#include "state/globals/school_globals.h"

namespace zv {
namespace {

void Tick(Sprite& icon, bool done) {
    icon.SetSpriteName(done ? "Yes" : "No");
}

}  // namespace

void TranqDetectorScript::Start() {
    Checklist->SetAlpha(0);
}

bool TranqDetectorScript::IsSheInside() const {
    return MyCollider->Contains(Facet<ZelvireMethods>(Zelvire).Position());
}

void TranqDetectorScript::Update() {
    if (StopChecking) {
        if (Checklist->FadeTo(0, 1)) SetEnabled(false);
        return;
    }
    const bool inside = IsSheInside();
    if (inside) TickOff();
    Checklist->FadeTo(inside ? 1 : 0, 1);
}

void TranqDetectorScript::TickOff() {
    // With a prisoner already held the icons are left as they were. The changed label is enough to
    // refuse, since TranqCheck compares it with kTitle.
    if (SchoolGlobals::KidnapVictim > 0) {
        KidnappingLabel->Text = "There is no room for another prisoner in your basement.";
        return;
    }
    const ZelvireScript& z = *Zelvire;
    // Exactly one follower counts: with two, has_one is false and the icon shows "No". The
    // reference is tested as well because the lines below read the follower's identity through it.
    const bool has_one = Facet<ZelvireMotion>(z).Followers == 1 && Facet<ZelvireHands>(z).Follower;
    if (has_one)
        KidnappingLabel->Text = Facet<StudentIdentity>(Facet<ZelvireHands>(z).Follower).Male
                                    ? "You cannot kidnap male students at this point in time."
                                    : kTitle;
    Tick(*TranquilizerIcon, Facet<ZelvireSchool>(z).Inventory->Tranquilizer);
    Tick(*FollowerIcon, has_one && !Facet<StudentIdentity>(Facet<ZelvireHands>(z).Follower).Male);
    // Grade and bonus are added, so grade 0 with bonus 1 earns the tick, and 0 with 0 does not.
    Tick(*BiologyIcon, ClassGlobals::BiologyGrade + ClassGlobals::BiologyBonus != 0);
    Tick(*SyringeIcon,
         Facet<ZelvireMethods>(z).Armed() && Facet<ZelvireMethods>(z).EquippedWeapon()->WeaponID == kSyringeID);
    Tick(*DoorIcon, !Door->Open);
}

void TranqDetectorScript::TranqCheck() {
    // The icons keep their ticks when she leaves, and must not vouch for an attack elsewhere.
    if (StopChecking || !IsSheInside() || KidnappingLabel->Text != kTitle) return;
    // A single icon without "Yes" leaves the attack as it was, with the vial unspent and the door
    // untouched.
    for (const Ref<Sprite>& icon : {TranquilizerIcon, FollowerIcon, BiologyIcon, SyringeIcon, DoorIcon}) {
        if (icon->SpriteName() != "Yes") return;
    }
    PlaySound(Random::Pick(TranqClips));
    Door->Prompt->Withdraw();
    Door->SetEnabled(false);
    Facet<ZelvireSchool>(Zelvire).Inventory->Tranquilizer = false;
    Facet<ZelvireState>(Zelvire).CanTranq = true;
    Facet<ZelvireMethods>(Zelvire).EquippedWeapon()->Type = WeaponType::Syringe;
    Facet<ZelvireSchool>(Zelvire).AttackManager->Stealth = true;
    StopChecking = true;
}

// The flag set here is the one TickOff reads and a successful TranqCheck clears. The node is
// destroyed with the theft, so each vial can be taken once.
void TranquilizerScript::Update() {
    if (!Prompt->Fired()) return;
    Facet<ZelvireSchool>(Zelvire).Inventory->Tranquilizer = true;
    Facet<ZelvireMotion>(Zelvire).TheftTimer = 1;
    PlaySound("vial_take");
    GetNode().Destroy();
}

}  // namespace zv
