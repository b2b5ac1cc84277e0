#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/system.h"

namespace zv {

/// Shows the nodes that steps move between their last two steps, for the time of one picture.
class Interpolation : public System {
public:
    void Track(Node& node, bool tracked);
    void BeginStep();
    void EndStep();
    void BeginPicture();
    void EndPicture();

private:
    struct Pose {
        Vec3 Position;
        Quat Rotation;

        bool operator==(const Pose&) const = default;
    };
    struct Tracked {
        Ref<Node> Target;
        Pose Before;
        Pose After;
        bool Shifted = false;
    };

    static Pose PoseOf(const Node& node);
    static void Show(Node& node, const Pose& pose);

    std::vector<Tracked> tracked_;
};

}  // namespace zv
