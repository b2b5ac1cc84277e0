// The hit boxes and projectiles of her powers, and what they do to the students they touch.

#include "player/powers/hit_boxes.h"

#include "crime/bodies/ragdoll_script.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "player/powers/knock_over.h"
#include "school/layers.h"
#include "school/student/student_body.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"

namespace zv {
namespace {

constexpr std::string_view kBlast = "Blast";
// Times within the blast clip, in seconds.
constexpr float kBeamOpens = 1, kSkullShrinks = 1.5f;
inline const Vec3 kBeamLength{15, 1, 1};
constexpr Color kRedEyes{1, 0, 0, 1};
// Distances from Origin: the bone rises to 2 above it and is gone once 2.155 below. Easing only
// nears its goal, so a tiny gap counts as arrived.
constexpr float kBoneRise = 2, kBoneSink = 2.155f, kBoneSettled = 0.0001f;
constexpr float kTornadoRisesAfter = 0.5f;
constexpr float kPunchLift = 10000, kBeamLift = 1000;

Vec3 Feet(const StudentScript& student) {
    return Facet<Behaviour>(student).GetNode().Position();
}

// Makes the scream that fits the student, one kUp above the node's position, and returns the new
// node so that the caller can attach it.
Node& ScreamFor(const StudentScript& student, const Ref<Node>& female, const Ref<Node>& male) {
    return Instantiate(Facet<StudentIdentity>(student).Male ? *male : *female, Feet(student) + kUp);
}

}  // namespace

void FalconPunchScript::Update() {
    // With IgnoreTime set the timer does not even run, and the collider stays as it is.
    if (!IgnoreTime && TimerPassed(Timer, TimeLimit)) MyCollider->SetEnabled(false);
}

void FalconPunchScript::OnTriggerEnter(Collider& other) {
    const Ref<StudentScript> student = StudentOnLayer(other);
    // Id 1 and anything lower is left alone.
    if (!student || IdOf(*student) <= 1) return;
    Instantiate(*FalconExplosion, Feet(*student) + kUp);
    Rigidbody& body = KnockOver(*student);
    // Measured after KnockOver, from the body that will be pushed. The vector is not normalised,
    // so distance strengthens the push: 2 units away at Strength 100 gives 200, beside a fixed
    // lift of 10000.
    const Vec3 away = Falcon ? body.GetNode().Position() - GetNode().Position()
                             : body.GetNode().Root().Position() - GetNode().Root().Position();
    body.AddForce(away * Strength);
    body.AddForce(kUp * kPunchLift);
}

void BlasterScript::OnCreate() {
    // Skull and beam start at no size; LateUpdate grows the one, and Update the other once the
    // clip is past its first second.
    Skull->SetLocalScale(0);
    Beam->SetLocalScale(0);
}

void BlasterScript::Update() {
    if (MyAnimation->State(kBlast).Time <= kBeamOpens) return;
    Beam->SetLocalScale(Eased(Beam->LocalScale(), kBeamLength));
    Eyes->GetMaterial().Tint = kRedEyes;
}

void BlasterScript::LateUpdate() {
    const ClipState& blast = MyAnimation->State(kBlast);
    // Size heads for 2 until the clip reaches 1.5 seconds, then for 0 at twice the speed.
    blast.Time < kSkullShrinks ? Ease(Size, 2, 5) : Ease(Size, 0, 10);
    Skull->SetLocalScale(Size);
    // The clip's length is the blaster's whole life.
    if (blast.Finished()) GetNode().Destroy();
}

void GasterBeamScript::OnTriggerEnter(Collider& other) {
    const Ref<StudentScript> student = StudentOnLayer(other);
    // There is no test of the id here, unlike in the punch.
    if (!student) return;
    Rigidbody& body = KnockOver(*student);
    // Taken from root to root and not normalised: 3 units apart at Strength 1000 gives 3000, with
    // a lift of 1000 on top.
    body.AddForce((body.GetNode().Root().Position() - GetNode().Root().Position()) * Strength);
    body.AddForce(kUp * kBeamLift);
}

void BoneScript::Start() {
    GetNode().SetEulerAngles({0, Random::Range(0.0f, 360.0f), 0});
    // Both the rise and the fall are measured from this height, so the bone must be in its place
    // before Start runs.
    Origin = GetNode().Position().y;
    MyAudio->Pitch = Random::Range(0.9f, 1.1f);
}

void BoneScript::Update() {
    Node& node = GetNode();
    if (!Drop) {
        node.SetY(Eased(node.Position().y, Origin + kBoneRise));
        // Once set, Drop is never cleared here, so the bone rises a single time.
        Drop = std::abs(node.Position().y - (Origin + kBoneRise)) < kBoneSettled;
        return;
    }
    // Height gathers downward speed and is added once a frame. With frames of 0.02 seconds the
    // steps are -0.02, -0.04 and -0.06, or 0.12 down after three.
    Height -= Time::Delta();
    node.SetY(node.Position().y + Height);
    if (node.Position().y < Origin - kBoneSink) node.Destroy();
}

void BoneScript::OnTriggerEnter(Collider& other) {
    const Ref<StudentScript> student = StudentOnLayer(other);
    if (!student) return;
    // The push is the bone's own up direction at its plain length, with no strength applied.
    KnockOver(*student).AddForce(GetNode().Up());
}

void CirnoIceAttackScript::Start() {
    Physics& physics = Physics::Of(*this);
    // Without these two rules a shard could burst on her or on another shard. They hold between
    // layers, not for this shard alone.
    physics.IgnoreLayerCollision(kIceLayer, kProtagonistLayer);
    physics.IgnoreLayerCollision(kIceLayer, kIceLayer);
}

void CirnoIceAttackScript::OnCollisionEnter(const Contact& contact) {
    // The burst and the destruction below happen whatever was hit; only a student also gets the
    // alarm disc and the fall.
    Instantiate(*IceExplosion, GetNode().Position());
    if (const Ref<StudentScript> student = StudentOnLayer(contact.Other)) {
        Facet<StudentMethods>(student).SpawnAlarmDisc();
        // It kills as the other powers do, so the body is a corpse to the police and the hiding places.
        KnockOver(*student);
    }
    GetNode().Destroy();
}

void HairBladeScript::OnTriggerEnter(Collider& other) {
    // A blade may touch a limb on some other layer, so the student is looked up at the root. The
    // test for life below keeps further touches from cutting the same student again.
    const Ref<StudentScript> student = StudentAtRoot(other);
    if (!student || IdOf(*student) == 1 || !Facet<StudentMethods>(student).Alive()) return;
    Student = student;
    ScreamFor(*student, FemaleBloodyScream, MaleBloodyScream);
    KnockOver(*student);
    // Follows KnockOver, so that it is a ragdoll that gets dismembered.
    Facet<StudentBody>(student).Ragdoll->Dismember();
    MyAudio->Play();
}

void TornadoScript::Update() {
    // For the first half second nothing moves and the collider is not switched on; after that the
    // whirlwind climbs one unit a second.
    if (!TimerPassed(Timer, kTornadoRisesAfter)) return;
    GetNode().SetY(GetNode().Position().y + Time::Delta());
    MyCollider->SetEnabled(true);
}

void TornadoScript::OnTriggerEnter(Collider& other) {
    const Ref<StudentScript> student = StudentOnLayer(other);
    if (!student || IdOf(*student) < 2) return;
    Scream = ScreamFor(*student, FemaleBloodyScream, MaleBloodyScream);
    // The scream hangs from the hips, so it travels with the thrown body. Its local pose is kept
    // on attaching, so the offset must then be zeroed to bring it onto them.
    Scream->SetParent(Facet<StudentBody>(student).HipCollider->GetNode(), Keep::LocalPose);
    Scream->SetLocalPosition(kZero);
    KnockOver(*student).AddForce(kUp * Strength);
}

}  // namespace zv
