/*
 * Turns a camera's node, lens settings and viewport into a view for drawing, and converts points
 * between world, viewport and screen. Both rest on HalfExtentAt, so what is drawn and what is
 * converted agree. Screen points pass through viewport points in either direction, and results are
 * worked out afresh on each call.
 */
#include "engine/render/camera.h"

#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/render/transforms.h"
#include "engine/scene/node.h"

namespace zv {
namespace {

constexpr float kTiny = 1e-4f;

// Never zero, since callers divide by it.
Vec2 SizeOf(const Rect& area) {
    return glm::max(Vec2(area.Width, area.Height), kTiny);
}

}  // namespace

Camera* Camera::Main(Scene& scene) {
    for (Camera* camera : scene.GetSystem<RenderSystem>().All<Camera>()) {
        if (camera->GetNode().Tag() == "MainCamera") return camera;
    }
    return nullptr;
}

void Camera::ShowLayer(int layer, bool show) {
    // The layer must be 0..31, the bits of the mask.
    CullingMask = show ? CullingMask | 1u << layer : CullingMask & ~(1u << layer);
}

Rect Camera::PixelArea() const {
    const Vec2 size = Target ? Vec2(Target->Width(), Target->Height()) : Screen::Size();
    const Vec2 corner(Viewport.X, Viewport.Y);
    // Both corners are clamped, not the size: an X of -0.5 with a width of 1 leaves the left half.
    const Vec2 min = glm::clamp(corner, 0.0f, 1.0f) * size;
    const Vec2 max = glm::clamp(corner + Vec2(Viewport.Width, Viewport.Height), 0.0f, 1.0f) * size;
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

Vec2 Camera::HalfExtentAt(float distance) const {
    const Vec2 pixels = SizeOf(PixelArea());
    const float slope = std::tan(glm::radians(std::clamp(FieldOfView, 0.01f, 179.0f)) / 2);
    // In perspective this grows with distance: 60 degrees sees about 5.77 up and down at a
    // distance of 10.
    return Vec2(pixels.x / pixels.y, 1) * (Orthographic ? std::max(OrthographicSize, kTiny) : slope * distance);
}

View Camera::GetView() const {
    return ViewFrom(GetNode().Position(), GetNode().Rotation());
}

View Camera::ViewFrom(Vec3 position, Quat rotation) const {
    View view;
    view.Position = position;
    view.Right = rotation * kRight;
    view.Up = rotation * kUp;
    view.Forward = rotation * kForward;
    view.PixelSize = SizeOf(PixelArea());
    view.NearClip = Orthographic ? NearClip : std::max(NearClip, kTiny);
    // Both forms of the lens divide by the depth between the planes.
    view.FarClip = std::max(FarClip, view.NearClip + 0.001f);
    view.Orthographic = Orthographic;
    view.CullingMask = CullingMask;

    const Vec2 half = HalfExtentAt(1);
    // In perspective this holds at a distance of 1; an orthographic size of 5 over 1080 pixels
    // gives 108 at any distance.
    view.PixelsPerMetre = view.PixelSize.y / (2 * half.y);
    const float depth = view.FarClip - view.NearClip, sum = view.FarClip + view.NearClip;
    Mat4 lens(0);
    lens[0].x = 1 / half.x;
    lens[1].y = 1 / half.y;
    // Depth maps to -1 at the near plane and 1 at the far one. The last component makes w the
    // distance in perspective, and leaves it at 1 in orthographic.
    lens[2] = Orthographic ? Vec4(0, 0, 2 / depth, 0) : Vec4(0, 0, sum / depth, 1);
    lens[3] = Orthographic ? Vec4(0, 0, -sum / depth, 1) : Vec4(0, 0, -2 * view.FarClip * view.NearClip / depth, 0);
    const Quat back = glm::conjugate(rotation);
    view.WorldToClip = lens * Compose(back * -position, back);
    view.Volume = Frustum(view.WorldToClip);
    return view;
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
    const Vec3 local = glm::conjugate(GetNode().Rotation()) * (world - GetNode().Position());
    // Only distances near zero are replaced. Negative ones stay, so in perspective a point behind
    // the camera comes out mirrored, and callers must check z.
    const Vec2 half = HalfExtentAt(std::abs(local.z) < kTiny ? kTiny : local.z);
    return {Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
    const Vec3 local((Vec2(viewport) * 2.0f - 1.0f) * HalfExtentAt(viewport.z), viewport.z);
    return GetNode().Position() + GetNode().Rotation() * local;
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    const Vec3 viewport = WorldToViewport(world);
    const Rect area = PixelArea();
    return {Vec2(area.X, area.Y) + Vec2(viewport) * SizeOf(area), viewport.z};
}

Vec2 Camera::ScreenToViewport(Vec2 screen) const {
    const Rect area = PixelArea();
    return (screen - Vec2(area.X, area.Y)) / SizeOf(area);
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    return ViewportToWorld({ScreenToViewport(Vec2(screen)), screen.z});
}

Ray Camera::ViewportRay(Vec2 viewport) const {
    // Two depths at one viewport point give the direction, which also makes orthographic rays
    // parallel.
    const Vec3 origin = ViewportToWorld({viewport, NearClip});
    return {origin, Direction(ViewportToWorld({viewport, NearClip + 1}) - origin)};
}

}  // namespace zv
