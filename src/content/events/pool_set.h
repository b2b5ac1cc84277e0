#pragma once

#include "engine/scene/ref.h"

namespace zv {

class Node;
class SchoolDay;

/// The pool's corner for Rinaka's lunch: a deck chair on the south rim with a towel and a drink, and the places of the
/// event around it.
struct PoolSet {
    /// Her place on the chair, facing the water.
    Ref<Node> Chair;
    /// The protagonist's at the edge beside it, facing the water, and the holder of the weight she throws from there.
    Ref<Node> DropSpot, WeightHolder;
    /// Where the weight hits the water.
    Ref<Node> SplashPoint;
    /// A burst of water with its sound.
    Ref<Node> BigSplash;
};

PoolSet AddPoolSet(SchoolDay& day, Node& parent);

}  // namespace zv
