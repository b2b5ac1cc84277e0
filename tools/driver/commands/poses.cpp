#include <map>

#include "driver/registry.h"
#include "engine/animation/animation.h"
#include "engine/scene/node.h"

namespace zv {
namespace {

struct LocalPose {
    Vec3 Position;
    Quat Rotation;
    Vec3 Scale;
};

/// The local poses that `mark` took, by the name it was given.
std::map<std::string, LocalPose>& Marks() {
    static std::map<std::string, LocalPose> marks;
    return marks;
}

LocalPose PoseOf(const Node& node) {
    return {node.LocalPosition(), node.LocalRotation(), node.LocalScale()};
}

float AngleBetween(const Quat& one, const Quat& other) {
    const float w = std::abs((one * glm::inverse(other)).w);
    return glm::degrees(2 * std::acos(std::min(w, 1.0f)));
}

// Remembers an object's local pose, such as a bone's, for `moved`.
const Keyword<Action> kMark("mark", [](Words& words) -> Action {
    return [name = words.Text()](Driver& driver) { Marks()[name] = PoseOf(driver.FindObject(name)); };
});

// `moved "OBJECT" position|rotation|scale AMOUNT`: since its `mark`, that part of its local pose has changed by at
// least the amount, in metres, degrees or scale.
const Keyword<Condition> kMoved("moved", [](Words& words) -> Condition {
    std::string name = words.Text();
    const std::string part = words.Text();
    if (part != "position" && part != "rotation" && part != "scale")
        throw ScriptError("moved takes position, rotation or scale");
    return [name = std::move(name), part, amount = words.Number()](Driver& driver) {
        const auto mark = Marks().find(name);
        if (mark == Marks().end()) throw Error("\"{}\" was never marked", name);
        const LocalPose now = PoseOf(driver.FindObject(name)), then = mark->second;
        const float change = part == "position" ? Distance(now.Position, then.Position)
                             : part == "scale"  ? Distance(now.Scale, then.Scale)
                                                : AngleBetween(now.Rotation, then.Rotation);
        return change >= amount;
    };
});

// `animating "OBJECT" "CLIP"`: the first animation at or below the object plays that clip at some weight.
const Keyword<Condition> kAnimating("animating", [](Words& words) -> Condition {
    std::string name = words.Text();
    return [name = std::move(name), clip = words.Text()](Driver& driver) {
        const Ref<Animation> animation = driver.FindObject(name).GetInChildren<Animation>();
        if (!animation) throw Error("\"{}\" has no animation", name);
        return animation->IsPlaying(clip) && animation->State(clip).Weight > 0;
    };
});

}  // namespace
}  // namespace zv
