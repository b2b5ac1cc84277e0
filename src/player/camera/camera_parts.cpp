/*
 * Holds a camera 100 units above the one it follows, and jitters a node around its resting place
 * for a time.
 */
#include "player/camera/camera_parts.h"

#include "engine/scripting.h"

namespace zv {

void DetectionCameraScript::Update() {
    // Looks straight down and keeps its own yaw.
    GetNode().SetPosition(ZelvireChan->Position() + kUp * 100.0f).SetEulerAngles({90, GetNode().EulerAngles().y, 0});
}

void CameraShake::OnEnable() {
    if (!camTransform) camTransform = GetNode();
    originalPos = camTransform->LocalPosition();
}

void CameraShake::Update() {
    camTransform->SetLocalPosition(shake > 0 ? originalPos + Random::InsideUnitSphere() * shakeAmount : originalPos);
    shake = std::max(shake - decreaseFactor * Time::kFrameLength, 0.0f);
}

}  // namespace zv
