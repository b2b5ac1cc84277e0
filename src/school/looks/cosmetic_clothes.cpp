/*
 * Puts uniforms, staff clothes, shoes and stockings on the figure's renderer. Dressing in a
 * uniform stores its mesh and, if asked, its textures in the fields, and WearOnFeet() later swaps
 * between those stored textures without choosing a uniform again. Rewearing takes the same path
 * but keeps the stored textures. Stockings are an overlay on top of the clothes, so they follow
 * the uniform.
 */
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scripting.h"
#include "school/looks/cosmetic_script.h"
#include "school/looks/pieces.h"
#include "school/student/student_ids.h"
#include "state/globals/ravoza_globals.h"
#include "state/globals/student_globals.h"

namespace zv {
namespace {

constexpr int kTannedSkin = 6;

void SetTextures(Renderer& body, const Array<TexturePtr>& textures) {
    for (int slot = 0; slot < textures.Size(); ++slot) body.GetMaterial(slot).MainTexture = textures[slot];
}

/// An unknown number means the uniform last worn, or at first number 1.
int UniformNumber(int stored, const Array<MeshPtr>& uniforms, const MeshPtr& last_worn) {
    // A stored 0 also becomes 1, so both uniform lists need an entry at index 1.
    return std::max(uniforms.HasIndex(stored) ? stored : uniforms.IndexOf(last_worn), 1);
}

}  // namespace

// Material slots are ordered differently from mesh to mesh: uniform 1 has its face in slot 2,
// uniform 5 in slot 0. WearMaleUniform() unwraps the result with value(), which throws for a
// number outside 1 to 6, while UniformSwapperScript falls back to slots of its own.
std::optional<MaleUniformSlots> SlotsOfMaleUniform(int number) {
    if (number == 1) return MaleUniformSlots{1, 2, 0};
    if (number == 2 || number == 3) return MaleUniformSlots{0, 1, 2};
    if (number >= 4 && number <= 6) return MaleUniformSlots{2, 0, 1};
    return std::nullopt;
}

void CosmeticScript::SetFemaleUniform() {
    WearFemaleUniform(true);
}

void CosmeticScript::SetMaleUniform() {
    WearMaleUniform(true);
}

void CosmeticScript::RewearUniform() {
    Male ? WearMaleUniform(false) : WearFemaleUniform(false);
}

void CosmeticScript::WearFemaleUniform(bool take_textures) {
    const int number = UniformNumber(StudentGlobals::FemaleUniform, FemaleUniforms, SchoolUniform);
    const UniformTextureSet& set = StudentID == kSmokerID         ? Stock->GanguroUniforms
                                   : StudentID == kOccultLeaderID ? Stock->OccultUniforms
                                                                  : Stock->Uniforms;
    // Comes before `clothes` is chosen, because it may replace both textures chosen from.
    TakeUniform(FemaleUniforms[number], take_textures ? &set : nullptr, number);

    const TexturePtr& clothes = Cutscene || Kidnapped || IsIndoors() ? UniformTexture : CasualTexture;
    // A girl's clothes fill slots 0 and 1 and her face slot 2; FinishColors() relies on the same
    // layout.
    SetTextures(*MyRenderer, {clothes, clothes, FaceTexture});
    if (MyStockings) PutOnStockings();
}

void CosmeticScript::WearMaleUniform(bool take_textures) {
    const bool tanned = IsCustomSuitor() && StudentGlobals::CustomSuitorTan;
    const int wanted_skin = StudentID == kRavozaID ? RavozaGlobals::RavozaSkinColor.Get()
                            : tanned               ? kTannedSkin
                                                   : SkinColor;
    // A number without a skin texture keeps the present colour, so the lookups below use the old
    // index.
    if (SkinTextures.HasIndex(wanted_skin)) SkinColor = wanted_skin;
    // ColorHair() sets `CustomHair` after the first dressing, so this matters when the uniform is
    // put on again: the face then keeps the texture it shares with the hair.
    const bool custom_face = CustomHair && HairRenderer && StudentID != kRavozaID && !tanned;
    FaceTexture = custom_face ? HairRenderer->GetMaterial().MainTexture : FaceTextures[SkinColor];

    const int number = UniformNumber(StudentGlobals::MaleUniform, MaleUniforms, SchoolUniform);
    TakeUniform(MaleUniforms[number], take_textures ? &Stock->Uniforms : nullptr, number);
    const MaleUniformSlots slots = SlotsOfMaleUniform(number).value();
    UniformID = slots.UniformID;
    FaceID = slots.FaceID;
    SkinID = slots.SkinID;
    MyRenderer->GetMaterial(FaceID).MainTexture = FaceTexture;
    MyRenderer->GetMaterial(SkinID).MainTexture = SkinTextures[SkinColor];
    // For a boy this writes to slot `UniformID`, so the slots must be stored first.
    WearOnFeet(IsIndoors() ? UniformTexture : CasualTexture);
}

void CosmeticScript::TakeUniform(const MeshPtr& mesh, const UniformTextureSet* textures, int number) {
    // The mesh is remembered because UniformNumber() looks it up when the stored number is
    // unknown.
    MyRenderer->SetMesh(SchoolUniform = mesh);
    if (!textures) return;
    UniformTexture = textures->UniformTextures[number];
    CasualTexture = textures->CasualTextures[number];
    SocksTexture = textures->SocksTextures[number];
}

// The face slot depends on the body: slot 1 for a teacher, slot 0 for a gym teacher. A replaced
// gym teacher gets her default face and the pale body in place of the coach's own.
void CosmeticScript::DressStaff() {
    if (Club == ClubType::Nurse) SetTextures(*MyRenderer, Stock->NurseTextures);
    if (Club == ClubType::Teacher)
        SetTextures(*MyRenderer, {Stock->TeacherBodyTexture, DefaultFaceTexture, Stock->TeacherBodyTexture});
    if (Club == ClubType::GymTeacher) {
        const bool replaced = StudentGlobals::GetStudentReplaced(StudentID);
        const TexturePtr& clothes = replaced ? Stock->CoachPaleBodyTexture : Stock->CoachBodyTexture;
        SetTextures(*MyRenderer, {replaced ? DefaultFaceTexture : Stock->CoachFaceTexture, clothes, clothes});
    }
}

void CosmeticScript::WearOnFeet(const TexturePtr& texture) {
    // A figure that has not dressed yet has no other shoes.
    if (!texture) return;
    if (Male) {
        MyRenderer->GetMaterial(UniformID).MainTexture = texture;
    } else {
        // Slot 2 is left out, so the face stays.
        SetTextures(*MyRenderer, {texture, texture});
    }
}

void CosmeticScript::PutOnStockings() {
    if (Male) return;
    const bool loose = Stockings == "Loose";
    ShowAll({RightStockings[0], LeftStockings[0]}, loose);
    // The whole name must match: "Custom3" starts loading picture 3, while "Custom11" matches no
    // number and goes on to the lookup in the stock.
    for (int number = 1; Stockings.starts_with("Custom") && number <= kCustomStockingsCount; ++number) {
        if (Stockings == fmt::format("Custom{}", number)) return StartRoutine(LoadCustomStockings(number));
    }
    if (loose || Stockings.empty()) MyStockings = nullptr;
    // A name that the stock does not know keeps the overlay worn before, unless the line above has
    // just cleared it.
    if (const TexturePtr named = Stock->Stockings(Stockings)) MyStockings = named;
    ApplyStockings();
}

Routine CosmeticScript::LoadCustomStockings(int number) {
    // Copied because `Stockings` may change during the wait. If "Custom3" has become "Black" by
    // then, the picture is still kept in entry 3 but not put on.
    const std::string asked_for = Stockings;
    co_await NextFrame();
    if (const TexturePtr picture = Texture::Load(fmt::format("CustomStockings{}.png", number)))
        CustomStockings[number] = picture;
    if (Stockings != asked_for) co_return;
    // After a failed load this is the picture from an earlier load, or null, which removes the
    // overlay.
    MyStockings = CustomStockings[number];
    ApplyStockings();
}

void CosmeticScript::ApplyStockings() {
    for (const int slot : {0, 1}) {
        Material& material = MyRenderer->GetMaterial(slot);
        material.OverlayTex = MyStockings;
        // Without a texture the blend is 0, so no overlay shows from the stockings worn before.
        material.BlendAmount = MyStockings ? 1 : 0;
    }
}

}  // namespace zv
