/*
 * Applies the choices held in Data to the two figures and their labels, and finally copies them to
 * the globals. OnCreate must come first, as it fills Data, and the wired arrays must be in place
 * by then because several ranges end at their last index. The updates lean on each other: a skin
 * change goes through the male uniform, and a change of hair or facial hair goes through the hair
 * color.
 */
#include <fmt/core.h>
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "home/road/customization_script.h"
#include "state/globals/ravoza_globals.h"
#include "state/globals/student_globals.h"

namespace zv {
namespace {

struct ColorPair {
    Color Tint;
    const char* Name;
};

/// For hair and eyes alike.
constexpr ColorPair kColorPairs[] = {
    {kTransparent, ""},       {{0.5f, 0.5f, 0.5f}, "Black"}, {{1, 0, 0}, "Red"},   {{1, 1, 0}, "Yellow"},
    {{0, 1, 0}, "Green"},     {{0, 1, 1}, "Cyan"},           {{0, 0, 1}, "Blue"},  {{1, 0, 1}, "Purple"},
    {{1, 0.5f, 0}, "Orange"}, {{0.5f, 0.25f, 0}, "Brown"},   {{1, 1, 1}, "White"},
};
// Eleven entries make this 10, the last valid index; entry 0 is the colorless one.
constexpr int kLastColor = std::size(kColorPairs) - 1;
constexpr int kLastDressedUniform = 6;

void ShowOnly(const Array<Ref<Node>>& pieces, int shown) {
    // Index 0 means none, so the loop leaves that element alone, and a shown of 0 hides all the
    // pieces.
    for (int i = 1; i < pieces.Size(); ++i) pieces[i]->SetActive(i == shown);
}

void Caption(Label& label, std::string_view caption, const RangeInt& value) {
    label.Text = fmt::format("{} {}", caption, value.Value);
}

}  // namespace

void CustomizationScript::OnCreate() {
    Data = {.SkinColor{3, 1, 5},
            .Hairstyle{1, 0, Hairstyles.Size() - 1},
            .HairColor{1, kLastColor},
            .EyeColor{1, kLastColor},
            .Eyewear{0, 5},
            .FacialHair{0, FacialHairstyles.Size() - 1},
            .MaleUniform{1, MaleUniforms.Size() - 1},
            .FemaleUniform{1, FemaleUniforms.Size() - 1}};
}

void CustomizationScript::UpdateSkin() {
    // Face and skin textures share the renderer's slots with the uniform, whose layout decides
    // where they go.
    UpdateMaleUniform();
    Caption(*SkinColorLabel, "Skin Color", Data->SkinColor);
}

void CustomizationScript::UpdateHairStyle() {
    ShowOnly(Hairstyles, Data->Hairstyle.Value);
    // UpdateColor tints just the chosen pieces, so one that has newly appeared still needs the
    // current color.
    UpdateColor();
    Caption(*HairStyleLabel, "Hair Style", Data->Hairstyle);
}

void CustomizationScript::UpdateColor() {
    const ColorPair& color = kColorPairs[Data->HairColor.Value];
    HairColorName = color.Name;
    for (const Ref<Node>& hair : {Hairstyles[Data->Hairstyle.Value], FacialHairstyles[Data->FacialHair.Value]}) {
        // The choice of none may have no node to tint.
        if (hair) hair->Get<Renderer>()->SetTint(color.Tint);
    }
    Caption(*HairColorLabel, "Hair Color", Data->HairColor);
}

void CustomizationScript::UpdateEyes() {
    const ColorPair& color = kColorPairs[Data->EyeColor.Value];
    EyeColorName = color.Name;
    EyeR->SetTint(color.Tint);
    EyeL->SetTint(color.Tint);
    Caption(*EyeColorLabel, "Eye Color", Data->EyeColor);
}

void CustomizationScript::UpdateEyewear() {
    ShowOnly(Eyewears, Data->Eyewear.Value);
    Caption(*EyeWearLabel, "Eye Wear", Data->Eyewear);
}

void CustomizationScript::UpdateFacialHair() {
    ShowOnly(FacialHairstyles, Data->FacialHair.Value);
    UpdateColor();
    Caption(*FacialHairStyleLabel, "Facial Hair", Data->FacialHair);
}

void CustomizationScript::UpdateMaleUniform() {
    const int uniform = Data->MaleUniform.Value;
    RavozaRenderer->SetMesh(MaleUniforms[uniform]);
    Caption(*MaleUniformLabel, "Male Uniform", Data->MaleUniform);
    // Only the first six uniforms have a known layout of slots; any later one keeps the textures worn.
    if (uniform < 1 || uniform > kLastDressedUniform) return;
    // The three textures keep their order, and the uniform decides in which slot it starts.
    const int first_slot = uniform == 1 ? 1 : uniform <= 3 ? 0 : 2;
    const int skin = Data->SkinColor.Value;
    const TexturePtr textures[] = {MaleUniformTextures[uniform], FaceTextures[skin], SkinTextures[skin]};
    // Uniform 1 starts at slot 1, so its own texture goes to slot 1, the face to 2, and the skin
    // wraps round to 0. Uniform 4 starts at slot 2, which puts the face in 0 and the skin in 1.
    // The renderer needs at least three materials.
    for (int i = 0; i < 3; ++i) RavozaRenderer->Materials[(first_slot + i) % 3].MainTexture = textures[i];
}

void CustomizationScript::UpdateFemaleUniform() {
    const int uniform = Data->FemaleUniform.Value;
    ZelvireRenderer->SetMesh(FemaleUniforms[uniform]);
    for (int slot = 0; slot < ZelvireRenderer->Materials.Size(); ++slot) {
        ZelvireRenderer->Materials[slot].MainTexture = slot < 2 ? FemaleUniformTextures[uniform] : FemaleFace;
    }
    Caption(*FemaleUniformLabel, "Female Uniform", Data->FemaleUniform);
}

// Runs once the closing fade has covered the screen. Leaving straight from the question comes
// through here too, so the starting values are stored and CustomRavoza still becomes true. Hair
// and eye colors go by name, the other choices by number.
void CustomizationScript::StoreResult() const {
    RavozaGlobals::CustomRavoza = true;
    RavozaGlobals::RavozaSkinColor = Data->SkinColor.Value;
    RavozaGlobals::RavozaHairStyle = Data->Hairstyle.Value;
    RavozaGlobals::RavozaHairColor = HairColorName;
    RavozaGlobals::RavozaEyeColor = EyeColorName;
    RavozaGlobals::RavozaEyeWear = Data->Eyewear.Value;
    RavozaGlobals::RavozaFacialHair = Data->FacialHair.Value;
    StudentGlobals::MaleUniform = Data->MaleUniform.Value;
    StudentGlobals::FemaleUniform = Data->FemaleUniform.Value;
}

}  // namespace zv
