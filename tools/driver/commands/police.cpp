/*
 * Reports the counts that the police script keeps, and lets a script test one of them. Both go
 * through the same ledger, built afresh at each call, so a condition accepts the field names that
 * the printout shows.
 */
#include "crime/police/police_script.h"
#include "driver/registry.h"
#include "engine/scene/scene.h"

namespace zv {
namespace {

nlohmann::ordered_json Ledger(Driver& driver) {
    const PoliceScript& police = *driver.GetScene().FindFirst<PoliceScript>();
    return nlohmann::ordered_json{
        {"called", police.Called || police.Show},
        {"timer", ToJson(police.Timer)},
        {"corpses", police.Corpses},
        {"hidden", police.HiddenCorpses},
        {"deaths", police.Deaths},
        {"witnesses", police.Witnesses},
        {"murder_weapons", police.MurderWeapons},
        {"bloody_weapons", police.BloodyWeapons},
        {"blood", police.FloorBlood()},
    };
}

const Keyword<Printout> kPolice("police", [](Words&) -> Printout { return Ledger; });

/// `police FIELD N`: a count of the printout is N.
const Keyword<Condition> kPoliceCount("police", [](Words& words) -> Condition {
    const std::string field = words.Text();
    return [field, wanted = words.Number()](Driver& driver) {
        const nlohmann::ordered_json ledger = Ledger(driver);
        // The order matters: `[]` on a constant object requires the key to exist. A field such as
        // `called` is there but is a boolean, so it is refused too.
        if (!ledger.contains(field) || !ledger[field].is_number())
            throw ScriptError("the ledger has no count \"{}\"", field);
        return ledger[field].get<float>() == wanted;
    };
});

}  // namespace
}  // namespace zv
