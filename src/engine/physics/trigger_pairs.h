#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/fwd.h"
#include "engine/scene/component.h"

namespace zv {

class ColliderSet;
struct Proxy;

/// Tracks what is inside each trigger. Only pairs that are close and that some behaviour listens to are kept, and a
/// pair is measured again only when one of the two has moved.
class TriggerPairs {
public:
    explicit TriggerPairs(ColliderSet& colliders) : colliders_(colliders) {}

    void Update();
    /// Makes the enter, stay and exit calls that `Update` found due, oldest colliders first.
    void SendCalls();

private:
    struct Pair {
        std::pair<std::uint64_t, std::uint64_t> Serials;
        Proxy* First;
        Proxy* Second;
        bool WantsStay;
        bool Touching = false;
    };
    struct Notice {
        Call Kind;
        Ref<Collider> First;
        Ref<Collider> Second;
    };

    void FindPartners(Proxy& proxy);
    /// False when the pair can be forgotten.
    bool Review(Pair& pair);

    ColliderSet& colliders_;
    std::vector<Pair> pairs_;
    std::vector<Notice> notices_;
};

}  // namespace zv
