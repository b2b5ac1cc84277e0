#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/view.h"
#include "engine/scene/ref.h"
#include "engine/scene/system.h"

namespace zv {

class Image;

class Camera;
class CameraLayer;
class ContactShadow;
class Highlighter;
class IndoorVolume;
class Light;
class Occluder;
class ParticleSystem;
class Projector;
class Renderer;
class ScreenLayer;
class TrailRenderer;
class ViewLayer;

/// Lists what a scene has to draw, and runs the parts of drawing that the logic can notice: visibility, particles
/// and trails. It never touches the graphics device.
class RenderSystem : public System {
public:
    template <class T>
    const std::vector<T*>& All() const {
        return std::get<std::vector<T*>>(lists_);
    }
    template <class T>
    void Enlist(T& item) {
        List<T>().push_back(&item);
    }
    template <class T>
    void Delist(T& item) {
        std::erase(List<T>(), &item);
    }

    void Add(ScreenLayer& layer) { Enlist(layer); }
    void Add(CameraLayer& layer) { Enlist(layer); }
    void Add(ViewLayer& layer) { Enlist(layer); }
    void Remove(ScreenLayer& layer) { Delist(layer); }
    void Remove(CameraLayer& layer) { Delist(layer); }
    void Remove(ViewLayer& layer) { Delist(layer); }

    void AddRenderer(Renderer& renderer);
    void RemoveRenderer(Renderer& renderer);
    /// Differs between scenes.
    uint64_t Epoch() const { return epoch_; }
    /// Beyond this many additions and removals between pictures, looking at every renderer again costs less.
    static constexpr size_t kMostEnlistings = 256;
    /// A renderer added to the list, or removed from it.
    struct Enlisting {
        Renderer* Which;
        bool Added;
    };
    /// Empties the record of additions and removals since it was last taken, in their order, into `record`. A
    /// renderer that was added and then removed again is left out, so that every one added is still alive. False if
    /// there were too many to record, so that the whole list must be looked at again.
    bool TakeEnlistings(std::vector<Enlisting>& record);
    /// Running renderers that report changes and have moved or changed mesh since the list was last taken.
    void ListChange(Renderer& renderer);
    /// Empties the list into `changed`.
    void TakeChanges(std::vector<Renderer*>& changed);

    /// Particle systems that are emitting or have particles; only these are advanced. They keep the order in which
    /// they were enabled, which is what decides the particles' random numbers.
    void Wake(ParticleSystem& particles);
    void Rest(ParticleSystem& particles);
    std::uint64_t NextEnlisting() { return ++enlistings_; }

    /// Whether any camera had that box in its frustum at the last visibility stage.
    bool InAnyView(const Bounds& bounds, int layer) const;

    void UpdateVisibility() override;

    /// Set by development tools: this view is drawn in place of the main camera's. The logic does not notice.
    struct FreeLook {
        Vec3 Position{};
        Quat Rotation{1, 0, 0, 0};
    };
    std::optional<FreeLook> Look;
    /// Asset paths that this frame's picture is to be written to.
    std::vector<std::string> Captures;
    /// Those that the last captured picture reached.
    std::vector<std::string> Captured;
    /// The last captured picture, kept whether or not its files could be written.
    std::shared_ptr<const Image> CapturedPicture;

private:
    template <class T>
    std::vector<T*>& List() {
        return std::get<std::vector<T*>>(lists_);
    }
    void SendVisibilityCalls();
    void Record(Enlisting enlisting);
    static void Announce(Renderer& renderer, bool visible);

    template <class... T>
    using Lists = std::tuple<std::vector<T*>...>;
    Lists<Camera, CameraLayer, ContactShadow, Highlighter, IndoorVolume, Light, Occluder, ParticleSystem, Projector,
          Renderer, ScreenLayer, TrailRenderer, ViewLayer>
        lists_;
    std::vector<View> views_;
    /// The renderers whose nodes ask for visibility calls, and scratch space for those that are due one.
    std::vector<Renderer*> watched_;
    std::vector<Ref<Renderer>> changed_;
    std::vector<Renderer*> listed_changes_;
    std::vector<ParticleSystem*> awake_particles_;
    std::uint64_t enlistings_ = 0;
    uint64_t epoch_ = NextEpoch();
    std::vector<Enlisting> enlisted_;
    bool enlisted_all_ = true;

    static uint64_t NextEpoch();
};

}  // namespace zv
