#pragma once

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

class OrbitCamera;

/// Drives the pivot that the camera circles: its height by stance, the zoom, and a drift that grows as sanity falls.
class ZoomScript : public Behaviour {
public:
    WIRED(OrbitCamera, CameraScript);
    WIRED(ZelvireScript, Zelvire);
    Ref<Node> CardboardBox;
    /// The gentleman's hat; while she wears it the camera stands back as for her tall look.
    Ref<Node> TallHat;
    float TargetZoom = 0, Zoom = 0, ShakeStrength = 0, Slender = 0, Timer = 0;
    Vec3 Target{0};
    bool OverShoulder = false;

    void Update() override;

private:
    void UpdateHeight();
    void UpdateZoom();
    void Drift();
    void MoveOverHips(float speed);
};

}  // namespace zv
