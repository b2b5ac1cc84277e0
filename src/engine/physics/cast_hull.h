#pragma once

#include <vector>

#include "engine/physics/fwd.h"
#include "engine/physics/shape.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace zv {

struct Proxy;

/// A roomy box on a figure's root that stands in for the cast-only colliders on its bones, so that the bones are
/// read only for a cast that passes through it.
class CastHull : public Component {
public:
    std::vector<Ref<Collider>> Riders;

    Shape WorldShape() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

private:
    Transient<Proxy*> proxy_;
};

}  // namespace zv
