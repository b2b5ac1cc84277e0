/*
 * Fades static, a label and a noise sound in together as her z falls, and clears them once when
 * she comes back.
 */
#include "school/props/boundary_script.h"

#include "engine/audio/audio_source.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"

namespace zv {
namespace {

constexpr float kBeginsZ = -94, kVisibleBeyond = 95;
constexpr float kFullIntensity = 5;
constexpr float kLoudest = 0.1f;
constexpr float kShake = 10;

}  // namespace

void StaticNoiseScript::Update() {
    // Measured before UvMin moves, so the window jumps about the texture without changing size.
    const Vec2 span = Noise->UvMax - Noise->UvMin;
    Noise->UvMin = {Random::Value(), Random::Value()};
    Noise->UvMax = Noise->UvMin + span;
}

void BoundaryScript::Update() {
    const float z = Zelvire->Position().z;
    if (z < kBeginsZ) {
        // At z = -97.5 this is 2.5, which shows at half strength; full strength comes at -100.
        Intensity = -z - kVisibleBeyond;
        AnimatedGif->SetEnabled(true);
        Show(Intensity / kFullIntensity);
        Label->GetNode().SetLocalPosition({Random::Range(-kShake, kShake), Random::Range(-kShake, kShake), 0});
    } else if (AnimatedGif->IsEnabled()) {
        AnimatedGif->SetEnabled(false);
        Show(0);
    }
}

void BoundaryScript::Show(float strength) {
    Static->SetAlpha(strength);
    Label->SetAlpha(strength);
    GetNode().Get<AudioSource>()->Volume = strength * kLoudest;
}

}  // namespace zv
