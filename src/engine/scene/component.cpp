#include "engine/scene/component.h"

#include <utility>

#include "engine/core/diagnostics.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"

namespace zv {

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Refresh();
}

void Component::DestroyComponent(float delay) {
    scene_->Destroy(*this, delay);
}

void Component::WatchMoves() {
    watches_moves_ = true;
    node_->watched_ = true;
    // Its figure's bones must now be told of every pose one by one.
    if (node_->governor_) node_->governor_->Eager = true;
}

void Component::StopWatchingMoves() {
    if (!std::exchange(watches_moves_, false)) return;
    // Its figure may now be told of poses as a whole again.
    if (node_->governor_) node_->governor_->Recheck = true;
}

void Component::Refresh() {
    const bool running = created_ && enabled_ && !destroyed_ && node_->IsActive();
    if (running == running_) return;
    running_ = running;
    if (kind_->IsBehaviour) scene_->GetScheduler().NoteChange(static_cast<Behaviour&>(*this));
    Guarded(*this, [&] { running ? OnEnable() : OnDisable(); });
}

void ReportFailure(const Component& component, const std::exception& error) {
    Report(Problem::Failure,
           fmt::format("in {} on \"{}\": {}", component.Kind().Name, component.GetNode().Name(), error.what()));
}

}  // namespace zv
