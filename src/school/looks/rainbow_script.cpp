/*
 * Cycles a renderer's tint through the hues, taking 1 / CyclesPerSecond seconds for a round, which
 * is 4 at the default.
 */
#include "school/looks/rainbow_script.h"

#include "engine/render/renderer.h"
#include "engine/scripting.h"

namespace zv {

void RainbowScript::Start() {
    MyRenderer->SetTint(kRed);
}

void RainbowScript::Update() {
    Percent = Repeat(Percent + Time::Delta() * CyclesPerSecond, 1);
    // At Percent 0 the offsets 0, 4 and 2 give 1, 0 and 0, which is red; at a third they give
    // green.
    const auto channel = [&](float offset) { return Clamp01(std::abs(Repeat(Percent * 6 + offset, 6) - 3) - 1); };
    MyRenderer->SetTint({channel(0), channel(4), channel(2), 1});
}

}  // namespace zv
