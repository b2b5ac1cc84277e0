/*
 * Finds pairs of a trigger and another collider, follows whether they touch, and tells their
 * behaviours. Update first lets refitted colliders find partners, then reviews the pairs and
 * queues notices. SendCalls delivers these later, so behaviours don't run while the pairs are
 * being worked on.
 */
#include "engine/physics/trigger_pairs.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/collider_set.h"
#include "engine/physics/separation.h"
#include "engine/scene/node.h"

namespace zv {
namespace {

// Needs an Owner, which IsNoticed checks before it calls this.
bool Listens(const Proxy& proxy) {
    const Node& node = proxy.Owner->GetNode();
    return node.Takes(Call::TriggerEnter) || node.Takes(Call::TriggerStay) || node.Takes(Call::TriggerExit);
}

/// Plain walls, floors and furniture set off no trigger.
bool IsNoticed(const Proxy& proxy) {
    return proxy.Owner && (proxy.Tree != Group::Surroundings || proxy.Layer != 0 || Listens(proxy));
}

void Send(Call call, const Ref<Collider>& to, const Ref<Collider>& other) {
    // SendCalls checks both colliders only before the first of its two sends, and that one may
    // have cleared a reference.
    if (!to || !other) return;
    to->GetNode().Notify(call, [&](Behaviour& behaviour) {
        if (call == Call::TriggerEnter) behaviour.OnTriggerEnter(*other);
        if (call == Call::TriggerStay) behaviour.OnTriggerStay(*other);
        if (call == Call::TriggerExit) behaviour.OnTriggerExit(*other);
    });
}

}  // namespace

void TriggerPairs::FindPartners(Proxy& proxy) {
    const auto consider = [&](Proxy& other) {
        // IsNoticed comes before Listens(other), since it is what rules out a missing Owner.
        if (!(proxy.Trigger || other.Trigger) || !IsNoticed(other) || !(Listens(proxy) || Listens(other))) return;
        const Node& node = proxy.Owner->GetNode();
        const Node& other_node = other.Owner->GetNode();
        // Also drops the proxy itself, which a search of its own volume can find.
        if (&node == &other_node) return;

        // The lower serial goes first, so that colliders 7 and 3 give the key (3, 7) whichever of
        // them did the searching, and the pair is stored once.
        Proxy* first = proxy.Serial < other.Serial ? &proxy : &other;
        Proxy* second = first == &proxy ? &other : &proxy;
        const bool wants_stay = node.Takes(Call::TriggerStay) || other_node.Takes(Call::TriggerStay);
        const Pair pair{{first->Serial, second->Serial}, first, second, wants_stay};
        const auto place = std::ranges::lower_bound(pairs_, pair.Serials, {}, &Pair::Serials);
        if (place == pairs_.end() || place->Serials != pair.Serials) pairs_.insert(place, pair);
    };
    if (proxy.Trigger) colliders_.ForEachNear(Group::Surroundings, proxy.Leaf->volume, consider);
    colliders_.ForEachNear(Group::Things, proxy.Leaf->volume, consider);
    colliders_.ForEachNear(Group::Zones, proxy.Leaf->volume, consider);
}

bool TriggerPairs::Review(Pair& pair) {
    const Proxy& first = *pair.First;
    const Proxy& second = *pair.Second;
    // A pair that ends this way queues no exit notice.
    if (first.Removed || second.Removed) return false;

    const bool was_touching = pair.Touching;
    if (first.Moved || second.Moved) {
        if (!first.Trigger && !second.Trigger) return false;
        if (!colliders_.Meet(first, second)) {
            // Touching ends without an exit notice here, and the pair is kept while the volumes
            // still intersect, in case the two may meet again.
            pair.Touching = false;
            return Intersect(first.Leaf->volume, second.Leaf->volume);
        }
        // The boxes are compared first to spare most of the costlier shape tests.
        pair.Touching = first.Box.Overlaps(second.Box) && Overlaps(first.Volume, second.Volume);
    }
    if (pair.Touching != was_touching) {
        notices_.push_back({pair.Touching ? Call::TriggerEnter : Call::TriggerExit, first.Owner, second.Owner});
    }
    // A pair that has just begun to touch gets its stay notice right after the enter notice.
    if (pair.Touching && pair.WantsStay) notices_.push_back({Call::TriggerStay, first.Owner, second.Owner});
    // Tree volumes change only with a refit, so otherwise there is no need to compare them.
    return !(first.Refitted || second.Refitted) || Intersect(first.Leaf->volume, second.Leaf->volume);
}

void TriggerPairs::Update() {
    for (Proxy* proxy : colliders_.Moved()) {
        if (proxy->Refitted && IsNoticed(*proxy)) FindPartners(*proxy);
    }
    size_t kept = 0;
    for (Pair& pair : pairs_) {
        // Kept pairs close up in their old order, so pairs_ stays sorted for the binary search in
        // FindPartners.
        if (Review(pair)) pairs_[kept++] = pair;
    }
    pairs_.resize(kept);
}

void TriggerPairs::SendCalls() {
    // The behaviours called here must not run Update, which would add to the vector being walked.
    for (const Notice& notice : notices_) {
        // An earlier call may have switched either of them off.
        const auto running = [](const Ref<Collider>& collider) { return collider && collider->IsRunning(); };
        if (!running(notice.First) || !running(notice.Second)) continue;
        Send(notice.Kind, notice.First, notice.Second);
        Send(notice.Kind, notice.Second, notice.First);
    }
    notices_.clear();
}

}  // namespace zv
