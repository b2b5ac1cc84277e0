/*
 * Tints a renderer's materials for a hit flash and keeps no state of its own: the caller owns the
 * timer, frame count and colour flag and calls it once a frame.
 */
#include "modes/castle/hit_flash.h"

#include "engine/core/time.h"
#include "engine/render/renderer.h"

namespace zv {
namespace {

constexpr int kFlashFrames = 5;
constexpr Color kFlashRed{1, 0, 0, 1};

void Paint(Renderer& renderer, const Color& color) {
    for (int slot = 0; slot < renderer.Materials.Size(); ++slot) renderer.Materials[slot].Tint = color;
}

}  // namespace

void UpdateHitFlash(Renderer& renderer, float& timer, int& frames, bool& red) {
    if (timer > 0) {
        timer -= Time::Delta();
        Paint(renderer, red ? kWhite : kFlashRed);
        if (++frames == kFlashFrames) {
            frames = 0;
            red = !red;
        }
    } else {
        // Set to exactly 0, since the boss's contact test compares the heroine's timer with 0.
        timer = 0;
        if (renderer.GetMaterial(0).Tint != kWhite) Paint(renderer, kWhite);
    }
}

}  // namespace zv
