/*
 * Lets the space bar drive small demonstrations, each of which keeps its own place in an ID or
 * Phase field. Most act only in the frame of the press, while the building goes on moving in
 * between.
 */
#include "school/decorations/steppers.h"

#include "engine/animation/animation.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "school/looks/stored_uniform_script.h"
#include "state/globals/student_globals.h"

namespace zv {
namespace {

constexpr float kBuildingSpeed = 10;
constexpr float kSinkingZ = -20, kRisingZ = 14;

bool Stepped() {
    return Input::Pressed(Key::Space);
}

Vec3 Jitter() {
    return {Random::Range(-1.0f, 1.0f), 0, Random::Range(-1.0f, 1.0f)};
}

}  // namespace

void LargeTextScript::Start() {
    Label->Text = String[ID];
}

void LargeTextScript::Update() {
    if (Stepped() && String.HasIndex(ID + 1)) Label->Text = String[++ID];
}

void ChangeTextureScript::Update() {
    if (!Stepped()) return;
    // Entry 0 is never shown: with four textures, 3 is followed by 1.
    ID = WrapCursor(ID + 1, 1, Textures.Size() - 1);
    MyRenderer->GetMaterial().MainTexture = Textures[ID];
}

void RivalPoseScript::Start() {
    WearUniform(*MyRenderer, FemaleUniforms, FemaleUniformTextures, StudentGlobals::FemaleUniform, HairTexture,
                FaceSlot);
}

void RivalPoseScript::Update() {
    if (!Stepped()) return;
    // ID starts at -1, so the first press plays clip 0.
    ID = WrapCursor(ID + 1, 0, AnimNames.Size() - 1);
    Character->Get<Animation>()->Play(AnimNames[ID]);
}

void CheckmarkScript::Start() {
    // Marks before the initial ID stay as the scene has them.
    for (; ID < Checkmarks.Size(); ++ID) Checkmarks[ID]->SetActive(false);
    ID = 0;
}

void CheckmarkScript::Update() {
    if (!Stepped()) return;
    // Picking among the hidden marks alone makes each press reveal a new one, until none is left.
    Array<Ref<Node>> hidden;
    for (const Ref<Node>& mark : Checkmarks) {
        if (!mark->IsActiveSelf()) hidden.Add(mark);
    }
    if (!hidden.IsEmpty()) Random::Pick(hidden)->SetActive(true);
}

void BuildingDestructionScript::Update() {
    if (Stepped()) {
        ++Phase;
        Sink = true;
    }
    if (!Sink) return;

    Node& building = GetNode();
    const float y = building.Position().y;
    const float step = kBuildingSpeed * Time::Delta();
    // The first press sinks the building, and any later one raises the new school. x and z are set
    // afresh each frame, so the jitter does not add up.
    if (Phase == 1) {
        building.SetPosition(Vec3(0, y - step, kSinkingZ) + Jitter());
    } else if (NewSchool->Position().y == 0) {
        building.SetPosition({0, y, kRisingZ});
    } else {
        NewSchool->SetY(MoveTowards(NewSchool->Position().y, 0, step));
        building.SetPosition(Vec3(0, y, kRisingZ) + Jitter());
    }
}

}  // namespace zv
