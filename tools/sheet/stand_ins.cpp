/*
 * Puts things into a figure's hands or around it, by name. AddStandIn first looks among the props
 * the figure already carries and switches a match on; failing that, it builds a rough mesh from
 * the boxes in a table. StandInNames lists the same tables for the help text and for the error
 * about an unknown name, so an entry added to a table needs no other change.
 */
#include "sheet/stand_ins.h"

#include "content/figures/skeleton.h"
#include "engine/core/diagnostics.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace zv {
namespace {

// Size is the full extent, not half of it: a seat 0.04 thick centred 0.02 below kSeatHeight has
// its top at exactly that height.
struct Box {
    Vec3 Centre;
    Vec3 Size;
};

// Held decides both the colour and what the boxes are measured from: the item bone of a hand, or
// the figure's root.
struct StandIn {
    std::string_view Name;
    bool Held;
    std::vector<Box> Boxes;
};

// Held things lie along z. The knife reaches from -0.06 to 0.22 and the dagger from -0.22 to 0.06,
// the same shape pointing the other way. For the others, y counts up from the figure's root, so
// the stool's box, 0.28 high around 0.14, stands at 0.
const StandIn kStandIns[] = {
    {"knife", true, {{{0, 0, 0.08f}, {0.012f, 0.03f, 0.28f}}}},
    {"dagger", true, {{{0, 0, -0.08f}, {0.012f, 0.03f, 0.28f}}}},
    {"sword", true, {{{0, 0, 0.3f}, {0.012f, 0.03f, 0.95f}}}},
    {"saw", true, {{{0, 0, 0.2f}, {0.05f, 0.2f, 0.3f}}}},
    {"mop", true, {{{0, 0, -0.27f}, {0.025f, 0.025f, 1.35f}}, {{0, 0, -0.92f}, {0.2f, 0.2f, 0.08f}}}},
    {"bucket", true, {{{0, -0.24f, 0}, {0.22f, 0.26f, 0.22f}}, {{0, -0.06f, 0}, {0.01f, 0.12f, 0.2f}}}},
    {"box", false, {{{0, 1.05f, 0.3f}, {0.26f, 0.2f, 0.24f}}}},
    {"chair",
     false,
     {{{0, body::kSeatHeight - 0.02f, 0}, {0.38f, 0.04f, 0.36f}}, {{0, 0.2f, 0}, {0.06f, 0.4f, 0.06f}}}},
    {"stool", false, {{{0, 0.14f, -0.03f}, {0.3f, 0.28f, 0.26f}}}},
    {"desk", false, {{{0, body::kDeskHeight - 0.015f, 0.46f}, {0.66f, 0.03f, 0.44f}}}},
    {"wall", false, {{{-0.45f, 1, 0.46f}, {0.03f, 2, 0.02f}}, {{0, 0.95f, 0.46f}, {0.9f, 0.03f, 0.02f}}}},
    {"lockers", false, {{{-0.2f, 0.75f, 0.6f}, {0.02f, 1.5f, 0.3f}}}},
};

// Pointers to members let one table serve whichever figure is passed in.
const std::pair<std::string_view, Ref<Node> StudentFigure::*> kOwnProps[] = {{"phone", &StudentFigure::SmartPhone},
                                                                             {"book", &StudentFigure::OccultBook},
                                                                             {"pen", &StudentFigure::Pen},
                                                                             {"bento", &StudentFigure::Bento},
                                                                             {"sponge", &StudentFigure::Scrubber},
                                                                             {"eraser", &StudentFigure::Eraser},
                                                                             {"paper", &StudentFigure::Note},
                                                                             {"bat", &StudentFigure::Weapon},
                                                                             {"cigarette", &StudentFigure::Cigarette},
                                                                             {"lighter", &StudentFigure::Lighter}};

}  // namespace

void AddStandIn(const StudentFigure& figure, std::string_view name) {
    // These names are compared whole, before the "l." prefix is looked at, so "l.phone" finds no
    // prop here and ends in the error below.
    for (const auto& [known, prop] : kOwnProps) {
        if (known == name) return void((figure.*prop)->SetActive(true));
    }
    if (name == "chopsticks") {
        for (const Ref<Node>& stick : figure.Chopsticks) stick->SetActive(true);
        return;
    }
    const bool left = name.starts_with("l.");
    // "l.sword" is looked up as "sword".
    const auto thing = std::ranges::find(kStandIns, name.substr(left ? 2 : 0), &StandIn::Name);
    if (thing == std::end(kStandIns)) throw Error("There is no stand-in \"{}\"; there are {}", name, StandInNames());
    MeshBuilder builder;
    builder.Paint(thing->Held ? palette::kVermilion : palette::kWood);
    for (const Box& box : thing->Boxes) builder.Box(box.Centre, box.Size);
    // The side matters just for held things; "l.desk" gives the same desk as "desk". As a child of
    // the bone or root, the mesh moves along with it.
    Node& holder = thing->Held ? figure[left ? Bone::LeftItemParent : Bone::ItemParent] : *figure.Root;
    holder.AddChild(name).Add<MeshRenderer>(builder.Build());
}

std::string StandInNames() {
    std::string names = "chopsticks";
    for (const auto& prop : kOwnProps) names += fmt::format(", {}", prop.first);
    for (const StandIn& thing : kStandIns) names += fmt::format(", {}", thing.Name);
    return names;
}

}  // namespace zv
