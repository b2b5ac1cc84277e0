/*
 * Runs Bullet over the simulated rigid bodies and reports which colliders began to touch. Dynamics
 * hands its calls to a Simulation that is created when something is first added or removed. Bodies
 * that join wait in a list until Step builds them, sorts them and links their joints; Step then
 * pulls the springs, runs the substeps, corrects the results and writes them back. New contacts
 * stay queued until SendCalls delivers them, so behaviours are not called in the middle of a step.
 */
#include "engine/physics/dynamics.h"

#include <algorithm>
#include <list>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_set.h"
#include "engine/physics/contact.h"
#include "engine/physics/joints.h"
#include "engine/physics/links.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/stand_ins.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/node.h"

namespace zv {
namespace {

constexpr btScalar kTouchingDistance = 0.005;

int Depth(const Node& node) {
    return node.Parent() ? Depth(*node.Parent()) + 1 : 0;
}

// Bullet also keeps contact points for shapes that are merely close, so a manifold alone does not
// prove a touch. The result points into the manifold and must be used before the next substep.
const btManifoldPoint* TouchingPoint(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        if (manifold.getContactPoint(i).getDistance() < kTouchingDistance) return &manifold.getContactPoint(i);
    }
    return nullptr;
}

/// Two colliders that touch.
struct Touch {
    // Lower serial first, so a pair compares equal whichever way round Bullet reports it. First
    // and Second keep Bullet's order, which Normal depends on.
    std::pair<std::uint64_t, std::uint64_t> Serials;
    Ref<Collider> First;
    Ref<Collider> Second;
    Vec3 Point;
    /// Away from the second.
    Vec3 Normal;
};

bool Lists(const std::vector<Touch>& contacts, const Touch& contact) {
    return std::ranges::find(contacts, contact.Serials, &Touch::Serials) != contacts.end();
}

void SendCollision(const Ref<Collider>& to, const Ref<Collider>& other, Vec3 point, Vec3 normal) {
    // Either collider may have gone since the contact was noted, for instance through an earlier
    // call.
    if (!to || !other) return;
    Rigidbody* body = to->AttachedBody();
    Node& node = body ? body->GetNode() : to->GetNode();
    node.Notify(Call::CollisionEnter, [&](Behaviour& behaviour) {
        behaviour.OnCollisionEnter({*other, point, normal});
    });
}

}  // namespace

class Dynamics::Simulation {
public:
    explicit Simulation(Physics& physics) : physics_(physics), stand_ins_(world_, physics.Colliders()) {}

    // The Bullet body is built at the next Step, so bodies that are to be jointed may be added in
    // any order.
    void Add(Rigidbody& body) { joining_.push_back(&body); }

    void Remove(Rigidbody& body) {
        std::erase(joining_, &body);
        if (Body* simulated = Find(&body)) Drop(*simulated);
    }

    void Add(SpringJoint& spring) { springs_.emplace_back(spring, world_); }

    void Remove(SpringJoint& spring) {
        springs_.remove_if([&](const SpringLink& link) { return &link.Joint() == &spring; });
    }

    void Step(float seconds) {
        const bool disturbed = stand_ins_.Follow();
        TakeInChanges();
        if (bodies_.empty()) {
            touching_.clear();
            return stand_ins_.DropUnused();
        }
        for (const auto& body : bodies_) {
            body->Read(seconds);
            // A sleeping body would not notice that the solids around it have changed.
            if (disturbed) body->Bullet().activate();
        }
        // Comes before the test for sleep, because pulling a figure wakes its parts.
        PullSprings(seconds);
        // Returning here keeps the touching list, so a body that slept against something does not
        // report the same contact as new when it wakes.
        if (std::ranges::none_of(bodies_, [](const auto& body) { return body->Bullet().isActive(); })) return;

        for (const auto& body : bodies_) stand_ins_.Cover(body->Reach(seconds));
        stand_ins_.DropUnused();
        touched_before_.swap(touching_);
        touching_.clear();
        for (int i = 0; i < kSubsteps; ++i) {
            // With no substeps of its own allowed, Bullet advances by exactly the time given: a
            // step of 0.02 s makes four of 0.005 s.
            world_->stepSimulation(seconds / kSubsteps, 0);
            // Noted after each substep, as a quick bounce may be over by the last one.
            NoteContacts();
        }
        for (const auto& body : bodies_) body->StopAtSurfaces(physics_);
        for (JointLink& joint : joints_) joint.Mend(physics_);
        for (const auto& body : bodies_) body->Write();
        for (const auto& body : bodies_) body->NotePose();
    }

    void SendCalls() {
        for (const Touch& contact : begun_) {
            SendCollision(contact.First, contact.Second, contact.Point, contact.Normal);
            SendCollision(contact.Second, contact.First, contact.Point, -contact.Normal);
        }
        begun_.clear();
    }

private:
    Body* Find(const Rigidbody* owner) const {
        const auto found = std::ranges::find_if(bodies_, [&](const auto& body) { return &body->Owner() == owner; });
        return found == bodies_.end() ? nullptr : found->get();
    }

