#pragma once

#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"
#include "state/tables/student_json.h"

namespace zv {

class JsonScript;

/// Knows every weapon of the school, and what the police would read from them.
class WeaponManagerScript : public Behaviour {
public:
    /// By `WeaponID`, with the spare dumbbells after them. Entry 0 is empty, as is that of an incinerated weapon.
    Array<Ref<WeaponScript>> Weapons;
    WIRED(JsonScript, JSON);

    // Found by CheckWeapons.
    /// By student id: the fingerprints on the bloody weapon that killed the student.
    Array<int> Victims = Array<int>(kStudentSlots);
    int MurderWeapons = 0, Fingerprints = 0;

    void UpdateLabels();
    void CheckWeapons();
    void CleanWeapons();

    void Update() override;
};

}  // namespace zv
