/*
 * Applies a camera's full-screen effects to a finished picture, as a few passes of three vertices
 * each. `Apply` runs the steps in a fixed order: a small blurred copy if the plan needs one, a
 * full-size copy if it needs that, then one composing pass back into the target, and last a copy
 * kept for persistence. The plan's wishes become preprocessor defines, so a shader variant is
 * built for each combination in use and found again by file name and defines. The copies live on
 * in the painter between calls, and the kept picture carries over from frame to frame.
 */
#include "engine/render/gl/effects_painter.h"

#include <fmt/core.h>

#include <iterator>
#include <string_view>

#include "engine/core/time.h"

namespace zv {
namespace {

/// The soft copy has this many rows at any screen size, so blurs look and cost the same everywhere.
constexpr int kSoftRows = 180;
// `WriteDefines` and `Compose` both stop at this count, so later grades are dropped. Each grade
// takes three vectors, 24 in all.
constexpr size_t kMostGrades = 8;
/// A remembered picture older than this many frames belongs to an earlier use of the effect.
constexpr int kOldestMemory = 10;
constexpr float kAberrationScale = 0.0011f;
constexpr float kGrainScale = 0.045f;
constexpr float kObscuranceScale = 0.11f;
constexpr auto kColorOnly = RenderTarget::Buffers::Color;

void WriteDefines(const EffectPlan& plan, bool persists, std::string& defines) {
    defines.clear();
    const auto out = std::back_inserter(defines);
    for (const auto& [name, wanted] : {std::pair{"SOFT", plan.NeedsSoftCopy()},
                                       {"SHARP", plan.NeedsSharpCopy()},
                                       {"OBSCURED", plan.Obscurance > 0},
                                       {"DARKENED", plan.Darkening > 0},
                                       {"ANTI_ALIASING", plan.AntiAliasing},
                                       {"ABERRATION", plan.Aberration > 0},
                                       {"BLUR", plan.Blurs()},
                                       {"FOCUS", plan.FocalRange > 0},
                                       {"GRAIN", plan.Grain > 0},
                                       {"PERSISTENCE", persists}}) {
        if (wanted) fmt::format_to(out, "#define {}\n", name);
    }
    // The macro is defined even with no grades, and is then empty. The second grade, if of curves,
    // adds `color = Curves(color, u_grades[3], u_grades[4], u_grades[5]);`, matching the places
    // that `Compose` fills.
    defines += "#define GRADES";
    for (size_t i = 0; i < std::min(plan.Grades.size(), kMostGrades); ++i) {
        fmt::format_to(out, " color = {}(color, u_grades[{}], u_grades[{}], u_grades[{}]);",
                       plan.Grades[i].Kind == EffectPlan::GradeKind::Curves ? "Curves" : "Grayscale", 3 * i, 3 * i + 1,
                       3 * i + 2);
    }
}

Vec2 SizeOf(const PixelRect& area) {
    return {area.Width, area.Height};
}

}  // namespace

// What the passes of one `Apply` share. It holds references, so it must not outlive that call.
struct EffectsPainter::Job {
    const EffectPlan& Plan;
    const View& Lens;
    const RenderTarget& Target;
    PixelRect Area;
    Programs& Compiled;
    std::string& Key;

