#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/node.h"
#include "engine/ui/widget.h"

namespace zv {

/// Fades the panel on its node as it slides away from x 0, so that it is gone at `away` however wide the screen is.
class SlideFade : public Behaviour {
public:
    explicit SlideFade(float away) : away_(away) {}

    void LateUpdate() override {
        const float x = std::abs(GetNode().LocalPosition().x);
        GetNode().Get<Panel>()->SetAlpha(InverseLerp(away_ * 0.9f, away_ * 0.4f, x));
    }

private:
    float away_;
};

}  // namespace zv
