/*
 * Builds the protagonist on top of the common figure, with one hairstyle in view and the
 * alternatives, loose hair pieces and accessories already hung on her bones. The struct it returns
 * keeps references to them, so a change of look can switch nodes instead of building meshes.
 * BuildFigure has to run first, because the later steps look up its bones.
 */
#include "content/figures/zelvire_figure.h"

#include "content/figures/accessories.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace zv {
namespace {

constexpr int kLongHair = 3;
constexpr float kNoCulling = 1e9f;

}  // namespace

Renderer& AddHairPiece(const Figure& figure, HairPiece piece) {
    const Vec3 root =
        piece == HairPiece::Drills ? kZero : Vec3(piece == HairPiece::RightPigtail ? 0.1f : -0.1f, 0.2f, -0.035f);
    const Hairdo& hairdo = HairdoOf(piece);
    Node& holder = figure[Bone::Head].AddChild(fmt::format("{}Holder", hairdo.Name), root);
    // Offset cancels the holder's shift, so the mesh stays where it was modelled while the
    // holder's origin lies at the root of the hair. Turning or scaling the holder therefore pivots
    // at, say, (0.1, 0.2, -0.035) for the right pigtail.
    Node& node = holder.AddChild("Offset", -root).AddChild(hairdo.Name).SetActive(false);
    return AddWornMesh(node, HairMesh(hairdo), kNoCulling);
}

ZelvireFigure BuildZelvireFigure(Node& root) {
    const Hairdo& own = GirlsHairdos()[1];
    ZelvireFigure figure;
    static_cast<Figure&>(figure) = BuildFigure(root, {.Wearer = Wearer::Protagonist, .EyeColor = kRed, .SkinTone = 0});
    figure.FaceTexture = SkinTexture(0);

    figure.HairRenderer = AddHair(figure, own, kWhite, figure[Bone::Head].AddChild("PonytailHolder"));
    figure.PonytailRenderer = figure.HairRenderer;
    figure.Hairstyles = {nullptr, figure.HairRenderer->GetNode()};
    // Two entries are already in the list, so starting at 2 keeps its indices equal to those of
    // GirlsHairdos; kLongHair depends on that.
    for (const Hairdo& hairdo : GirlsHairdos().subspan(2)) {
        // Rigid, so that a cutscene can hand one to somebody else.
        Node& node = figure[Bone::Head].AddChild(fmt::format("{}Hair", hairdo.Name)).SetActive(false);
        AddWornMesh(node, HairMesh(hairdo), kNoCulling).GetMaterial().MainTexture =
            HairTexture(own.OwnHair, own.OwnEyes);
        figure.Hairstyles.Add(node);
    }
    figure.LongHairRenderer = figure.Hairstyles[kLongHair]->Get<Renderer>();

    figure.PigtailR = AddHairPiece(figure, HairPiece::RightPigtail);
    figure.PigtailL = AddHairPiece(figure, HairPiece::LeftPigtail);
    figure.Drills = AddHairPiece(figure, HairPiece::Drills);
    figure.Ponytail = figure[Bone::BackHair1];
    figure.HairR = figure[Bone::RightHairLock];
    figure.HairL = figure[Bone::LeftHairLock];
    figure.Accessories = AddAccessories(figure, GirlsAccessories());
    figure.ClubAccessories = AddAccessories(figure, ClubAccessories());
    return figure;
}

}  // namespace zv
