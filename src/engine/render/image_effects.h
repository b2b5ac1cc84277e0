#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

// Image effects are components on a camera's node, switched with `SetEnabled`; there may be several of a kind. All of
// a camera's effects are drawn in one pass, and one whose values are neutral costs nothing. Colour effects apply in
// the order of the components.
namespace zv {

struct EffectPlan;

class ImageEffect : public Component {
public:
    /// Adds what it does to the plan, unless that is nothing.
    virtual void AddTo(EffectPlan& plan) const = 0;
};

/// A glow around whatever is brighter than the threshold.
class Bloom : public ImageEffect {
public:
    float Intensity = 0.25f;
    float Threshold = 0.5f;
    /// More spreads the glow farther.
    int BlurIterations = 2;

    void AddTo(EffectPlan& plan) const override;
};

/// Darkens, blurs and fringes the picture towards its edges.
class Vignette : public ImageEffect {
public:
    /// 0 to 5, at which the corners are black.
    float Intensity = 0;
    /// 0 to 1; more blurs the middle too.
    float Blur = 0;
    float BlurSpread = 0.75f;
    /// How far in from the edges the blur reaches.
    float BlurDistance = 2.5f;
    float ChromaticAberration = 0;

    void AddTo(EffectPlan& plan) const override;
};

/// Turns the picture grey, except for colours whose hue is near the filter's.
class SelectiveGrayscale : public ImageEffect {
public:
    Color FilterColor{1, 0, 0, 1};
    /// 0 leaves the picture alone; at 1 all but the kept colours are grey.
    float Desaturation = 0;
    /// How abruptly colour ends beyond the tolerance.
    float Sensitivity = 8;
    /// How far a colour may be from the filter's and be kept whole: 0 is that colour alone, 1.5 every colour.
    float Tolerance = 0.36f;

    void AddTo(EffectPlan& plan) const override;
};

/// A smooth curve for each of red, green and blue, through its values for black, middle grey and white; then
/// saturation.
class ColorCorrection : public ImageEffect {
public:
    static constexpr float kNeutralMidtone = 0.5f;

    Vec3 Shadows{0, 0, 0};
    /// The curves' middle keys.
    Vec3 Midtones{kNeutralMidtone, kNeutralMidtone, kNeutralMidtone};
    Vec3 Highlights{1, 1, 1};
    float Saturation = 1;

    void AddTo(EffectPlan& plan) const override;
};

/// Leaves trails by keeping a share of the last picture.
class MotionBlur : public ImageEffect {
public:
    float BlurAmount = 0.8f;

    void AddTo(EffectPlan& plan) const override;
};

/// Blurs the whole picture, as behind a menu.
class ScreenBlur : public ImageEffect {
public:
    void AddTo(EffectPlan& plan) const override;
};

/// Blurs what lies beyond the focus.
class DepthOfField : public ImageEffect {
public:
    float FocalDistance = 2;
    /// The blur is complete this much farther away.
    float FocalRange = 6;

    void AddTo(EffectPlan& plan) const override;
};

class NoiseAndGrain : public ImageEffect {
public:
    float IntensityMultiplier = 0;

    void AddTo(EffectPlan& plan) const override;
};

/// Darkens creases and what lies just behind other things.
class AmbientObscurance : public ImageEffect {
public:
    float Intensity = 1;
    float Radius = 0.35f;

    void AddTo(EffectPlan& plan) const override;
};

/// Softens stepped edges after drawing; `Screen::SetAntiAliasing` is the better and dearer kind.
class PostAntiAliasing : public ImageEffect {
public:
    void AddTo(EffectPlan& plan) const override;
};

/// Lets its camera draw the outlines of `Highlighter`s.
class HighlightEffect : public ImageEffect {
public:
    void AddTo(EffectPlan& plan) const override;
};

}  // namespace zv
