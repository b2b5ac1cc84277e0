#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/bullet_math.h"
#include "engine/physics/fwd.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/shape.h"
#include "engine/scene/ref.h"

namespace zv {

class CastHull;
class ColliderSet;

/// Colliders are kept in one search tree for each of these, as most questions concern only one or two of them.
enum class Group {
    /// Solids that are neither characters nor rigid bodies.
    Surroundings,
    /// Whatever else a cast can hit.
    Things,
    Zones,
};

/// What the world knows of one enabled collider or cast hull.
struct Proxy {
    ColliderSet* Set = nullptr;
    /// Exactly one of these is set until the proxy is removed.
    Collider* Owner = nullptr;
    CastHull* Hull = nullptr;
    /// Counts up in order of arrival, which is what makes every ordering repeatable.
    std::uint64_t Serial = 0;
    Shape Volume;
    Bounds Box;
    Group Tree = Group::Things;
    btDbvtNode* Leaf = nullptr;
    Ref<Rigidbody> Body;
    int Layer = 0;
    bool Trigger = false;
    bool Character = false;
    /// Part of what the navigation mesh is made from.
    bool Structure = false;
    bool Removed = false;

    bool Stale = false;
    bool KindStale = true;
    /// Since the last trigger pass: the volume changed; it also left the box that it has in its tree.
    bool Moved = false;
    bool Refitted = false;

    bool IsSolid() const { return !Trigger && !Hull; }
    void MarkMoved();
    void MarkChanged();
    void Remove();
};

/// All of a scene's enabled colliders, searchable by place. Changes are taken in lazily, by `Update`.
class ColliderSet {
public:
    Proxy* Add(Collider& collider);
    Proxy* Add(CastHull& hull);

    /// Brings the trees up to date. Call before any search.
    void Update();
    /// Frees removed proxies and forgets who has moved. Nobody may hold a removed proxy past this.
    void EndStep();

    const std::vector<Proxy*>& Moved() const { return moved_; }
    /// Rises whenever structure comes, goes, moves or changes its kind.
    std::uint64_t StructureRevision() const { return structure_revision_; }
    /// Whether all structure that has changed since `revision` lay, and lies, outside the box; false too when that
    /// is too long ago to tell.
    bool StructureKeptWithin(std::uint64_t revision, const Bounds& box) const;
    std::vector<Proxy*> SolidsOf(const Rigidbody& body) const;
    /// How many times the trees have been searched, which is what gathering structure once saves.
    std::uint64_t Searches() const { return searches_; }

    void IgnoreLayers(int a, int b, bool ignore);
    LayerMask LayersMeeting(int layer) const { return ~ignored_layers_[layer]; }
    /// False when the two ignore each other, by layer or as a pair.
    bool Meet(const Proxy& a, const Proxy& b) const;

    /// Calls `visit(Proxy&)` for those that may touch the box. It must not start another search.
    template <class Visit>
    void ForEachNear(Group group, const btDbvtVolume& box, Visit visit) {
        Descend(
            group, [&](const btDbvtVolume& volume) { return Intersect(volume, box); }, visit);
    }

    template <class Visit>
    void ForEachNear(Group group, const Bounds& bounds, Visit visit) {
        ForEachNear(group, btDbvtVolume::FromMM(ToBullet(bounds.Min), ToBullet(bounds.Max)), visit);
    }

    /// The same along a ray, whose `reach` the visitor may shorten as it finds hits.
    template <class Visit>
    void ForEachAlong(Group group, Vec3 origin, Vec3 direction, const float& reach, Visit visit) {
        const btVector3 from = ToBullet(origin);
        btVector3 inverse;
        for (int i = 0; i < 3; ++i) inverse[i] = direction[i] == 0 ? BT_LARGE_FLOAT : 1.0 / direction[i];
        const auto crosses = [&](const btDbvtVolume& volume) {
            const btVector3 low = (volume.Mins() - from) * inverse;
            const btVector3 high = (volume.Maxs() - from) * inverse;
            btScalar enter = 0;
            btScalar exit = reach;
            for (int i = 0; i < 3; ++i) {
                enter = std::max(enter, std::min(low[i], high[i]));
                exit = std::min(exit, std::max(low[i], high[i]));
            }
            return enter <= exit;
        };
        Descend(group, crosses, visit);
    }

private:
    friend struct Proxy;

    template <class Test, class Visit>
    void Descend(Group group, Test test, Visit visit) {
        ++searches_;
        const btDbvtNode* node = TreeOf(group).m_root;
        if (!node) return;
        stack_.clear();
        while (true) {
            if (test(node->volume)) {
                if (node->isinternal()) {
                    stack_.push_back(node->childs[1]);
                    node = node->childs[0];
                    continue;
                }
                visit(*static_cast<Proxy*>(node->data));
            }
            if (stack_.empty()) return;
            node = stack_.back();
            stack_.pop_back();
        }
    }

    btDbvt& TreeOf(Group group) { return trees_[static_cast<int>(group)]; }
    Proxy& NewProxy();
    void Refresh(Proxy& proxy);
    void Classify(Proxy& proxy);
    void Unlink(Proxy& proxy);
    void NoteMoved(Proxy& proxy);
    /// Counts a change of structure that the box covers, before and after.
    void ChangeStructure(const Bounds& where);

    std::vector<std::unique_ptr<Proxy>> proxies_;
    std::vector<Proxy*> stale_;
    std::vector<Proxy*> moved_;
    std::array<btDbvt, 3> trees_;
    std::array<int, 3> inserted_{};
    std::array<LayerMask, kLayerCount> ignored_layers_{};
    std::vector<const btDbvtNode*> stack_;
    std::uint64_t next_serial_ = 0;
    std::uint64_t structure_revision_ = 1;
    std::uint64_t searches_ = 0;
    /// Where the latest changes of structure were, by revision modulo their count. A walker passes among a few
    /// tens of chairs that others move, so this many let it keep what it gathered about it meanwhile.
    static constexpr std::size_t kChangesKept = 64;
    std::array<Bounds, kChangesKept> structure_changes_{};
    bool any_removed_ = false;
};

}  // namespace zv
