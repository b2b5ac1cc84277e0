/*
 * Builds figures that carry a PortraitChanScript, in two ways that share the wiring of eyes, neck
 * and hair locks. A portrait figure is a cast figure whose script is switched off. A posed figure
 * gets the script running, and with it a hidden copy of each hairstyle and accessory the script
 * may show, so changing looks means activating nodes and not building them. Names are looked up in
 * the tables of hairdos and accessories while the figure is built.
 */
#include "content/figures/portrait_figure.h"

#include "content/figures/accessories.h"
#include "content/figures/zelvire_figure.h"
#include "engine/core/diagnostics.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "school/looks/portrait_chan_script.h"

namespace zv {
namespace {

constexpr uint32_t kHair = 0xA36CC0, kEyes = 0xC070F0;

// Throws when no row has the name, so a renamed hairdo or accessory stops the build of the figure.
// The result refers into the table itself, which must outlive it.
template <class Row>
const Row& Named(std::span<const Row> rows, std::string_view name) {
    const auto row = std::ranges::find(rows, name, &Row::Name);
    if (row == rows.end()) throw Error("There is no {}", name);
    return *row;
}

PortraitChanScript& AddScript(const Figure& figure) {
    auto& script = figure.Root->Add<PortraitChanScript>();
    script.Male = figure.Male;
    script.Character = figure.Character;
    script.MyRenderer = Ref<Renderer>(figure.MyRenderer);
    script.EyeR = Ref<Renderer>(figure.RightEyeRenderer);
    script.EyeL = Ref<Renderer>(figure.LeftEyeRenderer);
    script.RightEye = figure[Bone::RightEye];
    script.LeftEye = figure[Bone::LeftEye];
    script.Neck = figure[Bone::Neck];
    script.RightHairLock = figure[Bone::RightHairLock];
    script.LeftHairLock = figure[Bone::LeftHairLock];
    script.RightIris = figure.RightEmptyEye;
    script.LeftIris = figure.LeftEmptyEye;
    // The right eye is at index 0 and the left at 1.
    script.IrisLight = {figure.RightIrisLight, figure.LeftIrisLight};
    return script;
}

// Returns the node and not the renderer, so that callers can store either; the renderer is still
// found on the inactive node.
Node& HiddenHair(const Figure& figure, const Hairdo& hairdo) {
    return AddHair(figure, hairdo).GetNode().SetActive(false);
}

Node& HiddenAccessory(const Figure& figure, std::span<const Accessory> list, std::string_view name) {
    return AddAccessory(figure, Named(list, name))->SetActive(false);
}

/// The script turns a twin tail to angles at which this node leaves the tail's bone as it was.
Node& TailPivot(Node& bone, float yaw) {
    // The pivot is made first because it takes over the parent and position that the bone has
    // before it moves beneath the pivot.
    Node& pivot = bone.Parent()->AddChild("Twintail", bone.LocalPosition(), {10, yaw, 0});
    bone.SetParent(pivot);
    return pivot;
}

void AddGirlsHair(const Figure& figure, PortraitChanScript& script) {
    const auto hair = [&](std::string_view name) -> Node& { return HiddenHair(figure, Named(GirlsHairdos(), name)); };
    script.PonyRenderer = hair("Ponytail").Get<Renderer>();
    script.NewLongHair = hair("Princess").Get<Renderer>();
    script.LongHair = hair("Long").Get<Renderer>();
    script.ShortHair = hair("Bob").Get<Renderer>();
    script.TwinPony = hair("LowTails").Get<Renderer>();
    script.GamerHair = hair("Shaggy");
    script.CirnoHair = hair("Flipped");
    // The nulls hold places: Veil is at index 1, Wavy at 3 and Wild at 5.
    script.OccultHair = {nullptr, hair("Veil"), nullptr, hair("Wavy"), nullptr, hair("Wild")};
    script.PigtailR = AddHairPiece(figure, HairPiece::RightPigtail);
    script.PigtailL = AddHairPiece(figure, HairPiece::LeftPigtail);
    script.Drills = AddHairPiece(figure, HairPiece::Drills);
    script.TeacherGlasses = AddAccessories(figure, StaffAccessories().first(7));
    // The null at index 0 keeps the numbers of the two lists equal: row 1 of StaffHairdos goes to
    // index 1, and row 6 to index 6. The table needs at least seven rows.
    script.TeacherHair = {nullptr};
    for (const Hairdo& hairdo : StaffHairdos().subspan(1, 6)) script.TeacherHair.Add(HiddenHair(figure, hairdo));

    Node& ponytail = figure[Bone::BackHair1];
    ponytail.SetParent(figure[Bone::Head].AddChild("PonytailHolder"));
    // Both fields lead to one bone, so whatever the script does to it through one also shows
    // through the other.
    script.Ponytail = script.LongHairBone = ponytail;
    script.HairR = figure[Bone::RightHairLock];
    script.HairL = figure[Bone::LeftHairLock];
    script.TwintailR = TailPivot(figure[Bone::RightHair1], -90);
    script.TwintailL = TailPivot(figure[Bone::LeftHair1], 90);
}

}  // namespace

// The references are filled in before the script is disabled. The caller receives the figure and
// has to find the script on its root.
Figure BuildPortraitFigure(Node& root, bool male) {
    Figure figure = BuildCastFigure(root, male);
    AddScript(figure).SetEnabled(false);
    return figure;
}

PortraitChanScript& BuildPosedFigure(Node& root, bool male) {
    const Figure figure = BuildFigure(root, {.Wearer = male ? Wearer::Boy : Wearer::Girl, .EyeColor = {1, 0, 1}});
    PortraitChanScript& script = AddScript(figure);
    script.Bandana = HiddenAccessory(figure, ClubAccessories(), "Headband");
    if (male) {
        script.ShinyGlasses = HiddenAccessory(figure, BoysAccessories(), "ShinyGlasses");
        // The styles are appended in table order from row 0, so an index into MaleHairstyles is
        // also a row of BoysHairdos.
        for (const Hairdo& hairdo : BoysHairdos()) script.MaleHairstyles.Add(HiddenHair(figure, hairdo));
        // A boy is finished here; the fields set below keep their defaults on him.
        return script;
    }
    AddGirlsHair(figure, script);
    script.Eyepatch = HiddenAccessory(figure, GirlsAccessories(), "Eyepatch");
    script.Bandage = HiddenAccessory(figure, GirlsAccessories(), "Plaster");
    script.HairTexture = script.DrillTexture = HairTexture(kHair, kEyes);
    script.UniformTexture = OutfitTexture(Outfit::Uniform1, Wearer::Girl);
    script.TeacherMesh = OutfitMesh(Outfit::Teacher, Wearer::Girl);
    script.TeacherTexture = OutfitTexture(Outfit::Teacher, Wearer::Girl);
    script.FemaleUniforms = UniformMeshes(Wearer::Girl);
    script.FemaleUniformTextures = UniformTextures(Wearer::Girl, Footwear::Indoor);
    return script;
}

}  // namespace zv
