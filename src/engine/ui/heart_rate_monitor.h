#pragma once

#include "engine/ui/widget.h"

namespace zv {

/// A scrolling pulse trace, which turns from its normal colour through the medium to the bad one as the rate climbs.
class HeartRateMonitor : public Widget {
public:
    explicit HeartRateMonitor(Vec2 size) { Size = size; }

    int BeatsPerMinute = 60;
    Color NormalColor{0.5f, 1, 0.5f, 1};
    Color MediumColor{1, 1, 0.3f, 1};
    Color BadColor{1, 0.2f, 0.2f, 1};
    float LineWidth = 4;

    Color TraceColor() const;
    /// Takes the colour at once, and keeps it until the rate next changes.
    void SetTraceColor(const Color& color);

    void Draw(WidgetPainter& painter) const override;

private:
    Color held_color_;
    int held_rate_ = -1;
    /// Beats are counted up as it is drawn, so that a change of rate doesn't make the trace jump.
    mutable float beats_ = 0;
    mutable float drawn_at_ = 0;
};

}  // namespace zv
