/*
 * Independent behaviours that adjust a figure's bones, face, mask, accessory, uniform or hair.
 * Those that change a posed bone do so in LateUpdate(), after animation, so that the clip does not
 * overwrite them. The uniform swapper takes its material slots from the same function as the
 * students' clothes.
 */
#include "school/looks/figure_parts.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "player/prompts/prompt_script.h"
#include "school/looks/cosmetic_script.h"
#include "state/globals/student_globals.h"

namespace zv {

// Drawn once per start and then held, so the eyes keep their shape from frame to frame.
void EyeShapeScript::Start() {
    for (int axis = 0; axis < 3; ++axis) PosOffset[axis] = Random::Range(-0.002f, 0.002f);
    for (int axis = 0; axis < 3; ++axis) RotOffset[axis] = Random::Range(-15.0f, 15.0f);
}

void EyeShapeScript::Update() {
    // The flag pairs each removal with one earlier nudge. Before the first LateUpdate() there is
    // nothing to take back.
    if (std::exchange(nudged_, false)) Nudge(-1);
}

void EyeShapeScript::LateUpdate() {
    if (!std::exchange(nudged_, true)) Nudge(1);
}

void EyeShapeScript::Nudge(float amount) {
    const auto nudge = [&](Node& bone, const Vec3& move, const Vec3& turn) {
        bone.SetLocalPosition(bone.LocalPosition() + move * amount)
            .SetLocalEulerAngles(bone.LocalEulerAngles() + turn * amount);
    };
    for (const Pair& rim : Rims) {
        nudge(*rim.Left, PosOffset, RotOffset);
        // The right side mirrors the left: a turn of (10, -5, 3) becomes (-10, 5, 3), and a move
        // changes sign on its third axis only.
        nudge(*rim.Right, PosOffset * Vec3(1, 1, -1), RotOffset * Vec3(-1, -1, 1));
    }
}

void BlendshapeScript::LateUpdate() {
    // Rises by 10 a second, so it reaches 100 after ten seconds, and nothing here stops it from
    // going on.
    Happiness += 10 * Time::Delta();
    MyMesh->SetBlendShapeWeight(kHappinessShape, Happiness);
    MyMesh->SetBlendShapeWeight(kBlinkShape, 100);
}

void ExpressionMaskScript::Update() {
    if (!Input::Pressed(Key::Space)) return;
    ID = WrapCursor(ID + 1, 0, 3);
    // The integer division picks the column and the remainder the row: ID 1 gives (0, 0.5), ID 2
    // gives (0.5, 0) and ID 3 gives (0.5, 0.5).
    Mask->GetMaterial().TextureOffset = Vec2(ID / 2, ID % 2) * 0.5f;
}

void AccessoryScript::Update() {
    if (!Prompt->IsEmptied()) return;
    Prompt->Withdraw();
    Prompt->MyCollider->SetEnabled(false);
    GetNode().AttachTo(*Target, Offset);
    // Ends the updates, so the accessory is attached once.
    SetEnabled(false);
}

void UniformSwapperScript::Start() {
    // Number 0 passes the test below if both lists have an entry, but it has no slots of its own
    // and uses the scene's.
    const int number = StudentGlobals::MaleUniform;
    // A stored number that no list holds leaves the figure as the scene dressed it.
    if (number < 0 || number >= std::min(UniformMeshes.Size(), UniformTextures.Size())) return;
    const MaleUniformSlots slots = SlotsOfMaleUniform(number).value_or(MaleUniformSlots{UniformID, FaceID, SkinID});
    UniformID = slots.UniformID;
    FaceID = slots.FaceID;
    SkinID = slots.SkinID;
    MyRenderer->SetMesh(UniformMeshes[number]);
    MyRenderer->GetMaterial(FaceID).MainTexture = FaceTexture;
    // Skin and clothes share one texture here, so both slots get the same entry.
    MyRenderer->GetMaterial(SkinID).MainTexture = UniformTextures[number];
    MyRenderer->GetMaterial(UniformID).MainTexture = UniformTextures[number];
}

void UniformSwapperScript::LateUpdate() {
    // After the pose, or an animated head would lose the turn. Without a target the head follows
    // its clip.
    if (LookTarget) Head->LookAt(LookTarget->Position());
}

void PortraitScript::Start() {
    Select(1);
    // Reads HairSet2[0] at once, so the list must not be empty.
    UpdateHair();
}

void PortraitScript::Update() {
    // If several digits are pressed in one frame, the lowest wins. The space key is tested
    // separately and works in the same frame.
    if (Input::Pressed(Key::Digit1)) {
        Select(1);
    } else if (Input::Pressed(Key::Digit2)) {
        Select(2);
    } else if (Input::Pressed(Key::Digit3)) {
        Select(3);
    }
    if (Input::Pressed(Key::Space)) {
        // The last index wraps to the first: with five textures, 4 is followed by 0.
        CurrentHair = WrapCursor(CurrentHair + 1, 0, HairSet2.Size() - 1);
        UpdateHair();
    }
}

void PortraitScript::Select(int figure) {
    Selected = figure;
    // Figures count from 1 and the list from 0, so Select(2) shows entry 1 and hides the others.
    for (int i = 0; i < StudentObject.Size(); ++i) StudentObject[i]->SetActive(i + 1 == figure);
}

void PortraitScript::UpdateHair() {
    // Each of these shows nothing but hair, in whichever slots it has.
    for (Renderer* hair : {Renderer1.Get(), Renderer2.Get(), Renderer3.Get()}) {
        for (Material& material : hair->Materials) material.MainTexture = HairSet2[CurrentHair];
    }
}

}  // namespace zv
