// The hidden looks: the flags that her looks and the developer keys set.

#include "driver/registry.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "player/zelvire/zelvire_script.h"
#include "school/manager/student_manager_script.h"

namespace zv {
namespace {

/// Hers, and the student manager's under `students.`.
bool FlagOf(const ZelvireScript& zelvire, std::string_view flag) {
    const StudentManagerScript& students = *zelvire.StudentManager;
    const std::pair<std::string_view, bool> kFlags[] = {
        {"egg", zelvire.Egg},
        {"slender", zelvire.Slender},
        {"sans", zelvire.Sans},
        {"xtan", zelvire.Xtan},
        {"dk", zelvire.DK},
        {"pk", zelvire.PK},
        {"demonic", zelvire.Demonic},
        {"flamedemonic", zelvire.FlameDemonic},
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
    throw ScriptError("there is no flag \"{}\"", flag);
}

/// `flag NAME`: one of her egg flags, or the student manager's.
const Keyword<Condition> kFlag("flag", [](Words& words) -> Condition {
    return [flag = words.Text()](Driver& driver) { return FlagOf(FindProtagonist(driver), flag); };
});

/// `hairstyle N`
const Keyword<Condition> kHairstyle("hairstyle", [](Words& words) -> Condition {
    return [wanted = static_cast<int>(words.Number())](Driver& driver) {
        return FindProtagonist(driver).Hairstyle == wanted;
    };
});

/// `idle "CLIP"`: the clip she stands in.
const Keyword<Condition> kIdle("idle", [](Words& words) -> Condition {
    return [clip = words.Text()](Driver& driver) { return FindProtagonist(driver).IdleAnim == clip; };
});

/// `scale N`: the time scale.
const Keyword<Condition> kScale("scale", [](Words& words) -> Condition {
    return [wanted = words.Number()](Driver&) { return Time::Scale() == wanted; };
});

/// `texture SLOT "NAME"`: the picture on that slot of her body.
const Keyword<Condition> kTexture("texture", [](Words& words) -> Condition {
    const int slot = static_cast<int>(words.Number());
    return [slot, name = words.Text()](Driver& driver) {
        const TexturePtr& texture = FindProtagonist(driver).MyRenderer->GetMaterial(slot).MainTexture;
        return texture && texture->Name() == name;
    };
});

/// `body NAME`: the body mesh she wears, one of those of the hidden looks or `uniform`.
const Keyword<Condition> kBody("body", [](Words& words) -> Condition {
    return [name = words.Text()](Driver& driver) {
        const ZelvireScript& zelvire = FindProtagonist(driver);
        const std::pair<std::string_view, const ZelvireWardrobe::MeshPtr*> kBodies[] = {
            {"punished", &zelvire.PunishedMesh}, {"jersey", &zelvire.Jersey},
            {"costume", &zelvire.CostumeMesh},   {"long", &zelvire.LongUniform},
            {"new", &zelvire.NewMesh},           {"swimsuit", &zelvire.SchoolSwimsuit},
            {"robe", &zelvire.RobeMesh},         {"uniform1", &zelvire.Uniforms[1]},
            {"uniform3", &zelvire.Uniforms[3]},  {"uniform4", &zelvire.Uniforms[4]},
        };
        for (const auto& [body, mesh] : kBodies) {
            if (body == name) return zelvire.MyRenderer->GetMesh() == *mesh;
        }
        throw ScriptError("there is no body \"{}\"", name);
    };
});

const Keyword<Printout> kLooks("looks", [](Words&) -> Printout {
    return [](Driver& driver) -> nlohmann::ordered_json {
        const ZelvireScript& zelvire = FindProtagonist(driver);
        return {{"egg", zelvire.Egg},           {"hairstyle", zelvire.Hairstyle},
                {"eyewear", zelvire.EyewearID}, {"hair_volume", zelvire.HairVolume},
                {"idle", zelvire.IdleAnim},     {"walk", zelvire.WalkAnim},
                {"run", zelvire.RunAnim},       {"time_scale", Time::Scale()}};
    };
});

}  // namespace
}  // namespace zv
