/*
 * Folds each effect component's settings into one shared EffectPlan. Most strengths add up,
 * spreads and persistence take the largest value, and colour grades are appended in the order of
 * the calls. Values too faint to see are mostly dropped, so that a neutral effect asks for no
 * work.
 */
#include "engine/render/image_effects.h"

#include <algorithm>

#include "engine/render/effect_plan.h"
#include "engine/render/transforms.h"

namespace zv {
namespace {

/// Values that are eased towards nothing never quite arrive; below this they cannot be seen.
constexpr float kUnseen = 0.01f;

void AddIfSeen(float& total, float amount) {
    if (amount > kUnseen) total += amount;
}

}  // namespace

void Bloom::AddTo(EffectPlan& plan) const {
    if (Intensity <= kUnseen) return;
    plan.BloomIntensity += Intensity;
    plan.BloomThreshold = std::min(plan.BloomThreshold, Threshold);
    plan.BlurSpread = std::max(plan.BlurSpread, 0.4f * static_cast<float>(BlurIterations));
}

void Vignette::AddTo(EffectPlan& plan) const {
    // Past these the picture would shrink to a blurred dot in the black: a drained atmosphere writes far more.
    constexpr float kBlackCorners = 5, kMostFringe = 5, kMostBlur = 2;
    AddIfSeen(plan.Darkening, std::min(Intensity, kBlackCorners));
    // The sign is dropped before the cap: -3 counts as 3, and -8 as 5.
    AddIfSeen(plan.Aberration, std::min(std::abs(ChromaticAberration), kMostFringe));
    if (Blur <= kUnseen) return;
    const float blur = std::min(Blur, kMostBlur);
    AddIfSeen(plan.EdgeBlur, blur * BlurDistance);
    // Negative up to a Blur of 1, and so dropped; at the cap of 2 the middle gets 1/8.
    AddIfSeen(plan.WholeBlur, (blur - 1) / 8);
    plan.BlurSpread = std::max(plan.BlurSpread, BlurSpread);
}

void SelectiveGrayscale::AddTo(EffectPlan& plan) const {
    if (Desaturation <= kUnseen) return;
    // Scaled by its brightest channel so that brightness doesn't matter: (0.5, 0.25, 0) becomes
    // (1, 0.5, 0). The floor prevents a division by zero for black.
    const Vec3 filter = FilterColor.Rgb() / std::max({FilterColor.r, FilterColor.g, FilterColor.b, kUnseen});
    plan.Grades.push_back({EffectPlan::GradeKind::Grayscale,
                           Vec4(filter, 0),
                           {Clamp01(Desaturation), Sensitivity, Tolerance, 0},
                           Vec4(0)});
}

void ColorCorrection::AddTo(EffectPlan& plan) const {
    // The parabola through the three keys.
    const Vec3 square = 2.0f * (Shadows + Highlights) - 4.0f * Midtones;
    // The curve is square * x * x + linear * x + Shadows. Keys 0, 0.6 and 1 give square -0.4 and
    // linear 1.4, and x = 0.5 gives -0.1 + 0.7 = 0.6 again.
    const Vec3 linear = Highlights - Shadows - square;
    // Neutral keys give square 0, linear 1 and Shadows 0, so the sum is 0 and no grade is added.
    if (glm::length(square) + glm::length(linear - 1.0f) + glm::length(Shadows) + std::abs(Saturation - 1) <= kUnseen)
        return;
    plan.Grades.push_back({EffectPlan::GradeKind::Curves, Vec4(square, Saturation), Vec4(linear, 0), Vec4(Shadows, 0)});
}

void MotionBlur::AddTo(EffectPlan& plan) const {
    // Kept below 1 so that older pictures always fade.
    constexpr float kMost = 0.92f;
    if (BlurAmount > kUnseen) plan.Persistence = std::max(plan.Persistence, std::min(BlurAmount, kMost));
}

void ScreenBlur::AddTo(EffectPlan& plan) const {
    plan.WholeBlur += 1;
    plan.BlurSpread = std::max(plan.BlurSpread, 1.0f);
}

void DepthOfField::AddTo(EffectPlan& plan) const {
    // Assigned, not combined: the last of several wins.
    plan.FocalDistance = FocalDistance;
    plan.FocalRange = std::max(FocalRange, kUnseen);
}

void NoiseAndGrain::AddTo(EffectPlan& plan) const {
    AddIfSeen(plan.Grain, IntensityMultiplier);
}

void AmbientObscurance::AddTo(EffectPlan& plan) const {
    AddIfSeen(plan.Obscurance, Intensity);
    plan.ObscuranceRadius = Radius;
}

void PostAntiAliasing::AddTo(EffectPlan& plan) const {
    plan.AntiAliasing = true;
}

void HighlightEffect::AddTo(EffectPlan& plan) const {
    plan.Highlights = true;
}

}  // namespace zv
