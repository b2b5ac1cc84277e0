#pragma once

#include "content/figures/atlas.h"
#include "content/figures/hair.h"
#include "content/figures/sculpt.h"

namespace zv {

/// Models hair around the standing figure's head. Places on the scalp go by `turn`, in degrees from the nose towards
/// the right ear, and by height.
class Barber {
public:
    Barber(MeshBuilder& builder, const Hairdo& hairdo, Detail detail) : b_(builder), hairdo_(hairdo), detail_(detail) {}

    void Cut();

    Vec3 Scalp(float turn, float y, float lift = 0) const;

    /// A bunch of hair along a path. It hangs from the chain of hair bones nearest its root.
    void Tail(const std::vector<Vec3>& path, float radius);
    void Braid(const std::vector<Vec3>& path, float radius);
    /// A ringlet that narrows as it falls.
    void Drill(Vec3 root, float length, float radius);
    void Bun(Vec3 centre, float radius);
    /// A single strand that stands free.
    void Strand(const std::vector<Vec3>& path, float radius);
    /// A ring of tufts from one turn to another, pointing out of the scalp and along `sweep`.
    void Spikes(int count, float from_turn, float to_turn, float y, float length, Vec3 sweep = {});
    void Curls(int count, float from_turn, float to_turn, float y, float radius);
    /// A lock in another colour, over the fringe.
    void Streak(float turn, float to_turn, float end);

    /// Ornaments keep their own colours: `Patch::Ribbon`, `Bead` or `Band`.
    void Tie(Vec3 at, float radius, Patch patch = Patch::Band);
    void Bow(Vec3 at, float size, Patch patch = Patch::Ribbon);

    void BothSides(const std::function<void()>& right) { b_.MirrorX(right); }

private:
    struct Lock {
        float FromTurn, ToTurn, End, Width;
        float Lift = 0.004f;
        float Flare = 0;
        bool Blunt = false;
        float Dive = 0;  ///< How far its end turns into the scalp.
    };
    enum class Hang { FromHead, Fringe, Sidelock, Loose };

    Vec3 Along(float turn, float distance, float lift) const;
    Vec3 Falling(float turn, float distance, float end, float lift, float flare) const;
    float EndAt(float turn) const;
    void AddCap();
    void AddLock(const Lock& lock, Hang hang, Patch patch = Patch::Hair);
    void AddFringe();
    void AddBack();
    void AddCombedBack();
    void OnScalp(Hang hang, Patch patch, const MeshBuilder::Shapes& shapes);
    void Hanging(Vec3 root, Patch patch, const MeshBuilder::Shapes& shapes);
    /// A slightly different shade and length for each lock.
    float Vary();

    MeshBuilder& b_;
    const Hairdo& hairdo_;
    Detail detail_;
    int locks_ = 0;
};

}  // namespace zv
