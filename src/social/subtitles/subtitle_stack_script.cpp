/*
 * Stacks the showing labels upwards from BaseY once a frame, in LateUpdate, and remembers the
 * height it gave each. A label found at any other height is given up for good.
 */
#include "social/subtitles/subtitle_stack_script.h"

#include <algorithm>
#include <limits>

#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace zv {
namespace {

// Infinity equals itself and no real height, so the mark stays once set.
constexpr float kMovedByAnother = std::numeric_limits<float>::infinity();

}  // namespace

SubtitleStackScript::Placed& SubtitleStackScript::PlacedOf(Label& label) {
    const auto known = std::ranges::find_if(placed_, [&](const Placed& p) { return p.Line.Get() == &label; });
    if (known != placed_.end()) return *known;
    // On first sight a label's present height counts as its own, so it isn't taken for moved.
    return placed_.emplace_back(Placed{label, label.GetNode().LocalPosition().y});
}

void SubtitleStackScript::LateUpdate() {
    float y = BaseY;
    for (const Ref<Label>& label : Labels) {
        Node& node = label->GetNode();
        Placed& placed = PlacedOf(*label);
        const Vec3 at = node.LocalPosition();
        if (placed.Y == kMovedByAnother || at.y != placed.Y) {
            placed.Y = kMovedByAnother;
            continue;
        }
        const float scale = node.LocalScale().y;
        if (scale <= 0 || label->Text.empty()) continue;
        if (at.y != y) node.SetLocalPosition({at.x, y, at.z});
        placed.Y = y;
        // From a BaseY of 10 with a Gap of 5, a label 20 high at scale 1 puts the next at 35.
        y += label->Extent().y * scale + Gap;
    }
}

}  // namespace zv
