#include "player/zelvire/zelvire_kun_script.h"

#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace zv {
namespace {

/// Where the idol's fingers close round a held item.
constexpr Vec3 kIdolGrip{0.066666f, -0.033333f, 0.02f};
constexpr float kShown = 100;

}  // namespace

void ZelvireKunScript::Start() {
    if (!Marevi) {
        // From here on her skeleton carries the boy's, and no frame needs to copy it.
        for (int i = 0; i < kBoneCount; ++i) Kun[i]->SetParent(Chan[i]);
    }
    MyRenderer->SetEnabled(true);
    if (SecondRenderer) SecondRenderer->SetEnabled(true);
    GetNode().SetActive(false);
}

void ZelvireKunScript::LateUpdate() {
    if (!Marevi) return;
    Kun[0]->SetLocalPosition(Chan[0]->LocalPosition());
    for (int i = 0; i < kBoneCount; ++i) Kun[i]->SetLocalRotation(Chan[i]->LocalRotation());
    // After the pose is copied, or what she holds would trail the idol's hand by a frame.
    KunItemParent->SetLocalPosition(kIdolGrip);
    ChanItemParent->SetPosition(KunItemParent->Position());
    if (Input::Pressed(Key::Space) && ID >= 0) NextExpression();
}

void ZelvireKunScript::NextExpression() {
    const MeshPtr& face = SecondRenderer ? SecondRenderer->GetMesh() : nullptr;
    const int shapes = face ? static_cast<int>(face->BlendShapes.size()) : 0;
    if (shapes > 0) {
        for (int shape = 0; shape < shapes; ++shape) SecondRenderer->SetBlendShapeWeight(shape, 0);
        // After the last expression the first comes round again.
        if (ID >= shapes) ID = 0;
        SecondRenderer->SetBlendShapeWeight(ID, kShown);
    }
    ++ID;
}

}  // namespace zv
