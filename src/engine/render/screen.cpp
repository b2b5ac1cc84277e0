#include "engine/render/screen.h"

#include <bit>

#include "engine/render/render_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"

namespace zv {

void Screen::Capture(std::string_view asset_path) {
    Scenes::Current().GetSystem<RenderSystem>().Captures.emplace_back(asset_path);
}

void Screen::SetAntiAliasing(int samples) {
    samples_ =
        samples < 2 ? 0 : static_cast<int>(std::bit_floor(static_cast<unsigned>(std::min(samples, kMostSamples))));
}

}  // namespace zv
