#include "crime/blood/blood_pool_spawner_script.h"
#include "crime/bodies/body_part_script.h"
#include "crime/bodies/ragdoll_script.h"
#include "crime/police/police_script.h"
#include "engine/animation/animation.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "school/looks/cosmetic_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_identity.h"
#include "school/student/student_school.h"

namespace zv {
namespace {

constexpr int kArmAccessory = 6;
/// Keeps a new part clear of the floor.
constexpr float kPartLift = 0.12f, kHeadLift = 1;
/// How far an eyelid opens at the close of a blink.
constexpr float kShutEyelid = 0.1f;

/// The head bone carries the face, the hair and all that is worn there, so the part takes it whole.
void TakeHead(BodyPartScript& part, Node& head) {
    for (Component* component : head.Components()) component->DestroyComponent();
    for (Collider* collider : head.GetAllInChildren<Collider>(Search::All)) collider->SetEnabled(false);
    for (Behaviour* behaviour : head.GetAllInChildren<Behaviour>(Search::All)) behaviour->SetEnabled(false);
    // Long hair rests on the shoulders, for which the part has a stand-in.
    for (SkinnedMeshRenderer* hair : head.GetAllInChildren<SkinnedMeshRenderer>(Search::All)) {
        for (Ref<Node>& bone : hair->Bones) {
            if (!bone->IsWithin(head)) bone = part.Model->GetNode().Child(0);
        }
    }
    head.AttachTo(part.Model->GetNode());
    head.SetLayerOfTree(part.GetNode().Layer());
}

}  // namespace

void RagdollScript::Dismember() {
    if (std::exchange(Dismembered, true)) return;
    CharacterAnimation->Stop();
    const CosmeticScript& looks = *Facet<StudentBody>(Student).Cosmetic;
    for (int type = 0; type < kBodyPartCount; ++type) {
        const bool is_head = type == static_cast<int>(BodyPartType::Head);
        if (is_head && Decapitated) Head->SetLocalScale(1);
        const Node& from = *SpawnPoints[type];
        Node& node =
            Instantiate(*BodyParts[type], from.Position() + kUp * (is_head ? kHeadLift : kPartLift), from.Rotation());
        BodyPartScript& part = *node.Get<BodyPartScript>();
        part.StudentID = Facet<StudentIdentity>(Student).StudentID;
        part.Sacrifice = Sacrifice;
        part.Model->GetMaterial().MainTexture = is_head ? looks.FaceTexture : looks.UniformTexture;
        part.Model->GetMaterial().Tint = MyRenderer->GetMaterial().Tint;
        node.Get<Rigidbody>()->Release();
        node.Get<Rigidbody>()->UseGravity = !Facet<StudentSchool>(Student).StudentManager->NoGravity;

        if (is_head) {
            // No clip poses it any more, so it would stare for good.
            for (const Ref<Node>& eye : {RightEye, LeftEye}) eye->Parent()->SetLocalScale({1, kShutEyelid, 1});
            TakeHead(part, *Head);
        }
        if (part.Type == BodyPartType::LeftArm && looks.FemaleAccessories.HasIndex(kArmAccessory)) {
            const Ref<Node> accessory = looks.FemaleAccessories[kArmAccessory];
            if (accessory && accessory->IsActiveSelf()) accessory->AttachTo(node);
        }
    }
    BloodPoolSpawner->SpawnBigPool();
    Police->BodyParts += kBodyPartCount;
    Police->RemoveCorpse(this);
    LeaveNearBodies();
    // Nothing of it may run again: its head is gone already.
    GetNode().SetActive(false).Destroy();
}

}  // namespace zv