    /// The program, in use and told where the picture and its depth are.
    Program& Use(std::string_view file, std::string_view defines) const {
        Key.assign(file).append(defines);
        auto found = Compiled.find(Key);
        if (found == Compiled.end()) found = Compiled.try_emplace(Key, "screen.vert", file, defines).first;
        Program& program = found->second;
        program.Use();
        const Vec2 whole = SizeOf(Target.Whole());
        // Scale, then offset, as shares of the whole target: the right half of it gives (0.5, 1,
        // 0.5, 0).
        program.Set("u_area", Vec4(SizeOf(Area) / whole, Vec2(Area.X, Area.Y) / whole));
        // In a perspective view, one over the distance is linear in depth: x + y * depth. With
        // planes at 0.1 and 100 this is (10, -9.99), giving 10 at depth 0 and 0.01 at depth 1.
        program.Set("u_nearness", Vec2(1 / Lens.NearClip, 1 / Lens.FarClip - 1 / Lens.NearClip));
        program.SetTexture("u_depth", 3, Plan.NeedsDepth() ? Target.DepthTexture() : 0);
        return program;
    }
};

void EffectsPainter::Apply(const EffectPlan& plan, const View& view, RenderTarget& target, const PixelRect& area,
                           Programs& programs) {
    const Job job{plan, view, target, area, programs, key_};
    const PixelRect whole = target.Whole();
    for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(capability);
    glBindVertexArray(no_vertices_.Id());

    // This must precede the sharp copy, which may swap the target's colour away while the
    // shrinking pass still reads it.
    if (plan.NeedsSoftCopy()) MakeSoftCopy(job);
    if (plan.NeedsSharpCopy()) {
        sharp_.Prepare(whole.Width, whole.Height, kColorOnly);
        // The composed picture covers every pixel of its area, so over the whole target nothing needs copying.
        if (area == whole) {
            target.SwapColor(sharp_);
        } else {
            target.CopyTo(sharp_, area);
        }
    }
    // Judged before `Prepare` below gives the kept picture the present size. A picture kept at
    // frame 100 serves up to frame 110; after that, or after a resize, the first picture is
    // composed without persistence and only stored.
    const bool remembers = previous_.Whole() == whole && Time::Frame() - previous_frame_ <= kOldestMemory;
    Compose(job, plan.Persistence > 0 && remembers);
    if (plan.Persistence > 0) {
        previous_.Prepare(whole.Width, whole.Height, kColorOnly);
        // Taken after composing, so the kept picture already contains what persisted from earlier
        // ones.
        target.CopyTo(previous_, area);
        previous_frame_ = Time::Frame();
    }
    // `Use` left the target's depth bound here, and sampling a texture while drawing to it is
    // undefined in OpenGL.
    BindTexture(3, 0);
}

void EffectsPainter::MakeSoftCopy(const Job& job) {
    // A glow alone needs no detail.
    const int rows = job.Plan.Blurs() || job.Plan.Obscurance > 0 ? kSoftRows : kSoftRows / 2;
    // Scaled by the whole target's height, not the area's: all of 1920 by 1080 gives 320 by 180,
    // and its lower half 320 by 90.
    const Vec2 size = glm::ceil(SizeOf(job.Area) * (static_cast<float>(rows) / job.Target.Whole().Height));
    for (RenderTarget* copy : {&soft_, &scratch_})
        copy->Prepare(static_cast<int>(size.x), static_cast<int>(size.y), kColorOnly);

    soft_.Bind(soft_.Whole());
    Program& shrink = job.Use("shrink.frag", job.Plan.Obscurance > 0 ? "#define OBSCURANCE" : "");
    shrink.SetTexture("u_picture", 0, job.Target.ColorTexture());
    // A quarter of a soft pixel, measured in the target's texture coordinates. At 320 soft pixels
    // across 1920, that is 1.5 pixels of the picture.
    shrink.Set("u_step", 0.25f / size * SizeOf(job.Area) / SizeOf(job.Target.Whole()));
    shrink.Set("u_obscurance", Vec4(job.Plan.ObscuranceRadius * job.Lens.PixelsPerMetre / job.Lens.PixelSize,
                                    job.Plan.ObscuranceRadius, job.Plan.Obscurance * kObscuranceScale));
    DrawVertices(3);

    Program& blur = job.Use("blur.frag", "");
    const auto pass = [&](const RenderTarget& from, const RenderTarget& to, Vec2 step) {
        to.Bind(to.Whole());
        blur.SetTexture("u_picture", 0, from.ColorTexture());
        blur.Set("u_step", step / size);
        DrawVertices(3);
    };
    // A spread of 0.5 gives one round, 1.7 gives two, and anything from 2 up gives three.
    const int rounds = std::clamp(static_cast<int>(job.Plan.BlurSpread) + 1, 1, 3);
    for (int round = 1; round <= rounds; ++round) {
        const float reach = 1.3f * round;
        // Across, then down, each round reaching farther: 1.3, 2.6, then 3.9 soft pixels. The
        // second pass ends in `soft_`, which `Compose` reads.
        pass(soft_, scratch_, {reach, 0});
        pass(scratch_, soft_, {0, reach});
    }
}

void EffectsPainter::Compose(const Job& job, bool persists) {
    const EffectPlan& plan = job.Plan;
    job.Target.BindColorOnly(job.Area);
    SetCapability(GL_BLEND, !plan.NeedsSharpCopy());
    // Without a sharp copy the shader cannot read the picture it draws over, so blending combines
    // them: its colour plus the picture times its alpha.
    glBlendFunc(GL_ONE, GL_SRC_ALPHA);
    // The blend's alpha is no coverage, and must not reach a texture that is later drawn with.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, plan.NeedsSharpCopy());

    WriteDefines(plan, persists, defines_);
    Program& program = job.Use("effects.frag", defines_);
    program.SetTexture("u_sharp", 0, sharp_.ColorTexture());
    program.SetTexture("u_soft", 1, soft_.ColorTexture());
    program.SetTexture("u_previous", 2, previous_.ColorTexture());
    program.Set("u_bloom", Vec2(plan.BloomIntensity, plan.BloomThreshold));
    program.Set("u_blur", Vec2(plan.EdgeBlur, plan.WholeBlur));
    // The floor avoids dividing by zero, since this is set even when the plan has no focus.
    program.Set("u_focus", Vec2(plan.FocalDistance, 1 / std::max(plan.FocalRange, 0.01f)));
    program.Set("u_grain",
                Vec2(plan.Grain * kGrainScale, Repeat(static_cast<float>(Time::Frame() % 1000) * 0.618f, 1)));
    program.Set("u_darkening", plan.Darkening);
    program.Set("u_aberration", plan.Aberration * kAberrationScale);
    program.Set("u_persistence", plan.Persistence);

    std::array<Vec4, 3 * kMostGrades> values;
    for (size_t i = 0; i < std::min(plan.Grades.size(), kMostGrades); ++i) {
        std::ranges::copy(std::array{plan.Grades[i].A, plan.Grades[i].B, plan.Grades[i].C}, &values[3 * i]);
    }
    program.SetArray("u_grades", values);
    DrawVertices(3);
    // The mask also governs later draws and clears, so alpha writes must be turned on again.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

}  // namespace zv
