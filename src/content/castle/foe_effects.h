#pragma once

#include "engine/scene/fwd.h"

namespace zv {

/// The effect templates of the castle's foes and props; each copy removes itself.
struct FoeEffects {
    Node& Dust;
    Node& Burst;
    Node& Spark;
    Node& GroundImpact;
    Node& BlackExplosion;
    Node& Fire;
    Node& JarBlast;
    Node& Explosion;
    Node& Lightning;
    Node& FireballBurst;
};

FoeEffects AddFoeEffects(Scene& scene);

}  // namespace zv
