// The hidden looks: the flags that her looks and the developer keys set.

#include "driver/registry.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "player/zelvire/zelvire_anims.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_egg_looks.h"
#include "player/zelvire/zelvire_eggs.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_state.h"
#include "player/zelvire/zelvire_wardrobe.h"
#include "school/manager/student_manager_script.h"

namespace zv {
namespace {

/// Hers, and the student manager's under `students.`.
bool FlagOf(const ZelvireScript& zelvire, std::string_view flag) {
    // Fetched before the name is looked at, so even her own flags can only be asked for where her
    // student manager is set.
    const StudentManagerScript& students = *Facet<ZelvireSchool>(zelvire).StudentManager;
    // Holds copies of the values as they are now, so it has to be built anew at each call. The
    // prefix keeps apart flags that both have, such as `sans` and `students.sans`.
    const std::pair<std::string_view, bool> kFlags[] = {
        {"egg", Facet<ZelvireState>(zelvire).Egg},
        {"slender", Facet<ZelvireEggs>(zelvire).Slender},
        {"sans", Facet<ZelvireEggs>(zelvire).Sans},
        {"xtan", Facet<ZelvireEggLooks>(zelvire).Xtan},
        {"dk", Facet<ZelvireEggLooks>(zelvire).DK},
        {"pk", Facet<ZelvireEggs>(zelvire).PK},
        {"demonic", Facet<ZelvireEggs>(zelvire).Demonic},
        {"flamedemonic", Facet<ZelvireEggs>(zelvire).FlameDemonic},
        {"students.pose", students.Pose},
        {"students.kong", students.DK},
        {"students.nogravity", students.NoGravity},
        {"students.spooky", students.Spooky},
        {"students.sans", students.Sans},
        {"students.titans", students.AoT},
    };
    for (const auto& [name, value] : kFlags) {
        if (name == flag) return value;
    }
    // A misspelt name must not pass for a flag that is off, or `not flag` would hold for it. It is
    // found out when the condition is checked, not when the line is read.
    throw ScriptError("there is no flag \"{}\"", flag);
}

/// `flag NAME`: one of her egg flags, or the student manager's.
const Keyword<Condition> kFlag("flag", [](Words& words) -> Condition {
    // She is looked up at each check, not kept, so the condition can still be asked after another
    // scene has loaded.
    return [flag = words.Text()](Driver& driver) { return FlagOf(FindProtagonist(driver), flag); };
});

/// `hairstyle N`
const Keyword<Condition> kHairstyle("hairstyle", [](Words& words) -> Condition {
    // The number is cut to a whole one: 3.7 asks for hairstyle 3.
    return [wanted = static_cast<int>(words.Number())](Driver& driver) {
        return Facet<ZelvireMotion>(FindProtagonist(driver)).Hairstyle == wanted;
    };
});

/// `idle "CLIP"`: the clip she stands in.
const Keyword<Condition> kIdle("idle", [](Words& words) -> Condition {
    return
        [clip = words.Text()](Driver& driver) { return Facet<ZelvireAnims>(FindProtagonist(driver)).IdleAnim == clip; };
});

/// `scale N`: the time scale.
const Keyword<Condition> kScale("scale", [](Words& words) -> Condition {
    // An exact comparison with no tolerance: a scale that is still easing towards N does not count
    // until it is equal to it. Time is global, so the driver is not needed.
    return [wanted = words.Number()](Driver&) { return Time::Scale() == wanted; };
});

/// `texture SLOT "NAME"`: the picture on that slot of her body.
const Keyword<Condition> kTexture("texture", [](Words& words) -> Condition {
    // Cut to a whole number and handed to GetMaterial as it is, with no check of the range here.
    const int slot = static_cast<int>(words.Number());
    return [slot, name = words.Text()](Driver& driver) {
        const TexturePtr& texture =
            Facet<ZelvireRig>(FindProtagonist(driver)).MyRenderer->GetMaterial(slot).MainTexture;
        // A slot without a picture simply does not match; it is no error.
        return texture && texture->Name() == name;
    };
});

/// `body NAME`: the body mesh she wears, one of those of the hidden looks or `uniform`.
const Keyword<Condition> kBody("body", [](Words& words) -> Condition {
    return [name = words.Text()](Driver& driver) {
        const ZelvireScript& zelvire = FindProtagonist(driver);
        // Points at her mesh fields, so only the one that is asked for gets read. The uniform
        // names carry their index in Uniforms, and just 1, 3 and 4 are listed: `uniform2` throws.
        const std::pair<std::string_view, const ZelvireWardrobe::MeshPtr*> kBodies[] = {
            {"punished", &Facet<ZelvireEggLooks>(zelvire).PunishedMesh},
            {"jersey", &Facet<ZelvireEggLooks>(zelvire).Jersey},
            {"costume", &Facet<ZelvireEggLooks>(zelvire).CostumeMesh},
            {"long", &Facet<ZelvireEggLooks>(zelvire).LongUniform},
            {"new", &Facet<ZelvireEggLooks>(zelvire).NewMesh},
            {"swimsuit", &Facet<ZelvireWardrobe>(zelvire).SchoolSwimsuit},
            {"robe", &Facet<ZelvireWardrobe>(zelvire).RobeMesh},
            {"uniform1", &Facet<ZelvireWardrobe>(zelvire).Uniforms[1]},
            {"uniform3", &Facet<ZelvireWardrobe>(zelvire).Uniforms[3]},
            {"uniform4", &Facet<ZelvireWardrobe>(zelvire).Uniforms[4]},
        };
        for (const auto& [body, mesh] : kBodies) {
            // Compares the mesh itself, not a name or a record of what she put on. If two fields
            // hold the same mesh, both of their names hold while she wears it.
            if (body == name) return Facet<ZelvireRig>(zelvire).MyRenderer->GetMesh() == *mesh;
        }
        // Reached only when no name matched, and only once the condition is checked, as the table
        // needs her to be in the scene.
        throw ScriptError("there is no body \"{}\"", name);
    };
});

const Keyword<Printout> kLooks("looks", [](Words&) -> Printout {
    // The return type is spelled out so that the nested braces below become a JSON object, whose
    // fields keep the order they are written in.
    return [](Driver& driver) -> nlohmann::ordered_json {
        const ZelvireScript& zelvire = FindProtagonist(driver);
        // Egg, hairstyle, idle clip and time scale can also be tested with the conditions above;
        // the eyewear, hair volume, walk and run values are only printed.
        return {{"egg", Facet<ZelvireState>(zelvire).Egg},
                {"hairstyle", Facet<ZelvireMotion>(zelvire).Hairstyle},
                {"eyewear", Facet<ZelvireEggLooks>(zelvire).EyewearID},
                {"hair_volume", Facet<ZelvireEggLooks>(zelvire).HairVolume},
                {"idle", Facet<ZelvireAnims>(zelvire).IdleAnim},
                {"walk", Facet<ZelvireAnims>(zelvire).WalkAnim},
                {"run", Facet<ZelvireAnims>(zelvire).RunAnim},
                {"time_scale", Time::Scale()}};
    };
});

}  // namespace
}  // namespace zv
