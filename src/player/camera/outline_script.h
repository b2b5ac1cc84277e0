#pragma once

#include "engine/core/color.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// Keeps an outline around its object, which shows in her vision.
class OutlineScript : public Behaviour {
public:
    /// The one on its node, which is added if there is none.
    Ref<Highlighter> h;
    /// Black is no outline.
    Color color;

    void OnCreate() override;
    void Update() override;
};

}  // namespace zv
