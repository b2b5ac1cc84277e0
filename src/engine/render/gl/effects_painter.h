#pragma once

#include <map>
#include <string>

#include "engine/render/effect_plan.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/view.h"

namespace zv {

/// Applies a camera's merged image effects to the picture it has just drawn. Each camera has its own, since motion
/// blur remembers a picture.
class EffectsPainter {
public:
    /// The compiled variants by file and defines, shared between cameras.
    using Programs = std::map<std::string, Program, std::less<>>;

    void Apply(const EffectPlan& plan, const View& view, RenderTarget& target, const PixelRect& area,
               Programs& programs);

private:
    struct Job;

    void MakeSoftCopy(const Job& job);
    void Compose(const Job& job, bool persists);

    RenderTarget sharp_, soft_, scratch_, previous_;
    GlObject no_vertices_{GlObject::kVertexArray};
    int64_t previous_frame_ = -1;
    /// Kept from frame to frame, so that a steady picture allocates nothing.
    std::string defines_, key_;
};

}  // namespace zv
