/*
 * Assembles a person who carries a whole range of exchangeable pieces at once, for a
 * `CosmeticScript` to choose from. `BuildCastFigure` starts from a plain `BuildFigure`, wires its
 * renderers, hair locks and eyes into the script, hands over a stock of meshes and textures, and
 * then adds the pieces for one sex. Haircuts sit in lists whose index is the hairstyle number, and
 * are hidden as they are made. `BuildRavozaFigure` takes such a figure and turns on one haircut
 * for a fixed look.
 */
#include "content/figures/accessories.h"
#include "content/figures/body.h"
#include "content/figures/dye.h"
#include "content/figures/figure.h"
#include "content/figures/head.h"
#include "content/figures/props.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "school/looks/cosmetic_script.h"
#include "school/looks/rainbow_script.h"
#include "school/student/student_ids.h"

namespace zv {
namespace {

constexpr int kRavozasTone = 3;
constexpr int kScrunchie = 6;
constexpr int kCoachTone = 6;
constexpr int kNurseTone = 1;
constexpr Color kBlackHair{0.5f, 0.5f, 0.5f, 1};

/// Skin tones, dealt out by student id. The occult club's leader is pale, and the smoker tanned.
Array<int> Complexions() {
    // The round has 13 entries, so id 15 gets kRound[2], which is tone 1. The two exceptions are
    // written after the loop, since their places do not exist before it, and both ids must lie
    // below `kStudentSlots`.
    constexpr int kRound[] = {0, 2, 1, 3, 0, 4, 2, 1, 5, 0, 3, 2, 6};
    Array<int> tones;
    for (int id = 0; id < kStudentSlots; ++id) tones.Add(kRound[id % std::size(kRound)]);
    tones[kOccultLeaderID] = 7;
    tones[kSmokerID] = 6;
    return tones;
}

void AddHairs(const Figure& figure, std::span<const Hairdo> hairdos, Array<Ref<Node>>& nodes,
              Array<Ref<Renderer>>& renderers) {
    for (const Hairdo& hairdo : hairdos) {
        // A hairdo with neither length nor extras gets no mesh, but still takes a null in both
        // lists, so that hairstyle 5 stays at index 5. The renderer goes in first because the next
        // line finds the new node through `renderers.Last()`.
        const bool nothing = hairdo.Length == 0 && !hairdo.Extras;
        renderers.Add(nothing ? nullptr : &AddHair(figure, hairdo));
        nodes.Add(nothing ? nullptr : &renderers.Last()->GetNode().SetActive(false));
    }
}

UniformTextureSet TextureSet(Wearer wearer, Styling styling = Styling::Plain) {
    return {UniformTextures(wearer, Footwear::Indoor, styling), UniformTextures(wearer, Footwear::Outdoor, styling),
            UniformTextures(wearer, Footwear::Socks, styling)};
}

/// Shared by every copy of a figure, so that a hundred of them copy no list of textures.
std::shared_ptr<const CosmeticStock> MakeStock(bool male) {
    const Wearer wearer = male ? Wearer::Boy : Wearer::Girl;
    auto stock = std::make_shared<CosmeticStock>();
    stock->Uniforms = TextureSet(wearer);
    stock->Complexions = Complexions();
    for (int type = 0; type < kFaceTypeCount; ++type) stock->Faces.Add(FaceMesh(static_cast<FaceType>(type), male));
    // A boy's stock ends here: the styled uniforms, stockings, smile and staff outfits below are
    // filled in for girls only.
    if (male) return stock;

    stock->GanguroUniforms = TextureSet(wearer, Styling::Ganguro);
    stock->OccultUniforms = TextureSet(wearer, Styling::Occult);
    stock->Stockings = StockingsTexture;
    // The loop over `kFaceTypeCount` stops before this face, so it has a field of its own.
    stock->SmilingFace = FaceMesh(FaceType::Smiling, false);
    stock->TeacherMesh = OutfitMesh(Outfit::Teacher, wearer);
    stock->CoachMesh = OutfitMesh(Outfit::Coach, wearer);
    stock->NurseMesh = OutfitMesh(Outfit::Nurse, wearer);
    stock->TeacherBodyTexture = OutfitTexture(Outfit::Teacher, wearer);
    stock->CoachBodyTexture = stock->CoachPaleBodyTexture = OutfitTexture(Outfit::Coach, wearer);
    stock->CoachFaceTexture = SkinTexture(kCoachTone);
    stock->NurseTextures = {OutfitTexture(Outfit::Nurse, wearer), OutfitTexture(Outfit::Nurse, wearer),
                            SkinTexture(kNurseTone)};
    return stock;
}

void AddBoysPieces(const Figure& figure, CosmeticScript& looks) {
    AddHairs(figure, BoysHairdos(), looks.MaleHair, looks.MaleHairRenderers);
    AddHairs(figure, FacialHairdos(), looks.FacialHair, looks.FacialHairRenderers);
    looks.MaleAccessories = AddAccessories(figure, BoysAccessories());
    looks.Eyewear = AddAccessories(figure, EyewearAccessories());
    looks.GaloAccessories = AddAccessories(figure, Jewellery());
    looks.MaleUniforms = UniformMeshes(Wearer::Boy);
    // Slots depend on outfit and wearer, so the script is told those of a boy's Uniform1, which is
    // what `BuildFigure` has dressed him in by default.
    const BodySlots slots = SlotsOf(Outfit::Uniform1, Wearer::Boy);
    looks.UniformID = slots.Clothes;
    looks.FaceID = slots.Face;
    looks.SkinID = slots.Hands;
}

void AddGirlsPieces(const Figure& figure, CosmeticScript& looks) {
    AddHairs(figure, GirlsHairdos(), looks.FemaleHair, looks.FemaleHairRenderers);
    AddHairs(figure, StaffHairdos(), looks.TeacherHair, looks.TeacherHairRenderers);
    looks.FemaleAccessories = AddAccessories(figure, GirlsAccessories());
    // With the hair's dye on its material, the scrunchie can be given a hair colour as the game
    // names it, such as (1, 0, 0) for red. `kScrunchie` must stay its index in `GirlsAccessories`.
    looks.FemaleAccessories[kScrunchie]->Get<Renderer>()->GetMaterial().Dye = HairDye;
    looks.TeacherAccessories = AddAccessories(figure, StaffAccessories());
    looks.FemaleUniforms = UniformMeshes(Wearer::Girl);
    looks.RightStockings = {AddProp(figure[Bone::RightLeg], Prop::LooseSock)};
    looks.LeftStockings = {AddProp(figure[Bone::LeftLeg], Prop::LooseSock)};
    looks.Charm = AddProp(figure[Bone::Hips], Prop::Charm, {0.168f, -0.03f, 0.04f});
}

Node& AddLooseShoe(Node& foot, std::string_view name) {
    // Drawn a little large, since the foot inside is not drawn small enough to hide.
    Node& shoe = foot.AddChild(name).SetActive(false);
    // The model hangs one ankle height below the foot bone. Offset and scale are on this child, so
    // the returned node can be switched on and off without touching either.
    AddWornMesh(shoe.AddChild("Model", {0, -body::kAnkleHeight, 0}).SetLocalScale(1.03f), ShoeMesh(Footwear::Outdoor),
                kFarDistance);
    return shoe;
}

}  // namespace

Figure BuildCastFigure(Node& root, bool male) {
    Figure figure = BuildFigure(root, {.Wearer = male ? Wearer::Boy : Wearer::Girl});
    auto& looks = root.Add<CosmeticScript>();
    figure.Cosmetic = looks;
    looks.Male = male;
    looks.Stock = MakeStock(male);
    looks.Character = figure.Character;
    looks.MyRenderer = figure.MyRenderer;
    looks.FaceRenderer = figure.FaceRenderer;
    looks.RightEyeRenderer = Ref<Renderer>(figure.RightEyeRenderer);
    looks.LeftEyeRenderer = Ref<Renderer>(figure.LeftEyeRenderer);
    looks.RightIrisLight = figure.RightIrisLight;
    looks.LeftIrisLight = figure.LeftIrisLight;
    looks.RightHairLock = figure[Bone::RightHairLock];
    looks.LeftHairLock = figure[Bone::LeftHairLock];
    looks.RightShoe = AddLooseShoe(figure[Bone::RightFoot], "RightShoe");
    looks.LeftShoe = AddLooseShoe(figure[Bone::LeftFoot], "LeftShoe");
    looks.FaceTextures = looks.SkinTextures = SkinTextures();
    looks.FaceTexture = looks.DefaultFaceTexture = SkinTexture(0);
    // `first` keeps the indexes from 0 up to one less than Gaming's number, so Gaming itself has
    // no entry here.
    looks.ClubAccessories = AddAccessories(figure, ClubAccessories().first(static_cast<int>(ClubType::Gaming)));
    male ? AddBoysPieces(figure, looks) : AddGirlsPieces(figure, looks);

    for (const Ref<MeshRenderer>& eye : {figure.RightEyeRenderer, figure.LeftEyeRenderer}) {
        // Only a girl's irises get the rainbow, which waits disabled; a boy leaves the loop at the
        // first eye.
        if (male) break;
        auto& rainbow = eye->GetNode().Add<RainbowScript>();
        rainbow.MyRenderer = Ref<Renderer>(eye);
        rainbow.SetEnabled(false);
    }
    return figure;
}

Figure BuildRavozaFigure(Node& root) {
    Figure figure = BuildCastFigure(root, true);
    CosmeticScript& looks = *figure.Cosmetic;
    looks.StudentID = kRavozaID;
    // Number 0 of the boys' hair is null, so 1 is the lowest that can be shown. `BuildFigure` was
    // given no hair, which leaves `HairRenderer` empty until it is pointed at this haircut; that
    // has to happen before the tint.
    looks.MaleHair[1]->SetActive(true);
    figure.HairRenderer = looks.MaleHair[1]->Get<SkinnedMeshRenderer>();
    figure.HairRenderer->SetTint(kBlackHair);
    figure.RightEyeRenderer->SetTint(kBlackHair);
    figure.LeftEyeRenderer->SetTint(kBlackHair);
    figure.FaceRenderer->SetMesh(FaceMesh(FaceType::Gentle, true));
    Dress(*figure.MyRenderer, Outfit::Uniform1, Wearer::Boy, kRavozasTone);
    return figure;
}

}  // namespace zv
