/*
 * Draws a pulse trace by repeating one beat's outline across the widget and sliding it left as
 * time passes. Draw advances the phase in beats_ by the time since the last draw, maps the points
 * of kBeat to shares of the width and draws the segments that fall inside. The colour comes from
 * TraceColor, which prefers the held colour while the rate equals the one stored beside it.
 */
#include "engine/ui/heart_rate_monitor.h"

#include <array>
#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/widget_painter.h"

namespace zv {
namespace {

constexpr float kCalmRate = 60, kMediumRate = 150, kBadRate = 240;
constexpr float kSecondsShown = 2;

/// One beat: its share of the time, and the height from -1 to 1.
constexpr std::array<Vec2, 11> kBeat{{{0, 0},
                                      {0.16f, 0},
                                      {0.22f, 0.18f},
                                      {0.28f, 0},
                                      {0.36f, 0},
                                      {0.39f, -0.3f},
                                      {0.45f, 1},
                                      {0.52f, -0.8f},
                                      {0.57f, 0},
                                      {0.68f, 0.25f},
                                      {0.78f, 0}}};

}  // namespace

Color HeartRateMonitor::TraceColor() const {
    if (BeatsPerMinute == held_rate_) return held_color_;
    const auto rate = static_cast<float>(BeatsPerMinute);
    // At 105 beats the share is (105 - 60) / 90 = 0.5, halfway between the normal and the medium
    // colour.
    return rate < kMediumRate ? Lerp(NormalColor, MediumColor, (rate - kCalmRate) / (kMediumRate - kCalmRate))
                              : Lerp(MediumColor, BadColor, (rate - kMediumRate) / (kBadRate - kMediumRate));
}

void HeartRateMonitor::SetTraceColor(const Color& color) {
    held_color_ = color;
    held_rate_ = BeatsPerMinute;
}

void HeartRateMonitor::Draw(WidgetPainter& painter) const {
    // At least one beat a minute keeps beats_shown above zero, as it divides below.
    const float per_second = static_cast<float>(std::max(BeatsPerMinute, 1)) / 60;
    // Whole beats can be dropped because the outline repeats after each one, so the wrap at 1
    // leaves no seam.
    beats_ = std::fmod(beats_ + std::max(Time::Now() - drawn_at_, 0.f) * per_second, 1.f);
    drawn_at_ = Time::Now();

    // Points are in shares of the width, the newest at the right.
    const float beats_shown = per_second * kSecondsShown;
    const auto point = [&](size_t index) {
        const Vec2& mark = kBeat[index % kBeat.size()];
        const size_t beat = index / kBeat.size();
        return Vec2((static_cast<float>(beat) + mark.x - beats_) / beats_shown, 0.5f + mark.y / 2);
    };
    Color color = TraceColor();
    for (size_t i = 0; point(i).x < 1; ++i) {
        const Vec2 from = point(i), to = point(i + 1);
        if (to.x <= 0) continue;
        // Holding the share within the segment cuts a line that crosses the left or right edge of
        // the widget off at that edge.
        const auto place = [&](float x) {
            return Low() + Size * glm::mix(from, to, Clamp01((x - from.x) / (to.x - from.x)));
        };
        // The old end fades out: a segment that ends at 0.1 of the width gets 0.4 of the alpha,
        // and from 0.4 onwards it gets all of it.
        color.a = Alpha() * Clamp01(0.2f + 2 * to.x);
        painter.Line(place(0), place(1), LineWidth, color);
    }
}

}  // namespace zv
