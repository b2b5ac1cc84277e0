#include "school/props/dim_room_lamp.h"

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/scripting.h"

namespace zv {
namespace {

constexpr float kDimmest = 0.1f;
constexpr float kBrightness = 1.1f;
/// Light passes through floors, so only the lamp on the camera's own floor may shine.
constexpr float kHalfStorey = 2;

}  // namespace

void DimRoomLamp::LateUpdate() {
    const float dimmed = InverseLerp(Environment::kDaylight, kDimmest, Environment::Of(GetScene()).AmbientLight.r);
    const Ref<Camera> camera = dimmed > 0 ? Camera::Main(GetScene()) : nullptr;
    const bool is_seen = camera && std::abs(camera->GetNode().Position().y - GetNode().Position().y) < kHalfStorey;
    Lamp->Intensity = is_seen ? dimmed * kBrightness : 0;
}

}  // namespace zv
