/*
 * Passes capture requests to the current scene's render system, reads the results back from it,
 * and rounds the antialiasing setting.
 */
#include "engine/render/screen.h"

#include <algorithm>
#include <bit>

#include "engine/render/render_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"

namespace zv {

void Screen::Capture(std::string_view asset_path) {
    auto& render = Scenes::Current().GetSystem<RenderSystem>();
    // Until this capture is written, `WasCaptured` is false for earlier files too.
    render.Captured.clear();
    render.Captures.emplace_back(asset_path);
}

bool Screen::IsCapturing(std::string_view asset_path) {
    return std::ranges::count(Scenes::Current().GetSystem<RenderSystem>().Captures, asset_path) > 0;
}

bool Screen::WasCaptured(std::string_view asset_path) {
    return std::ranges::count(Scenes::Current().GetSystem<RenderSystem>().Captured, asset_path) > 0;
}

const Image* Screen::LastCapture() {
    return Scenes::Current().GetSystem<RenderSystem>().CapturedPicture.get();
}

void Screen::SetAntiAliasing(int samples) {
    // 7 becomes 4 and 100 becomes 8. Testing for less than 2 first keeps negative numbers from the
    // unsigned cast.
    samples_ =
        samples < 2 ? 0 : static_cast<int>(std::bit_floor(static_cast<unsigned>(std::min(samples, kMostSamples))));
}

}  // namespace zv
