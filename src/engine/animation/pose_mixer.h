#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/node.h"

namespace zv {

/// Holds what the clips showed at the last animation stage, and blends that into the nodes when one is touched.
class PoseMixer final : public PoseSource {
public:
    PoseMixer() = default;
    PoseMixer(const PoseMixer&) = delete;
    ~PoseMixer() { Unbind(); }

    /// Forgets the last pose's clips.
    void Clear() { shares_.clear(); }
    void Add(Node& root, const Clip& clip, float phase, float weight, int layer);
    /// Makes room for mixing any of that many clips, so that a clip played for the first time allocates nothing.
    void Expect(size_t clips);
    /// Lets go of the nodes, so that they are looked up afresh.
    void Unbind();

private:
    struct Share {
        const Clip* Motion;
        float Phase;
        float Weight;
        int Layer;
    };
    struct Sum {
        Vec4 Value;
        float Weight = 0;
        float Room = 1;  ///< What the layers above `Layer` leave for it.
        int Layer = 0;
    };
    struct Slot {
        Ref<Node> Target;
        std::array<Sum, kChannelCount> Sums;
    };
    static constexpr std::int16_t kNotLookedUp = -1;

    std::vector<Share> shares_;  ///< Highest layer first.
    std::vector<const Clip*> bound_clips_;
    std::vector<std::int16_t> slot_of_target_;
    std::vector<Slot> slots_;

    void ApplyPose() override;
    void Bind(Node& root, const Clip& clip);
    void Mix(const Share& share, float weight);
};

/// The node that a track moves when `root` plays it; empty if there is none.
Ref<Node> FindTarget(Node& root, const Clip::Track& track);

}  // namespace zv
