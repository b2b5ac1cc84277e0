/*
 * Draws a scene into one picture, camera by camera, with the screen layers slotted in by depth.
 * For each camera the view and its meshes are gathered first, then drawn, smoothed, put through
 * the camera's image effects and overlaid with its layers. `Paint` ends by setting a fence;
 * `Settle` waits on that fence later and, if there is a window, shows the picture. The picture's
 * buffer is reused, so the last one must be settled before the next is cleared. The device is made
 * at first need, and what it remembers of each camera lasts until the camera or the scene goes.
 */
#include "engine/render/scene_painter.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/draw_hooks.h"
#include "engine/render/gl/effects_painter.h"
#include "engine/render/gl/fence.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/gl/view_painter.h"
#include "engine/render/image_effects.h"
#include "engine/render/screen.h"
#include "engine/storage/assets.h"

namespace zv {
namespace {

/// Stable, like std::stable_sort, but with no buffer to allocate in every picture: there are only a few layers.
void SortByDepth(std::vector<ScreenLayer*>& layers) {
    for (size_t i = 1; i < layers.size(); ++i) {
        // The strict comparison stops at an equal depth, which keeps such layers in the order they
        // were added.
        for (size_t j = i; j > 0 && layers[j]->ScreenDepth() < layers[j - 1]->ScreenDepth(); --j) {
            std::swap(layers[j], layers[j - 1]);
        }
    }
}

constexpr auto kColorAndDepth = RenderTarget::Buffers::ColorAndDepth;

/// What is kept for one camera between pictures.
struct CameraMemory {
    // Empty once the camera is gone, which is how `Paint` knows to drop the entry.
    Ref<const Camera> Owner;
    EffectsPainter Effects;
    int Coarseness = 0;
};

PixelRect AreaOf(const Camera& camera) {
    const glm::ivec2 min = glm::round(camera.PixelArea().Min()), max = glm::round(camera.PixelArea().Max());
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

bool ClearsColor(const Camera& camera) {
    return camera.Clear == ClearMode::Skybox || camera.Clear == ClearMode::SolidColor;
}

EffectPlan PlanOf(const Camera& camera) {
    EffectPlan plan;
    for (const Component* component : camera.GetNode().Components()) {
        const auto* effect = dynamic_cast<const ImageEffect*>(component);
        if (effect && effect->IsRunning()) effect->AddTo(plan);
    }
    // Done after the effects have added their shares, so that it holds whatever they asked for.
    if (camera.Orthographic) plan.FocalRange = plan.Obscurance = 0;
    return plan;
}

}  // namespace

/// Everything that lives on the graphics device.
class ScenePainter::Device {
public:
    /// `settle_last` is called before the first drawing, as the rasteriser may still be filling the last picture
    /// while what goes before it runs.
    void Paint(Scene& scene, const std::function<void()>& settle_last) {
        RenderSystem& system = scene.GetSystem<RenderSystem>();
        Metered(DrawPass::Gather, [&] { world_.BeginPicture(scene); });
        std::erase_if(memories_, [](const CameraMemory& memory) { return !memory.Owner; });

        // Textures are drawn before anything that may show them.
        cameras_ = system.All<Camera>();
        // False sorts before true, so a camera with a target comes first whatever its depth. The
        // serial settles equal depths, since this sort is not stable and the order could otherwise
        // change between pictures.
        std::ranges::sort(cameras_, {}, [](const Camera* c) { return std::tuple(!c->Target, c->Depth, c->Serial()); });
        layers_ = system.All<ScreenLayer>();
        SortByDepth(layers_);

        // The first camera's list, most of the gathering, is made before the wait too.
        const auto first = std::ranges::find_if(cameras_, [](const Camera* camera) { return camera->HasArea(); });
        std::optional<Gathered> gathered;
        if (first != cameras_.end()) gathered = Gather(scene, **first);

        // Has to come before `Picture` is touched: the last picture is still in it, and may not
        // have been copied to the window yet.
        settle_last();
        Picture.Prepare(Screen::Width(), Screen::Height(), kColorAndDepth);
        Picture.Bind(Picture.Whole());
        glClearColor(0, 0, 0, 1);
        // `glClear` obeys the depth mask, so a mask left off by earlier drawing would keep the old
        // depths.
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

        auto layer = layers_.begin();
        for (const Camera* camera : cameras_) {
            // With cameras at 0 and 10 and layers at 5 and 10, the order is camera 0, layer 5,
            // camera 10, layer 10: at equal depth the camera goes first. Cameras that draw into
            // textures release no layers.
            while (!camera->Target && layer != layers_.end() && (*layer)->ScreenDepth() < camera->Depth)
                PaintLayer(**layer++);
            if (!camera->HasArea()) continue;
            // The first camera with an area uses what was gathered before the wait. The exchange
            // below empties it, so each later one gathers its own.
            if (!gathered) gathered = Gather(scene, *camera);
            PaintCamera(scene, *camera, *std::exchange(gathered, std::nullopt));
        }
        while (layer != layers_.end()) PaintLayer(**layer++);
    }

