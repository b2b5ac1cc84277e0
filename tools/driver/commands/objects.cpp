#include "driver/registry.h"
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

const Keyword<Condition> kIsActive("object", [](Words& words) -> Condition {
    return [name = words.Text()](Driver& driver) { return static_cast<bool>(driver.GetScene().Find(name)); };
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
