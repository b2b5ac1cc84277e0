/*
 * Keeps the scene's renderers, awake particle systems and camera views in step, and tells
 * behaviours when their node comes into or goes out of view. Renderers coming, going or changing
 * are noted in lists that a reader empties with TakeEnlistings and TakeChanges. UpdateVisibility
 * advances particles and trails, gathers the views afresh and then sends the calls, so InAnyView
 * answers from the views of its last run.
 */
#include "engine/render/render_system.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/behaviour.h"

namespace zv {
namespace {

/// How often to look for behaviours that were added to a node after its renderer.
constexpr int kFramesBetweenSearches = 30;

bool IsWatched(const Renderer* renderer) {
    return renderer->GetNode().Takes(Call::BecameVisible) || renderer->GetNode().Takes(Call::BecameInvisible);
}

}  // namespace

uint64_t RenderSystem::NextEpoch() {
    // Counts across all systems and starts at 1, so 0 is never handed out.
    static uint64_t epochs = 0;
    return ++epochs;
}

void RenderSystem::AddRenderer(Renderer& renderer) {
    Enlist(renderer);
    Record({&renderer, true});
    if (IsWatched(&renderer)) watched_.push_back(&renderer);
}

void RenderSystem::RemoveRenderer(Renderer& renderer) {
    if (renderer.GetScene().IsClosing()) return;
    Delist(renderer);
    // An addition not yet taken is struck out with its removal, so the reader never hears of a
    // renderer that came and went in between.
    const auto added = std::ranges::find_if(enlisted_, [&](Enlisting e) { return e.Which == &renderer && e.Added; });
    if (added != enlisted_.end()) {
        enlisted_.erase(added);
    } else {
        Record({&renderer, false});
    }
    std::erase(watched_, &renderer);
    // The lists hold plain pointers, so a removed renderer must leave each of them.
    if (std::exchange(*renderer.change_listed_, false)) std::erase(listed_changes_, &renderer);
    Announce(renderer, false);
}

void RenderSystem::Record(Enlisting enlisting) {
    // The room is made once, as the scene is built, so that recording allocates nothing in play.
    if (enlisted_.capacity() < kMostEnlistings) enlisted_.reserve(kMostEnlistings);
    if (enlisted_all_) return;
    // A full record is thrown away whole, and nothing more is noted until TakeEnlistings resets
    // the flag.
    if (enlisted_.size() == kMostEnlistings) {
        enlisted_.clear();
        enlisted_all_ = true;
        return;
    }
    enlisted_.push_back(enlisting);
}

bool RenderSystem::TakeEnlistings(std::vector<Enlisting>& record) {
    // Copied rather than swapped, so that enlisted_ keeps its reserved room. A false result comes
    // with an empty record and means that changes went unrecorded.
    record.assign(enlisted_.begin(), enlisted_.end());
    enlisted_.clear();
    return !std::exchange(enlisted_all_, false);
}

void RenderSystem::ListChange(Renderer& renderer) {
    // The flag keeps a renderer that changes many times from being listed twice.
    if (std::exchange(*renderer.change_listed_, true)) return;
    // Room for every renderer is made once, so that listing allocates nothing in play.
    if (listed_changes_.capacity() < All<Renderer>().size()) listed_changes_.reserve(All<Renderer>().size() * 2);
    listed_changes_.push_back(&renderer);
}

void RenderSystem::TakeChanges(std::vector<Renderer*>& changed) {
    for (Renderer* renderer : listed_changes_) *renderer->change_listed_ = false;
    // The caller's old vector becomes the new list, so its room is used again and its former
    // contents are dropped.
    changed.swap(listed_changes_);
    listed_changes_.clear();
}

bool RenderSystem::InAnyView(const Bounds& bounds, int layer) const {
    return std::ranges::any_of(views_,
                               [&](const View& view) { return view.Shows(layer) && view.Volume.Intersects(bounds); });
}

void RenderSystem::Wake(ParticleSystem& particles) {
    // Keeps the list in the order of the numbers given on enabling, whatever the order of waking:
    // number 5 goes between 3 and 8. The caller checks awake_ first, as nothing here stops a
    // second entry.
    const auto later = std::ranges::upper_bound(awake_particles_, particles.enlisting_, std::less{},
                                                [](const ParticleSystem* other) { return other->enlisting_; });
    awake_particles_.insert(later, &particles);
}

void RenderSystem::Rest(ParticleSystem& particles) {
    std::erase(awake_particles_, &particles);
}

void RenderSystem::UpdateVisibility() {
    // Advance may reach Wake through Spawn, but awake_ is set for every system in this list, so
    // the list does not change under the loop.
    for (ParticleSystem* particles : awake_particles_) particles->Advance(Time::Delta());
    std::erase_if(awake_particles_, [](ParticleSystem* particles) {
        if (!particles->IsIdle()) return false;
        particles->awake_ = false;
        return true;
    });
    for (TrailRenderer* trail : All<TrailRenderer>()) trail->Advance(Time::Delta());

    views_.clear();
    for (const Camera* camera : All<Camera>()) {
        if (camera->HasArea()) views_.push_back(camera->GetView());
    }
    SendVisibilityCalls();
}

void RenderSystem::SendVisibilityCalls() {
    // A behaviour added on frame 31 to a node that was not watched is found on frame 60.
    if (Time::Frame() % kFramesBetweenSearches == 0) {
        watched_.clear();
        std::ranges::copy_if(All<Renderer>(), std::back_inserter(watched_), IsWatched);
    }
    // The calls may enable, disable or move renderers, so those that are due one are found first.
    changed_.clear();
    for (Renderer* renderer : watched_) {
        if (renderer->IsVisible() != *renderer->announced_visible_) changed_.emplace_back(renderer);
    }
    for (const Ref<Renderer>& renderer : changed_) {
        // An earlier call may have destroyed a renderer, hence the Ref and its test. Visibility is
        // read again, and Announce stays silent if it is back to what was last announced.
        if (renderer) Announce(*renderer, renderer->IsVisible());
    }
}

void RenderSystem::Announce(Renderer& renderer, bool visible) {
    if (std::exchange(*renderer.announced_visible_, visible) == visible) return;
    // A node with several renderers is visible while any of them is.
    for (const Component* component : renderer.GetNode().Components()) {
        const auto* other = dynamic_cast<const Renderer*>(component);
        if (other && other != &renderer && *other->announced_visible_) return;
    }
    renderer.GetNode().Notify(visible ? Call::BecameVisible : Call::BecameInvisible, [&](Behaviour& behaviour) {
        visible ? behaviour.OnBecameVisible() : behaviour.OnBecameInvisible();
    });
}

}  // namespace zv
