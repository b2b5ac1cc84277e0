#include "crime/police/police_script.h"
#include "driver/registry.h"
#include "engine/scene/scene.h"

namespace zv {
namespace {

const Keyword<Printout> kPolice("police", [](Words&) -> Printout {
    return [](Driver& driver) {
        const PoliceScript& police = *driver.GetScene().FindFirst<PoliceScript>();
        return nlohmann::ordered_json{
            {"called", police.Called || police.Show},
            {"timer", ToJson(police.Timer)},
            {"corpses", police.Corpses},
            {"deaths", police.Deaths},
            {"witnesses", police.Witnesses},
            {"murder_weapons", police.MurderWeapons},
            {"blood", police.FloorBlood()},
        };
    };
});

}  // namespace
}  // namespace zv
