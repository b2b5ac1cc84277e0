// Her clothes, hair and accessories.

#include "engine/render/projector.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "player/zelvire/accessory_group_script.h"
#include "player/zelvire/zelvire_script.h"
#include "school/lockers/tall_locker_script.h"
#include "state/globals/club_globals.h"
#include "state/globals/student_globals.h"

namespace zv {
namespace {

/// The robe's own material; the first shows her skin.
constexpr int kRobeSlot = 1;

/// The stored number, which is mended first if it names no uniform.
int UniformNumber() {
    const int stored = StudentGlobals::FemaleUniform;
    // Anything outside 1 to kLastZelvireUniform becomes 1 in the stored setting itself, since the
    // callers use the number as an index into the uniforms and their textures.
    if (stored < 1 || stored > kLastZelvireUniform) StudentGlobals::FemaleUniform = 1;
    return StudentGlobals::FemaleUniform;
}

void ShowAll(const Array<Ref<Node>>& nodes, bool show) {
    for (const Ref<Node>& node : nodes) {
        if (node) node->SetActive(show);
    }
}

void ChooseUniformTexture(ZelvireScript& z) {
    z.TextureToUse = (z.Casual ? z.UniformTextures : z.CasualTextures)[UniformNumber()];
}

}  // namespace

void ZelvireScript::Wear(const MeshPtr& mesh, const TexturePtr& texture) {
    MyRenderer->SetMesh(mesh);
    // The blood is on her, not on the clothes: out of the stained ones and into the robe, it shows on her skin alone.
    MyProjector->IgnoreSlots = mesh == RobeMesh ? 1u << kRobeSlot : 0;
    MyRenderer->GetMaterial(0).MainTexture = mesh == RobeMesh ? FaceTexture : texture;
    MyRenderer->GetMaterial(1).MainTexture = texture;
    MyRenderer->GetMaterial(2).MainTexture = FaceTexture;
    // Must follow SetMesh, since ShowMadness looks at the mesh to keep the face plain in the robe.
    ShowMadness();
}

void ZelvireScript::SetUniform() {
    ChooseUniformTexture(*this);
    Wear(Uniforms[UniformNumber()], TextureToUse);
    // The custom pictures arrive over the next frames, so the texture worn above is what shows
    // until then, and it stays if there is no picture for this uniform.
    StartRoutine(ApplyCustomCostume());
}

void ZelvireScript::Robe() {
    Wear(RobeMesh, RobeTexture);
    // The steam has to be on before ClubAccessory runs below, which takes it as the sign to keep
    // the club's accessory hidden.
    ShowAll(WashSteam, true);
    // Wear has already cleared the face's blend through ShowMadness; these are the other two
    // slots.
    MyRenderer->GetMaterial(0).BlendAmount = MyRenderer->GetMaterial(1).BlendAmount = 0;
    CloseEggMenu();
    ClubAttire = false;
    Schoolwear = SchoolwearType::Robe;
    ClubAccessory();
}

void ZelvireScript::ChangeSchoolwear() {
    // Out of club clothes she goes back to what she wore before, unless there is blood on her,
    // which puts her in the robe.
    if (ClubAttire) Schoolwear = bloodiness_ > 0 ? SchoolwearType::Robe : PreviousSchoolwear;
    Paint = false;
    // Switched off for every outfit; Robe switches it on again for its own case.
    ShowAll(WashSteam, false);
    ChooseUniformTexture(*this);
    switch (Schoolwear) {
        case SchoolwearType::Robe:
            Robe();
            break;
        case SchoolwearType::Uniform:
            SetUniform();
            break;
        case SchoolwearType::Swimsuit:
            Wear(SchoolSwimsuit, SwimsuitTexture);
            break;
        case SchoolwearType::GymWear:
            Wear(GymUniform, GymTexture);
            break;
        // Values without a case, such as those of the club outfits, leave the mesh as it is.
        default:
            break;
    }
    CanMove = false;
    ClubAccessory();
}

void ZelvireScript::ChangeClubwear() {
    Paint = false;
    if (ClubAttire) {
        // ClubAttire must still be true during this call, because ChangeSchoolwear reads it to
        // choose between the robe and the earlier outfit. Hence it is cleared only afterwards.
        ChangeSchoolwear();
        ClubAttire = false;
    } else {
        ClubAttire = true;
        const ClubType club = ClubGlobals::Club;
        if (club == ClubType::Art) {
            Wear(ApronMesh, ApronTexture);
            Schoolwear = SchoolwearType::Apron;
            Paint = true;
        } else if (club == ClubType::MartialArts) {
            Wear(JudoGiMesh, JudoGiTexture);
            Schoolwear = SchoolwearType::Gi;
        } else if (club == ClubType::Science) {
            Wear(LabCoatMesh, LabCoatTexture);
            Schoolwear = SchoolwearType::LabCoat;
        }
    }
    MyLocker->UpdateButtons();
}

void ZelvireScript::WearGloves() {
    if (bloodiness_ > 0) StainGloves();
    Gloved = true;
    const int uniform = UniformNumber();
    // Uniform 1 takes its gloves in the second slot, the others in the first: uniform 3 puts
    // GloveTextures[3] on material 0.
    MyRenderer->GetMaterial(uniform == 1 ? 1 : 0).MainTexture = GloveTextures[uniform];
}

void ZelvireScript::UpdateHair() {
    Hairstyle = WrapCursor(Hairstyle, 0, Hairstyles.Size() - 1);
    // Starts at 1, so that choosing style 0 hides every other style, while entry 0 itself is never
    // touched.
    for (int style = 1; style < Hairstyles.Size(); ++style) Hairstyles[style]->SetActive(style == Hairstyle);
}

void ZelvireScript::UpdateAccessory() {
    if (AccessoryGroup) AccessoryGroup->SetPartsActive(false);
    AccessoryID = WrapCursor(AccessoryID, 0, Accessories.Size() - 1);
    // An empty entry stands for no accessory: the last group's parts are hidden by now and nothing
    // is shown in their place.
    if (!Accessories[AccessoryID]) return;
    AccessoryGroup = Accessories[AccessoryID]->SetActive(true).Get<AccessoryGroupScript>();
    if (AccessoryGroup) AccessoryGroup->SetPartsActive(true);
}

void ZelvireScript::DisableHairAndAccessories() {
    ShowAll(Accessories, false);
    ShowAll(Hairstyles, false);
}

void ZelvireScript::ClubAccessory() {
    // Hiding comes first, so that each way out below leaves her without a club accessory.
    ShowAll(ClubAccessories, false);
    const int club = static_cast<int>(ClubGlobals::Club.Get());
    if (WashSteam[0]->IsActive() || club <= 0 || !ClubAccessories.HasIndex(club)) return;
    if (ClubAccessories[club]) ClubAccessories[club]->SetActive(true);
}

}  // namespace zv
