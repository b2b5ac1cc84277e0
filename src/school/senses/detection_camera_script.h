#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

/// The overlay of detection markers: the school as seen from above her, turned so that ahead is up.
class DetectionCameraScript : public Component {
public:
    WIRED(ZelvireScript, ZelvireChan);
    WIRED(Camera, Overlay);
    WIRED(Node, Panel);

    /// Degrees clockwise from the way the player looks.
    float BearingOf(const Vec3& point) const;
    /// Where the point appears on the panel, unless it is off the screen.
    std::optional<Vec2> OnPanel(const Vec3& point) const;

private:
    const Camera& PlayersCamera() const;
};

}  // namespace zv
