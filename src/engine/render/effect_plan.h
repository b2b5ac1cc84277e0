#pragma once

#include <vector>

#include "engine/core/math.h"

namespace zv {

/// All of a camera's image effects, merged. Every value starts neutral.
struct EffectPlan {
    enum class GradeKind { Curves, Grayscale };
    /// One change of colour, with three vectors of values for the shader.
    struct Grade {
        GradeKind Kind;
        Vec4 A, B, C;
    };

    std::vector<Grade> Grades;
    float BloomIntensity = 0;
    float BloomThreshold = 1;
    float Darkening = 0;
    float EdgeBlur = 0;
    float WholeBlur = 0;
    float BlurSpread = 0;
    float Aberration = 0;
    float FocalDistance = 0;
    float FocalRange = 0;
    float Obscurance = 0;
    float ObscuranceRadius = 0;
    float Grain = 0;
    float Persistence = 0;
    bool AntiAliasing = false;
    bool Highlights = false;

    bool NeedsDepth() const { return FocalRange > 0 || Obscurance > 0; }
    bool Blurs() const { return EdgeBlur > 0 || WholeBlur > 0 || FocalRange > 0; }
    bool NeedsSoftCopy() const { return Blurs() || BloomIntensity > 0 || Obscurance > 0; }
    /// Otherwise the effects can be blended over the picture where it lies.
    bool NeedsSharpCopy() const {
        return !Grades.empty() || Blurs() || Aberration > 0 || Grain > 0 || Persistence > 0 || AntiAliasing;
    }
    bool IsNeutral() const { return !NeedsSoftCopy() && !NeedsSharpCopy() && Darkening <= 0; }
};

}  // namespace zv
