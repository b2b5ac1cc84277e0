/*
 * Files colliders and cast hulls in three bounding-volume trees and tracks what has moved. Marking
 * a proxy only queues it; Update later reads its shape, settles which tree it belongs in and
 * inserts or refits its leaf. Changes to structure are also numbered and logged with a box, from
 * which StructureKeptWithin judges whether older results still hold. Removal empties the tree slot
 * at once, but the proxy stays allocated until EndStep, which also clears the list of moved
 * proxies.
 */
#include "engine/physics/collider_set.h"

#include <utility>

#include "engine/core/diagnostics.h"
#include "engine/physics/cast_hull.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/spatial.h"
#include "engine/scene/node.h"

namespace zv {
namespace {

const Bounds kEverywhere{Vec3(-std::numeric_limits<float>::infinity()), Vec3(std::numeric_limits<float>::infinity())};

constexpr float kRestingMargin = 0.001f;
/// What has moved once gets this much room to move on in before its tree hears of it again.
constexpr float kMovingMargin = 0.4f;
constexpr int kLeastBatch = 64;
constexpr int kBottomUpLeaves = 4;

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.Min), ToBullet(bounds.Max));
}

}  // namespace

// The flag keeps a proxy from being queued twice, however often it is marked before the next
// Update.
void Proxy::MarkMoved() {
    if (!std::exchange(Stale, true)) Set->stale_.push_back(this);
}

void Proxy::MarkChanged() {
    KindStale = true;
    MarkMoved();
}

// The structure change is logged first, while Box still tells where the proxy was. The stale and
// moved lists may go on pointing here until EndStep, with Owner and Hull both null, so their
// readers have to check Removed.
void Proxy::Remove() {
    if (Structure) Set->ChangeStructure(Box);
    Set->Unlink(*this);
    Set->any_removed_ = true;
    Removed = true;
    Owner = nullptr;
    Hull = nullptr;
}

Proxy& ColliderSet::NewProxy() {
    Proxy& proxy = *proxies_.emplace_back(std::make_unique<Proxy>());
    proxy.Set = this;
    proxy.Serial = ++next_serial_;
    // Marking only queues the proxy, so it does not matter that Owner and Hull are still unset
    // here; one must be set before Update.
    proxy.MarkChanged();
    return proxy;
}

Proxy* ColliderSet::Add(Collider& collider) {
    Proxy& proxy = NewProxy();
    proxy.Owner = &collider;
    return &proxy;
}

Proxy* ColliderSet::Add(CastHull& hull) {
    Proxy& proxy = NewProxy();
    proxy.Hull = &hull;
    return &proxy;
}

void ColliderSet::Update() {
    if (stale_.empty()) return;
    // By index: reading a bone poses its figure, which may add to the list.
    for (size_t i = 0; i < stale_.size(); ++i) {
        Proxy& proxy = *stale_[i];
        if (!proxy.Removed) Refresh(proxy);
        proxy.Stale = false;
    }
    stale_.clear();

    // A tree grown leaf by leaf searches slowly, so rebuild one that has just taken in a large batch.
    for (size_t i = 0; i < trees_.size(); ++i) {
        // Both conditions must hold: 100 insertions rebuild a tree of 200 leaves, but 60 never do,
        // as they fall short of kLeastBatch.
        if (inserted_[i] < kLeastBatch || inserted_[i] < trees_[i].m_leaves / 2) continue;
        trees_[i].optimizeTopDown(kBottomUpLeaves);
        inserted_[i] = 0;
    }
}

void ColliderSet::Refresh(Proxy& proxy) {
    if (std::exchange(proxy.KindStale, false)) Classify(proxy);
    const Shape volume = proxy.Hull ? proxy.Hull->WorldShape() : proxy.Owner->WorldShape();
    // Classify takes a collider's leaf away, so a change of kind gets past this test even if the
    // shape is the same.
    if (proxy.Leaf && volume == proxy.Volume) return;
    const Bounds before = proxy.Box;
    proxy.Volume = volume;
    NoteMoved(proxy);

    const Bounds& bounds = proxy.Box = volume.WorldBounds();
    if (proxy.Structure) {
        Bounds where = bounds;
        // Structure that already had a leaf affects both the place it left and the one it now
        // fills. Without a leaf the old box means nothing, and Classify has already logged a
        // change everywhere.
        if (proxy.Leaf) where.Include(before);
        ChangeStructure(where);
    }
    if (!proxy.Leaf) {
        proxy.Leaf = TreeOf(proxy.Tree).insert(VolumeOf(bounds.Grown(kRestingMargin)), &proxy);
        ++inserted_[static_cast<int>(proxy.Tree)];
        proxy.Refitted = true;
    } else if (!proxy.Leaf->volume.Contain(VolumeOf(bounds))) {
        btDbvtVolume roomy = VolumeOf(bounds.Grown(kMovingMargin));
        TreeOf(proxy.Tree).update(proxy.Leaf, roomy);
        proxy.Refitted = true;
    }
}

