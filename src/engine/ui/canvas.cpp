/*
 * Finds the widgets that show below a canvas and draws them, or lists the texts among them. Walk
 * goes down the node tree carrying the fade and a state. The two VisitShown methods add the
 * transform and drop what is clipped or out of view, Canvas in screen pixels and WorldCanvas in
 * metres for one view. Drawing and ShownTexts both go through them, so a text is listed by the
 * same rules that get it drawn, plus limits for readability.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget_painter.h"

namespace zv {
namespace {

constexpr float kFaintest = 1.0f / 255;
constexpr float kFaintestReadable = 0.1f;
constexpr float kSmallestReadablePixels = 4;
constexpr float kVanishedScale = 1e-5f;
/// Anything with fewer pixels to a unit has shrunk out of sight.
constexpr float kSmallestPixelScale = 0.002f;

/// Calls `visit(widget, alpha, state)` for every enabled widget that its panels let show, parents first. What a call
/// leaves in `state` holds for everything below that widget.
template <class State, class Visit>
void Walk(const Node& node, float alpha, State state, const Visit& visit) {
    // The state is this call's own copy, so a change reaches later components and the children but
    // not the node's siblings.
    for (const Component* component : node.Components()) {
        const auto* widget = dynamic_cast<const Widget*>(component);
        if (!widget) continue;
        const float own_alpha = widget->IsEnabled() ? alpha * Clamp01(widget->Alpha()) : 0;
        // The alpha handed over is that from above, without the widget's own, which the visitor
        // must multiply in itself.
        if (own_alpha >= kFaintest) visit(*widget, alpha, state);
        if (!widget->FadesChildren) continue;
        // A disabled widget counts as alpha 0, so one that fades its children hides the whole
        // branch.
        if (own_alpha < kFaintest) return;
        alpha = own_alpha;
    }
    for (const Node* child : node.Children()) {
        // The absolute value keeps mirrored nodes, whose scale is negative.
        if (child->IsActiveSelf() && std::abs(child->LocalScale().x) > kVanishedScale)
            Walk(*child, alpha, state, visit);
    }
}

Bounds BoundsOf(const Widget& widget, const Mat4& transform) {
    return Bounds{Vec3(widget.Low(), 0), Vec3(widget.High(), 0)}.Transformed(transform);
}

Rect Overlap(const Rect& rect, const Bounds& bounds) {
    const Vec2 low = glm::max(rect.Min(), Vec2(bounds.Min));
    const Vec2 size = glm::min(rect.Max(), Vec2(bounds.Max)) - low;
    // Without overlap the size would be negative: 0 to 100 against 150 to 200 gives 100 - 150 =
    // -50. As 0 it makes an empty clip, which hides what lies below.
    return {low.x, low.y, std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
}

float ScaleOf(const Mat4& transform) {
    // The longer of the x and y axes after the transform, so a widget squeezed in one direction
    // keeps the scale of the other.
    return std::max(Length(Vec3(transform[0])), Length(Vec3(transform[1])));
}

bool IsPanel(const Widget& widget) {
    return dynamic_cast<const Panel*>(&widget) != nullptr;
}

}  // namespace

Canvas& Canvas::Create(Scene& scene, std::string_view camera_name, float depth, int layer) {
    Node& eye = scene.NewNode(camera_name).SetLayer(layer);
    Camera& camera = eye.Add<Camera>();
    camera.Orthographic = true;
    // Half the canvas's height in metres, 1080 * 0.001 / 2 = 0.54, so the canvas exactly fills the
    // view from top to bottom.
    camera.OrthographicSize = kHeight * kMetresPerUnit / 2;
    camera.Depth = depth;
    camera.Clear = ClearMode::Nothing;
    camera.CullingMask = 0;

    Canvas& canvas = eye.AddChild("Canvas", kForward).SetLocalScale(kMetresPerUnit).Add<Canvas>();
    canvas.Viewer = camera;
    return canvas;
}

float Canvas::Width() {
    const Vec2 screen(Screen::Size());
    // The 1 guards against a screen without height.
    return kHeight * screen.x / std::max(screen.y, 1.0f);
}

void Canvas::VisitShown(const Visitor& visit) const {
    if (!Viewer || !Viewer->IsRunning()) return;
    const Vec2 screen(Screen::Size());
    const float pixels_per_metre = screen.y / (2 * Viewer->OrthographicSize);
    // Moves the viewer to the origin, scales metres to pixels and puts the origin mid-screen. On a
    // screen 1080 high that is 1080 / 1.08 = 1000 pixels to a metre, or one to a unit. The
    // viewer's rotation is left out, so it must stay unturned.
    const Mat4 world_to_pixels = Compose(Vec3(screen / 2.0f, 0), kNoRotation, Vec3(pixels_per_metre)) *
                                 Compose(-Viewer->GetNode().Position(), kNoRotation);

    Walk(GetNode(), 1, Rect{0, 0, screen.x, screen.y}, [&](const Widget& widget, float alpha, Rect& clip) {
        if (widget.Extent() == Vec2(0)) return;
        const Mat4 to_pixels = world_to_pixels * widget.GetNode().WorldMatrix();
        const Rect covered = Overlap(clip, BoundsOf(widget, to_pixels));
        if (IsPanel(widget)) {
            // Writes to the walk's state, which narrows the clip for everything below. The panel
            // itself is not visited.
            clip = covered;
        } else if (covered.Width > 0 && covered.Height > 0 && ScaleOf(to_pixels) > kSmallestPixelScale) {
            visit(widget, to_pixels, alpha, clip);
        }
    });
}

float Canvas::ScreenDepth() const {
    return Viewer ? Viewer->Depth : 0;
}

void Canvas::DrawOnScreen(FlatPainter& painter) {
    std::optional<Rect> current_clip;
    VisitShown([&](const Widget& widget, const Mat4& to_pixels, float alpha, const Rect& clip) {
        // The optional starts empty, so the first widget sets its clip; after that only a change
        // does.
        if (clip != current_clip) painter.SetClip(current_clip = clip);
        WidgetPainter widget_painter(painter, to_pixels, ScaleOf(to_pixels), alpha, true);
        Guarded(widget, [&] { widget.Draw(widget_painter); });
    });
    // Lifts the clip, or it would still cut what is next drawn with this painter.
    painter.SetClip({});
}

void Canvas::OnEnable() {
    GetScene().GetSystem<RenderSystem>().Add(*this);
}

void Canvas::OnDisable() {
    GetScene().GetSystem<RenderSystem>().Remove(*this);
}

void WorldCanvas::VisitShown(const View& view, const Visitor& visit) const {
    const Node& root = GetNode();
    const float distance = root.DistanceTo(view.Position);
    if (!view.Shows(root.Layer()) || distance > CullDistance) return;

    Mat4 turn(1);
    if (FacesCamera) {
        // Undoes the root's rotation and applies the camera's, about the root's position. The
        // nodes stay untouched, so each view can turn the canvas its own way.
        const Quat to_camera = LookRotation(view.Forward, view.Up) * Inverse(root.Rotation());
        turn = Compose(root.Position(), to_camera) * Compose(-root.Position(), kNoRotation);
    }
    Walk(root, 1, nullptr, [&](const Widget& widget, float alpha, std::nullptr_t) {
        // Panels don't clip here, though their alpha still fades what lies below them.
        if (widget.Extent() == Vec2(0) || IsPanel(widget)) return;
        const Mat4 to_world = turn * widget.GetNode().WorldMatrix();
        if (!view.Volume.Intersects(BoundsOf(widget, to_world))) return;
        // The distance is the root's, so the widgets of one canvas share one measure of pixels per
        // metre.
        visit(widget, to_world, alpha, ScaleOf(to_world) * view.PixelsPerMetreAt(distance));
    });
}

void WorldCanvas::DrawInView(const View& view, FlatPainter& painter) {
    if (ShowsThroughWalls) painter.SetDepthTest(false);
    VisitShown(view, [&](const Widget& widget, const Mat4& to_world, float alpha, float scale) {
        WidgetPainter widget_painter(painter, to_world, scale, alpha, false);
        Guarded(widget, [&] { widget.Draw(widget_painter); });
    });
    // The painter is shared, so the test goes back on for what follows.
    if (ShowsThroughWalls) painter.SetDepthTest(true);
}

void WorldCanvas::OnEnable() {
    GetScene().GetSystem<RenderSystem>().Add(*this);
}

void WorldCanvas::OnDisable() {
    GetScene().GetSystem<RenderSystem>().Remove(*this);
}

std::vector<std::string> ShownTexts(Scene& scene) {
    std::vector<std::string> texts;
    // Only a UI system that exists and has not begun ends it here; a scene without one is still
    // searched.
    if (const auto* ui = scene.FindSystem<UiSystem>(); ui && !ui->HasBegun()) return texts;
    std::vector<const Label*> seen;
    const auto note = [&](const Widget& widget, float alpha, float scale) {
        const auto* label = dynamic_cast<const Label*>(&widget);
        // A label seen by several cameras is listed once. It is noted only after passing the tests
        // below, so one too small for one camera can still count for another.
        if (!label || label->Revealed <= 0 || std::ranges::count(seen, label) > 0) return;
        // Panels at 0.2 over a label at 0.4 give 0.08, too faint to read.
        if (alpha * Clamp01(label->Alpha()) < kFaintestReadable) return;
        // A font size of 24 at 0.1 pixels to a unit is 2.4 pixels, too small to read.
        if (label->FontSize * scale < kSmallestReadablePixels) return;
        seen.push_back(label);
        texts.emplace_back(FirstLetters(label->Text, label->Revealed));
    };
    for (const Canvas* canvas : scene.FindAll<Canvas>()) {
        if (!canvas->IsRunning()) continue;
        canvas->VisitShown([&](const Widget& widget, const Mat4& to_pixels, float alpha, const Rect&) {
            note(widget, alpha, ScaleOf(to_pixels));
        });
    }
    const std::vector<Camera*> cameras = scene.FindAll<Camera>();
    for (const WorldCanvas* canvas : scene.FindAll<WorldCanvas>()) {
        for (const Camera* camera : cameras) {
            if (!canvas->IsRunning() || !camera->IsRunning()) continue;
            canvas->VisitShown(camera->GetView(), [&](const Widget& widget, const Mat4&, float alpha, float scale) {
                note(widget, alpha, scale);
            });
        }
    }
    if (const auto* gui = scene.FindSystem<ImmediateGui>()) gui->AddTextsTo(texts);
    return texts;
}

}  // namespace zv
