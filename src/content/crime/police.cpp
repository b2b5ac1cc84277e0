#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/ui/interface.h"
#include "crime/police/police_script.h"
#include "player/zelvire/zelvire_script.h"

namespace zv {

void AddPolice(SchoolDay& day) {
    auto& police = day.Add<PoliceScript>("Police");
    police.BloodParent = day.GetScene().NewNode("BloodParent");
    police.Darkness = InterfaceOf(day.GetScene()).Overlay.Fade(kTransparent);
    day.The<ZelvireScript>().Police = police;
}

}  // namespace zv