void ColliderSet::Classify(Proxy& proxy) {
    if (proxy.Hull) return;
    // Must come before Tree and Body are overwritten, since it needs the old tree to remove the
    // leaf from and the old body to notify.
    Unlink(proxy);
    const Collider& collider = *proxy.Owner;
    Rigidbody* body = collider.AttachedBody();
    proxy.Body = body;
    if (body) body->ShapeChanged();
    proxy.Layer = collider.GetNode().Layer();
    proxy.Trigger = collider.IsTrigger();
    proxy.Character = dynamic_cast<const CharacterController*>(&collider) != nullptr;

    const bool surroundings = !proxy.Trigger && !proxy.Character && !body;
    const bool was_structure = std::exchange(proxy.Structure, surroundings && !collider.IsPassable());
    // Its box may not be known yet.
    if (was_structure || proxy.Structure) ChangeStructure(kEverywhere);
    proxy.Tree = surroundings ? Group::Surroundings : collider.IsZone() ? Group::Zones : Group::Things;
}

void ColliderSet::ChangeStructure(const Bounds& where) {
    ++structure_revision_;
    // The log is a ring: with 64 slots, revision 65 overwrites revision 1.
    structure_changes_[structure_revision_ % kChangesKept] = where;
}

bool ColliderSet::StructureKeptWithin(std::uint64_t revision, const Bounds& box) const {
    // Nothing has been gathered at revision 0.
    if (revision == 0 || revision > structure_revision_ || structure_revision_ - revision >= kChangesKept) return false;
    for (std::uint64_t change = revision + 1; change <= structure_revision_; ++change) {
        if (structure_changes_[change % kChangesKept].Overlaps(box)) return false;
    }
    return true;
}

void ColliderSet::Unlink(Proxy& proxy) {
    if (proxy.Leaf) TreeOf(proxy.Tree).remove(std::exchange(proxy.Leaf, nullptr));
    if (proxy.Body) proxy.Body->ShapeChanged();
}

void ColliderSet::NoteMoved(Proxy& proxy) {
    if (!std::exchange(proxy.Moved, true)) moved_.push_back(&proxy);
}

void ColliderSet::EndStep() {
    for (Proxy* proxy : moved_) proxy->Moved = proxy->Refitted = false;
    moved_.clear();
    if (!std::exchange(any_removed_, false)) return;
    const auto removed = [](const auto& proxy) { return proxy->Removed; };
    // This list has to be purged before the proxies are freed, because the test reads Removed
    // through its pointers.
    std::erase_if(stale_, removed);
    std::erase_if(proxies_, removed);
}

// Body is filled in by Update, so colliders added since the last one are not found.
std::vector<Proxy*> ColliderSet::SolidsOf(const Rigidbody& body) const {
    std::vector<Proxy*> solids;
    for (const auto& proxy : proxies_) {
        if (!proxy->Removed && proxy->IsSolid() && proxy->Body.Get() == &body) solids.push_back(proxy.get());
    }
    return solids;
}

void ColliderSet::IgnoreLayers(int a, int b, bool ignore) {
    if (std::min(a, b) < 0 || std::max(a, b) >= kLayerCount) throw Error("No such pair of layers: {}, {}", a, b);
    // Past this line the bit is known to differ from the wanted state, so toggling it sets it
    // correctly.
    if (((ignored_layers_[a] & MaskOf(b)) != 0) == ignore) return;
    ignored_layers_[a] ^= MaskOf(b);
    // For a layer paired with itself, a second toggle would undo the first.
    if (a != b) ignored_layers_[b] ^= MaskOf(a);
    for (const auto& proxy : proxies_) {
        if (proxy->Layer == a || proxy->Layer == b) NoteMoved(*proxy);
    }
}

// Both proxies must have an Owner, which cast hulls lack. One look at the layers is enough because
// IgnoreLayers keeps the table symmetric.
bool ColliderSet::Meet(const Proxy& a, const Proxy& b) const {
    return (LayersMeeting(a.Layer) & MaskOf(b.Layer)) && !a.Owner->Ignores(*b.Owner);
}

}  // namespace zv
