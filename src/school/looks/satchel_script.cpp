#include "school/looks/satchel_script.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/scripting.h"

namespace zv {
namespace {

/// A clip fading in counts once it outweighs whatever it replaces.
constexpr float kMostlyPlaying = 0.5f;

}  // namespace

bool SatchelScript::Seated() const {
    Animation& body = *Body;
    return std::ranges::any_of(SeatedClips, [&](const std::string& clip) {
        return body.IsPlaying(clip) && body[clip].Weight > kMostlyPlaying;
    });
}

void SatchelScript::LateUpdate() {
    Node& place = Seated() ? *SetDown : *Back;
    if (Satchel->Parent() != &place) Satchel->AttachTo(place);
}

}  // namespace zv