    void ForgetScene() {
        world_.ForgetScene();
        memories_.clear();
    }

    RenderTarget Picture;
    /// After the last picture's work, until something waits for its pixels.
    Fence Drawn;

private:
    void PaintLayer(ScreenLayer& layer) {
        // Bound again for every layer, as a camera may have left its own target or a smaller area
        // bound.
        Picture.Bind(Picture.Whole());
        const PassMeter meter(DrawPass::Interface);
        flat_.Begin(Picture.Whole());
        layer.DrawOnScreen(flat_);
        flat_.Flush();
    }

    /// What a camera shows, found before anything is drawn for it.
    struct Gathered {
        View Seen;
        // Points into `memories_`, which may move when another camera's memory is added, so it
        // must be used before the next `Gather`.
        CameraMemory* Memory;
        bool ShowsMeshes;
    };

    Gathered Gather(Scene& scene, const Camera& camera) {
        const RenderSystem& system = scene.GetSystem<RenderSystem>();
        // Only the viewpoint is replaced; the area, clearing and effects are still the main
        // camera's.
        const bool freed = system.Look && &camera == Camera::Main(scene);
        const View view = freed ? camera.ViewFrom(system.Look->Position, system.Look->Rotation) : camera.GetView();
        CameraMemory& memory = MemoryOf(camera);
        return {view, &memory, world_.Prepare(camera, view, memory.Coarseness)};
    }

    /// Right after that camera's own gathering, which leaves the painter ready for it.
    void PaintCamera(Scene& scene, const Camera& camera, const Gathered& gathered) {
        const RenderSystem& system = scene.GetSystem<RenderSystem>();
        const View& view = gathered.Seen;
        CameraMemory& memory = *gathered.Memory;
        RenderTarget& target = camera.Target ? GpuTexture::TargetOf(*camera.Target) : Picture;
        const PixelRect area = AreaOf(camera);
        const EffectPlan plan = PlanOf(camera);

        // The multisampled buffer has the screen's size and holds nothing of the picture so far. A
        // camera that does not clear the colour must therefore draw straight onto the target, or
        // the copy would wipe out what lies beneath it.
        const int samples = gathered.ShowsMeshes && ClearsColor(camera) && !camera.Target ? SampleCount() : 0;
        if (samples > 0) multisampled_.Prepare(Screen::Width(), Screen::Height(), kColorAndDepth, samples);
        (samples > 0 ? multisampled_ : target).Bind(area);
        world_.Draw(camera, area);
        // Resolved before the effects, which work on `target`; the depth is copied only if one of
        // them needs it.
        if (samples > 0)
            multisampled_.CopyTo(target, area, GL_COLOR_BUFFER_BIT | (plan.NeedsDepth() ? GL_DEPTH_BUFFER_BIT : 0));

        if (!plan.IsNeutral()) {
            Metered(DrawPass::Effects, [&] { memory.Effects.Apply(plan, view, target, area, effect_programs_); });
        }
        // Highlights and camera layers come after the effects, so that these do not alter them.
        target.Bind(area);
        if (plan.Highlights) Metered(DrawPass::Highlights, [&] { world_.DrawHighlights(); });
        const PassMeter meter(DrawPass::Interface);
        for (CameraLayer* layer : system.All<CameraLayer>()) {
            flat_.Begin(area);
            layer->DrawOverCamera(camera, flat_);
            flat_.Flush();
        }
    }

    static int SampleCount() {
        GLint most = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &most);
        // Asking for 8 where the device offers 4 gives 4.
        return std::min(Screen::AntiAliasing(), most);
    }

    CameraMemory& MemoryOf(const Camera& camera) {
        for (CameraMemory& memory : memories_) {
            if (memory.Owner == camera) return memory;
        }
        return memories_.emplace_back(CameraMemory{camera});
    }

