/*
 * Jitters a node around the local position saved on enabling, which is restored every frame once
 * shake has run down to 0.
 */
#include "player/camera/camera_shake.h"

#include "engine/scripting.h"

namespace zv {

void CameraShake::OnEnable() {
    if (!camTransform) camTransform = GetNode();
    originalPos = camTransform->LocalPosition();
}

void CameraShake::Update() {
    camTransform->SetLocalPosition(shake > 0 ? originalPos + Random::InsideUnitSphere() * shakeAmount : originalPos);
    shake = std::max(shake - decreaseFactor * Time::kFrameLength, 0.0f);
}

}  // namespace zv
