#include "school/looks/satchel_script.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"

namespace zv {
namespace {

/// A clip fading in counts once it outweighs whatever it replaces.
constexpr float kMostlyPlaying = 0.5f;

}  // namespace

bool SatchelScript::Seated() const {
    std::vector<const ClipState*>& states = *seated_states_;
    if (states.size() != SeatedClips.size()) {
        states.clear();
        for (const std::string& clip : SeatedClips) states.push_back(&(*Body)[clip]);
    }
    // Asked of the few seated states themselves, which were looked up once, and not through the animation's list.
    return std::ranges::any_of(
        states, [](const ClipState* state) { return state->IsPlaying() && state->Weight > kMostlyPlaying; });
}

void SatchelScript::LateUpdate() {
    const bool seated = Seated();
    Node& place = seated ? *SetDown : *Back;
    if (Satchel->Parent() == &place) return;
    Satchel->AttachTo(place);
    if (Model) Model->SetMesh(seated ? SetDownMesh : WornMesh);
}

}  // namespace zv
