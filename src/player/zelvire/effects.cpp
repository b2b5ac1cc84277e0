// How the picture changes near Ravoza and in her vision.

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/image_effects.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "player/zelvire/zelvire_clips.h"
#include "player/zelvire/zelvire_script.h"

namespace zv {
namespace {

using zelvire_clips::kShy;

/// A fade runs from 0, the full effect, to 100; past 99 it counts as over.
constexpr float kFadedOut = 100, kNearlyFadedOut = 99;
constexpr float kVisionTimeScale = 0.5f;
/// Time comes back slowly, ten times slower than it went.
constexpr float kTimeReturnRate = 1;
constexpr float kSanityNearRavoza = 10;
/// Takes the glare out of the pink that her midtones turn.
constexpr float kBlushSaturation = 0.55f;
const Vec3 kNeutral(ColorCorrection::kNeutralMidtone);

/// Eases the fade, and returns it as a share of 100.
float EaseFade(float& fade, float target) {
    Ease(fade, target);
    return fade / kFadedOut;
}

// Eases towards values that themselves follow an eased tint, so the vignette trails the colours a
// little. A strength of 0 fades it out.
void EaseVignette(Vignette& vignette, float strength) {
    Ease(vignette.Intensity, 5 * strength);
    Ease(vignette.Blur, strength);
    Ease(vignette.ChromaticAberration, 5 * strength);
}

void UpdateNearness(ZelvireScript& z) {
    // Returns without touching NearRavoza, which keeps its last value through an attack or while
    // she cannot move.
    if (z.Attacking || z.Lost || !z.CanMove) return;
    if (!z.Ravoza || z.GetNode().DistanceTo(*z.Ravoza) >= kNearRavoza) {
        z.NearRavoza = false;
        return;
    }
    // Talking does not start the nearness, but walking out of range above still ends it.
    if (z.Talking) return;
    z.NearRavoza = true;
    if (z.Laughing) z.StopLaughing();
    z.EndVision();
    z.Stance.SetCurrent(StanceType::Standing);
    z.Uncrouch();
    // The vision button is not read near Ravoza, so a hold begun earlier would otherwise keep its
    // time.
    z.ZelvireTimer = 0;
    z.EmptyHands();
    if (z.Aiming) z.StopAiming();
}

// RavozaFade picks the stage: it eases to 0 while she is near, back towards 100 afterwards, and
// past 99 one reset sets it to exactly 100, after which no branch runs.
void UpdateRavozaEffect(ZelvireScript& z) {
    // A reference into the clip's state, so assigning to it changes the pose directly.
    float& shyness = z.CharacterAnimation->State(kShy).Weight;
    if (z.NearRavoza && !z.Noticed) {
        const float tint = z.RavozaTint = 1 - EaseFade(z.RavozaFade, 0);
        z.ColorCorrection->SetEnabled(true);
        // Runs from green (0.5, 1, 0.5) at tint 0 to pink (1, 0.5, 1) at tint 1.
        z.ColorCorrection->Midtones = Vec3(0.5f, 1, 0.5f) + Vec3(0.5f, -0.5f, 0.5f) * tint;
        if (!z.Attacking) shyness = tint;
        Ease(z.SelectGrayscale->Desaturation, 0);
        z.HeartBeat->Volume = tint;
        z.SetSanity(z.Sanity() + kSanityNearRavoza * Time::Delta());
    } else if (z.RavozaFade < kNearlyFadedOut) {
        // Here tint is the share already faded, the reverse of the branch above, which is why the
        // heartbeat and the shy pose take 1 - tint.
        const float tint = z.RavozaTint = EaseFade(z.RavozaFade, kFadedOut);
        z.ColorCorrection->Midtones = Lerp(Vec3(1, 0, 1), kNeutral, tint);
        Ease(z.SelectGrayscale->Desaturation, z.GreyTarget);
        z.HeartBeat->Volume = shyness = 1 - tint;
    } else if (z.RavozaFade < kFadedOut) {
        z.ResetRavozaEffects();
    }
    z.ColorCorrection->Saturation = Lerp(kBlushSaturation, 1, z.RavozaFade / kFadedOut);
}

void UpdateVisionEffect(ZelvireScript& z) {
    // HighlightingR still holds last frame's state, so this block runs only on the frame that
    // vision begins. It has to come before the line that updates it.
    if (z.ZelvireVision && !z.HighlightingR->IsEnabled()) {
        z.ZelvireColorCorrection->SetEnabled(true);
        z.Obscurance->SetEnabled(true);
        z.Vignette->SetEnabled(true);
    }
    z.HighlightingR->SetEnabled(z.ZelvireVision);
    if (z.ZelvireVision) {
        // Eased by unscaled time, or the slowdown would slow its own easing.
        Time::SetScale(EasedUnscaled(Time::Scale(), kVisionTimeScale));
        z.ZelvireTint = 1 - EaseFade(z.ZelvireFade, 0);
        z.ZelvireColorCorrection->Midtones = Lerp(kNeutral, Vec3(0.25f, 0.25f, 0.75f), z.ZelvireTint);
        EaseVignette(*z.Vignette, z.ZelvireTint);
    } else if (z.ZelvireFade < kNearlyFadedOut) {
        if (!z.Aiming) Time::SetScale(EasedUnscaled(Time::Scale(), 1, kTimeReturnRate));
        z.ZelvireTint = EaseFade(z.ZelvireFade, kFadedOut);
        z.ZelvireColorCorrection->Midtones = Lerp(Vec3(0, 0, 1), kNeutral, z.ZelvireTint);
        EaseVignette(*z.Vignette, 0);
    } else if (z.ZelvireFade < kFadedOut) {
        z.ResetZelvireEffects();
    }
}

// At fade 0 the red glow is opaque and her own eyes lose green and blue; at 100 the glow is
// switched off and her eyes have their full colour.
void UpdateEyeGlow(ZelvireScript& z) {
    const float calm = z.ZelvireFade / kFadedOut;
    for (const Ref<Renderer>& glow : {z.LeftRedEye, z.RightRedEye}) {
        glow->GetMaterial().Tint.a = 1 - calm;
        glow->SetEnabled(calm < 1);
    }
    for (const Ref<Renderer>& eye : {z.LeftZelvireEye, z.RightZelvireEye}) {
        eye->GetMaterial().Tint.g = eye->GetMaterial().Tint.b = calm;
    }
}

}  // namespace

// Nearness goes first, because it sets NearRavoza and may end the vision, and the later steps read
// both in the same frame.
void ZelvireScript::UpdateEffects() {
    UpdateNearness(*this);
    UpdateRavozaEffect(*this);
    UpdateVisionEffect(*this);
    UpdateEyeGlow(*this);
}

void ZelvireScript::ResetZelvireEffects() {
    Vignette->Blur = Vignette->Intensity = Vignette->ChromaticAberration = 0;
    Vignette->SetEnabled(false);
    ZelvireColorCorrection->Midtones = kNeutral;
    ZelvireColorCorrection->SetEnabled(false);
    Time::SetScale(1);
    // Exactly 100, not merely past 99, so that UpdateVisionEffect() does not reset again on the
    // next frame.
    ZelvireFade = kFadedOut;
}

void ZelvireScript::ResetRavozaEffects() {
    DepthOfField->SetEnabled(false);
    ColorCorrection->Midtones = kNeutral;
    ColorCorrection->SetEnabled(false);
    CharacterAnimation->State(kShy).Weight = 0;
    HeartBeat->Volume = 0;
    SelectGrayscale->Desaturation = GreyTarget;
    RavozaFade = kFadedOut;
}

}  // namespace zv
