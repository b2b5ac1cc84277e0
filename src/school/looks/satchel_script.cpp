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
    // The states last as long as the animation; a lost one throws here rather than leave them dangling.
    Animation& body = *Body;
    std::vector<const ClipState*>& states = *seated_states_;
    if (states.size() != SeatedClips.size()) {
        states.clear();
        for (const std::string& clip : SeatedClips) states.push_back(&body[clip]);
    }
    // Asked of the few seated states themselves, which were looked up once, not through the animation's playing list.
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
