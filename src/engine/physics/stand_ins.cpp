/*
 * Keeps a Bullet collision object for each solid near simulated bodies, keyed by the serial of its
 * proxy. Follow brings existing copies up to date, Cover marks or creates those within a reach,
 * and DropUnused removes what went unmarked and clears the marks for the next round.
 */
#include "engine/physics/stand_ins.h"

#include <utility>

#include "engine/physics/bullet_math.h"
#include "engine/physics/collider_set.h"
#include "engine/physics/rigidbody.h"

namespace zv {
namespace {

bool NeedsStandIn(const Proxy& proxy) {
    return !proxy.Removed && proxy.IsSolid() && !(proxy.Body && proxy.Body->IsSimulated());
}

}  // namespace

template <class Test>
bool StandIns::DropIf(Test test) {
    bool dropped = false;
    for (auto entry = by_serial_.begin(); entry != by_serial_.end();) {
        if (!test(entry->second)) {
            ++entry;
            continue;
        }
        // Bullet's world holds a plain pointer to the object, so it must let go before the entry
        // is destroyed.
        world_->removeCollisionObject(&entry->second.Object);
        entry = by_serial_.erase(entry);
        dropped = true;
    }
    return dropped;
}

StandIns::~StandIns() {
    DropIf([](const StandIn&) { return true; });
}

bool StandIns::Follow() {
    // Reads the original through a kept pointer, so a removed proxy must stay allocated until this
    // has run. A changed size drops the copy, as its Bullet shape was built for the old one; Cover
    // can build another.
    bool disturbed = DropIf([](const StandIn& stand_in) {
        const Proxy& original = *stand_in.Original.Solids[0];
        return !NeedsStandIn(original) || Distance(original.Volume.Half, stand_in.Volume.Half) > 0.001f;
    });
    for (auto& [serial, stand_in] : by_serial_) {
        const Proxy& original = *stand_in.Original.Solids[0];
        if (original.Volume == stand_in.Volume) continue;
        stand_in.Volume = original.Volume;
        stand_in.Object.setWorldTransform(ToBullet(original.Volume.Center, original.Volume.Rotation));
        world_->updateSingleAabb(&stand_in.Object);
        // A character that moves takes its copy along without counting as a disturbance.
        disturbed |= !original.Character;
    }
    return disturbed;
}

void StandIns::Cover(const Bounds& reach) {
    for (const Group group : {Group::Surroundings, Group::Things}) {
        colliders_.ForEachNear(group, reach, [this](Proxy& proxy) {
            if (!NeedsStandIn(proxy)) return;
            // Bullet keeps pointers into the entry, which hold because a map never moves its
            // elements.
            const auto [entry, is_new] = by_serial_.try_emplace(proxy.Serial);
            StandIn& stand_in = entry->second;
            stand_in.Used = true;
            if (!is_new) return;
            stand_in.Original.Solids = {&proxy};
            stand_in.Volume = proxy.Volume;
            stand_in.BulletShape = MakeBulletShape(proxy.Volume, false);
            btCollisionObject& object = stand_in.Object;
            object.setCollisionShape(stand_in.BulletShape.get());
            object.setWorldTransform(ToBullet(proxy.Volume.Center, proxy.Volume.Rotation));
            object.setUserPointer(&stand_in.Original);
            object.setFriction(1);
            object.setActivationState(ISLAND_SLEEPING);
            world_->addCollisionObject(&object);
        });
    }
}

void StandIns::DropUnused() {
    DropIf([](StandIn& stand_in) { return !std::exchange(stand_in.Used, false); });
}

}  // namespace zv