    // Must stay above `world_`, which is constructed with it: members are built in the order of
    // their declaration.
    GlFlatPainter flat_;
    ViewPainter world_{flat_};
    RenderTarget multisampled_;
    EffectsPainter::Programs effect_programs_;
    std::vector<CameraMemory> memories_;
    std::vector<Camera*> cameras_;
    std::vector<ScreenLayer*> layers_;
};

ScenePainter::ScenePainter(Window& window) : window_(&window), rehearsing_(true) {}

ScenePainter::ScenePainter(std::function<void()> open_graphics)
    : open_graphics_(std::move(open_graphics)), rehearsing_(false) {}

ScenePainter::~ScenePainter() {
    // By hand, as members are otherwise destroyed after this body, and so after `AbandonAll`.
    device_.reset();
    GlObject::AbandonAll();
}

ScenePainter::Device& ScenePainter::GetDevice() {
    if (!device_) {
        // Before the device is constructed, as its members need a context.
        if (open_graphics_) open_graphics_();
        device_ = std::make_unique<Device>();
    }
    return *device_;
}

void ScenePainter::ForgetScene() {
    if (!device_) return;
    // What the old scene's picture still reads goes with it.
    Settle();
    device_->ForgetScene();
}

void ScenePainter::Settle() {
    // An unset fence means there is no picture left to wait for or to show, so calling this
    // repeatedly does no harm.
    if (!device_ || !device_->Drawn.IsSet()) return;
    device_->Drawn.Wait();
    if (!window_) return;
    // Only now, as the rasteriser would otherwise copy the picture on this thread as soon as it was finished.
    device_->Picture.CopyToWindow();
    window_->Present();
}

void ScenePainter::SetTimingPasses(bool on) {
    PassMeter::Timing = on;
}

const std::vector<RunCost>& ScenePainter::TimedRuns() {
    return PassMeter::Runs;
}

// An exception from drawing is reported and goes no further, so that `Paint` still settles, writes
// captures and sets the fence.
void ScenePainter::PaintReporting(Device& device, Scene& scene) {
    CurrentDrawStats() = {};
    if (PassMeter::Timing) PassMeter::Runs.clear();
    try {
        device.Paint(scene, [this] { Settle(); });
    } catch (const std::exception& error) {
        Report(Problem::Failure, fmt::format("in drawing: {}", error.what()));
    }
}

void ScenePainter::Rehearse(Scene& scene) {
    if (!rehearsing_) return;
    Settle();
    // The fence is not set afterwards, so a rehearsed picture is never shown in the window, and
    // `Stats` keeps telling of the last painted one.
    PaintReporting(GetDevice(), scene);
    // Software drawing waits for a finish; the compiling and uploading it set off are then done too.
    glFinish();
}

void ScenePainter::Paint(Scene& scene) {
    Device& device = GetDevice();
    PaintReporting(device, scene);
    // Also when the picture failed before it got to that, so that the window never skips one.
    Settle();
    stats_ = CurrentDrawStats();
    // Before the fence is set, as `ReadPicture` settles first and would otherwise show this
    // picture at once.
    WriteCaptures(scene);
    device.Drawn.Set();
    // OpenGL holds an error until it is asked for, so this one check covers the whole picture but
    // cannot tell which call failed.
    if (const GLenum error = glGetError())
        Report(Problem::Failure, fmt::format("in drawing: OpenGL error {:#x}", error));
}

bool ScenePainter::NeedsPicture(Scene& scene) {
    return !scene.GetSystem<RenderSystem>().Captures.empty();
}

Image ScenePainter::ReadPicture() {
    Settle();
    return GetDevice().Picture.Read();
}

bool ScenePainter::IsSoftware() {
    // Called for its effect: `glGetString` needs a context. The names below are those of Mesa's
    // software rasterisers.
    GetDevice();
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

void ScenePainter::WriteCaptures(Scene& scene) {
    // Emptied before anything is written, so that a path that fails is logged once and not tried
    // again with each picture.
    const std::vector<std::string> paths = std::exchange(scene.GetSystem<RenderSystem>().Captures, {});
    if (paths.empty()) return;
    RenderSystem& render = scene.GetSystem<RenderSystem>();
    auto picture = std::make_shared<const Image>(ReadPicture());
    // Encoded once for all the paths, and before the picture is moved away.
    const std::string png = picture->EncodePng();
    render.CapturedPicture = std::move(picture);
    for (const std::string& path : paths) {
        if (Assets::Write(path, png)) {
            render.Captured.push_back(path);
        } else {
            LogError("The picture {} could not be saved.", path);
        }
    }
}

}  // namespace zv
