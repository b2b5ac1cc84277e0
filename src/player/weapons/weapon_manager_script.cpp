/*
 * Reads the blood and fingerprints on the weapons into totals and a killer for each victim, and
 * logs the killers when Z is pressed.
 */
#include "player/weapons/weapon_manager_script.h"

#include "engine/render/projector.h"
#include "engine/scripting.h"
#include "player/weapons/weapon_script.h"
#include "state/tables/json_script.h"

namespace zv {

void WeaponManagerScript::UpdateLabels() {
    for (const Ref<WeaponScript>& weapon : Weapons) {
        if (weapon) weapon->UpdateLabel();
    }
}

void WeaponManagerScript::CheckWeapons() {
    MurderWeapons = Fingerprints = 0;
    Victims.Fill(0);
    for (const Ref<WeaponScript>& weapon : Weapons) {
        if (!weapon || !weapon->Blood->IsEnabled()) continue;
        ++MurderWeapons;
        // A bloody weapon without prints counts as a murder weapon but names no killer.
        if (weapon->FingerprintID <= 0) continue;
        ++Fingerprints;
        for (int id = 0; id < Victims.Size(); ++id) {
            // If two weapons mark the same victim, the later one in `Weapons` wins.
            if (weapon->Victims[id]) Victims[id] = weapon->FingerprintID;
        }
    }
}

// The totals and the manager's `Victims` keep their values until `CheckWeapons` runs again.
void WeaponManagerScript::CleanWeapons() {
    for (const Ref<WeaponScript>& weapon : Weapons) {
        if (!weapon) continue;
        weapon->Blood->SetEnabled(false);
        weapon->FingerprintID = 0;
    }
}

void WeaponManagerScript::Update() {
    if (!Input::Pressed(Key::Z)) return;
    CheckWeapons();
    for (int id = 0; id < Victims.Size(); ++id) {
        if (Victims[id] == 0) continue;
        const std::string killer = Victims[id] == kHerFingerprints ? "Zelvire-chan" : JSON->Students[Victims[id]].Name;
        LogInfo("The student named {} was killed by {}!", JSON->Students[id].Name, killer);
    }
}

}  // namespace zv