    void Drop(Body& dropped) {
        // Links go before the body, because their destructor still writes to the child and takes
        // constraints out of the world. Springs are merely released, since their components are
        // still enabled and may take hold again.
        joints_.remove_if([&](const JointLink& joint) { return joint.Holds(dropped); });
        for (SpringLink& spring : springs_) {
            if (spring.Holds(dropped)) spring.Release();
        }
        std::erase_if(bodies_, [&](const auto& body) { return body.get() == &dropped; });
    }

    void TakeInChanges() {
        // Backwards, because Drop erases from this list; what shifts down has already been looked
        // at.
        for (size_t i = bodies_.size(); i-- > 0;) {
            if (!bodies_[i]->IsOutdated()) continue;
            // The owner has to be saved before Drop destroys the body that names it.
            joining_.push_back(&bodies_[i]->Owner());
            Drop(*bodies_[i]);
        }
        if (joining_.empty()) return;
        for (Rigidbody* owner : joining_) {
            bodies_.push_back(std::make_unique<Body>(*owner, world_, physics_.Colliders()));
        }
        joining_.clear();

        // Parents come first, so that writing one bone never disturbs another that is already written.
        std::ranges::stable_sort(bodies_, {}, [](const auto& body) { return Depth(body->Owner().GetNode()); });
        for (const auto& body : bodies_) {
            const auto joint = body->Owner().GetNode().Get<CharacterJoint>();
            // All bodies are looked at, not just new ones: destroying a link clears its child's
            // Parent, so a child whose parent was rebuilt is joined again here. Find gives null
            // for a null owner, which covers a joint with no parent.
            Body* parent = joint && !body->Parent ? Find(JointLink::ParentOf(*joint)) : nullptr;
            if (parent) joints_.emplace_back(*joint, *body, *parent, Find(JointLink::TetheredOf(*joint)), world_);
        }
    }

    void PullSprings(float seconds) {
        // Cleared for all before any spring pulls, as a spring sets the flag on the root of its
        // figure, which another spring may share.
        for (const auto& body : bodies_) body->Dragged = false;
        for (SpringLink& spring : springs_) {
            if (Body* body = Find(spring.Joint().ConnectedBody())) {
                spring.Pull(*body, bodies_, physics_, seconds);
            } else {
                spring.Release();
            }
        }
    }

    void NoteContacts() {
        btDispatcher& dispatcher = *world_->getDispatcher();
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
            const btManifoldPoint* point = TouchingPoint(manifold);
            if (!point) continue;
            // The first solid speaks for the whole participant, so a body made of several
            // colliders reports one contact per opponent.
            const Proxy* first = Participant::Of(*manifold.getBody0()).Solids[0];
            const Proxy* second = Participant::Of(*manifold.getBody1()).Solids[0];
            // Serials 9 and 4 become (4, 9) either way round. Bullet's normal on B points towards
            // A, hence away from the second collider.
            const Touch contact{std::minmax(first->Serial, second->Serial), first->Owner, second->Owner,
                                FromBullet(point->getPositionWorldOnB()), FromBullet(point->m_normalWorldOnB)};
            // The same pair may turn up again in a later substep; its first point and normal are
            // the ones kept.
            if (Lists(touching_, contact)) continue;
            touching_.push_back(contact);
            if (!Lists(touched_before_, contact)) begun_.push_back(contact);
        }
    }

    Physics& physics_;
    // Declared ahead of the bodies and links so that it is destroyed after them; likewise the
    // links below go before the bodies they refer to.
    BulletWorld world_;
    StandIns stand_ins_;
    std::vector<Rigidbody*> joining_;
    std::vector<std::unique_ptr<Body>> bodies_;
    std::list<JointLink> joints_;
    std::list<SpringLink> springs_;
    std::vector<Touch> touching_;
    std::vector<Touch> touched_before_;
    std::vector<Touch> begun_;
};

Dynamics::Dynamics(Physics& physics) : physics_(physics) {}

// Defined here because the unique_ptr can only destroy Simulation where its definition is known.
Dynamics::~Dynamics() = default;

Dynamics::Simulation& Dynamics::Started() {
    if (!simulation_) simulation_ = std::make_unique<Simulation>(physics_);
    return *simulation_;
}

void Dynamics::Add(Rigidbody& body) {
    Started().Add(body);
}

void Dynamics::Remove(Rigidbody& body) {
    Started().Remove(body);
}

void Dynamics::Add(SpringJoint& spring) {
    Started().Add(spring);
}

void Dynamics::Remove(SpringJoint& spring) {
    Started().Remove(spring);
}

void Dynamics::Step(float seconds) {
    if (simulation_) simulation_->Step(seconds);
}

void Dynamics::SendCalls() {
    if (simulation_) simulation_->SendCalls();
}

}  // namespace zv
