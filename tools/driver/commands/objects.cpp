#include "driver/registry.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"

namespace zv {
namespace {

const Keyword<Action> kPlace("place", [](Words& words) -> Action {
    const std::string name = words.Text();
    const Vec3 position = words.Vector();
    const auto yaw = words.Left() > 0 ? std::optional(words.Number()) : std::nullopt;
    return [=](Driver& driver) {
        Node& node = driver.FindObject(name).SetPosition(position);
        if (yaw) node.SetEulerAngles({0, *yaw, 0});
    };
});

// A short cut to what only an event of the day would switch on, such as a pour spot.
const Keyword<Action> kSwitch("switch", [](Words& words) -> Action {
    const bool on = words.Take("on");
    if (!on && !words.Take("off")) throw ScriptError("switch takes on or off");
    return [on, name = words.Text()](Driver& driver) {
        for (Behaviour* behaviour : driver.FindObject(name).GetAll<Behaviour>()) behaviour->SetEnabled(on);
    };
});

// Short cuts to what only an event would bring out, such as a phone: the object itself is activated or not.
const Keyword<Action> kActivate("activate", [](Words& words) -> Action {
    return [name = words.Text()](Driver& driver) { driver.FindObject(name).SetActive(true); };
});
const Keyword<Action> kDeactivate("deactivate", [](Words& words) -> Action {
    return [name = words.Text()](Driver& driver) { driver.FindObject(name).SetActive(false); };
});

// "OWNER/PART" holds while that descendant of the owner is active, as in `print object`.
const Keyword<Condition> kIsActive("object", [](Words& words) -> Condition {
    return [name = words.Text()](Driver& driver) {
        const size_t slash = name.find('/');
        if (slash == std::string::npos) return static_cast<bool>(driver.GetScene().Find(name));
        const Ref<Node> owner = driver.GetScene().Find(name.substr(0, slash));
        const Ref<Node> part = owner ? owner->FindDescendant(name.substr(slash + 1)) : nullptr;
        return part && part->IsActive();
    };
});

const Keyword<Condition> kBeside("beside", [](Words& words) -> Condition {
    std::string one = words.Text(), other = words.Text();
    return [one = std::move(one), other = std::move(other), reach = words.Number()](Driver& driver) {
        return Distance(driver.FindObject(one).Position(), driver.FindObject(other).Position()) < reach;
    };
});

// `textured "OBJECT" "TEXTURE"`: a renderer at or below the object draws a material with that texture.
const Keyword<Condition> kTextured("textured", [](Words& words) -> Condition {
    std::string name = words.Text();
    return [name = std::move(name), texture = words.Text()](Driver& driver) {
        for (const Renderer* renderer : driver.FindObject(name).GetAllInChildren<Renderer>()) {
            for (const Material& material : renderer->Materials) {
                if (material.MainTexture && material.MainTexture->Name() == texture) return true;
            }
        }
        return false;
    };
});

const Keyword<Printout> kObject("object", [](Words& words) -> Printout {
    return [name = words.Text()](Driver& driver) -> nlohmann::ordered_json {
        const Node& node = driver.FindObject(name);
        return {
            {"position", ToJson(node.Position())}, {"yaw", ToJson(node.EulerAngles().y)}, {"active", node.IsActive()}};
    };
});

}  // namespace
}  // namespace zv
