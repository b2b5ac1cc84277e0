#include "sheet/stand_ins.h"

#include "content/figures/skeleton.h"
#include "engine/core/diagnostics.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"

namespace zv {
namespace {

struct Box {
    Vec3 Centre;
    Vec3 Size;
};

struct StandIn {
    std::string_view Name;
    bool Held;
    std::vector<Box> Boxes;
};

const StandIn kStandIns[] = {
    {"knife", true, {{{0, 0, 0.08f}, {0.012f, 0.03f, 0.28f}}}},
    {"bat", true, {{{0, 0, 0.27f}, {0.045f, 0.045f, 0.8f}}}},
    {"mop", true, {{{0, 0, -0.27f}, {0.025f, 0.025f, 1.35f}}, {{0, 0, -0.92f}, {0.2f, 0.2f, 0.08f}}}},
    {"bucket", true, {{{0, -0.24f, 0}, {0.22f, 0.26f, 0.22f}}, {{0, -0.06f, 0}, {0.01f, 0.12f, 0.2f}}}},
    {"pen", true, {{{0, -0.03f, 0}, {0.01f, 0.01f, 0.14f}}}},
    {"chopsticks", true, {{{0, -0.02f, 0.05f}, {0.012f, 0.012f, 0.2f}}}},
    {"phone", true, {{{0, -0.02f, 0}, {0.012f, 0.13f, 0.065f}}}},
    {"paper", true, {{{0, -0.04f, 0}, {0.005f, 0.14f, 0.1f}}}},
    {"book", true, {{{0, -0.02f, -0.04f}, {0.025f, 0.2f, 0.16f}}}},
    {"bento", true, {{kZero, {0.05f, 0.15f, 0.11f}}}},
    {"sponge", true, {{kZero, {0.04f, 0.11f, 0.07f}}}},
    {"box", false, {{{0, 1.05f, 0.3f}, {0.26f, 0.2f, 0.24f}}}},
    {"chair",
     false,
     {{{0, body::kSeatHeight - 0.02f, 0}, {0.38f, 0.04f, 0.36f}}, {{0, 0.2f, 0}, {0.06f, 0.4f, 0.06f}}}},
    {"stool", false, {{{0, 0.14f, -0.03f}, {0.3f, 0.28f, 0.26f}}}},
    {"desk", false, {{{0, body::kDeskHeight - 0.015f, 0.46f}, {0.66f, 0.03f, 0.44f}}}},
    {"wall", false, {{{-0.45f, 1, 0.46f}, {0.03f, 2, 0.02f}}, {{0, 0.95f, 0.46f}, {0.9f, 0.03f, 0.02f}}}},
    {"lockers", false, {{{-0.2f, 0.75f, 0.6f}, {0.02f, 1.5f, 0.3f}}}},
};

}  // namespace

void AddStandIn(Node& figure, std::string_view name) {
    const bool left = name.starts_with("l.");
    const auto thing = std::ranges::find(kStandIns, name.substr(left ? 2 : 0), &StandIn::Name);
    if (thing == std::end(kStandIns)) throw Error("There is no stand-in \"{}\"; there are {}", name, StandInNames());
    MeshBuilder builder;
    builder.Paint(thing->Held ? palette::kVermilion : palette::kWood);
    for (const Box& box : thing->Boxes) builder.Box(box.Centre, box.Size);
    Node& holder =
        thing->Held ? *figure.FindDescendant(RestOf(left ? Bone::LeftItemParent : Bone::ItemParent).Name) : figure;
    holder.AddChild(name).Add<MeshRenderer>(builder.Build());
}

std::string StandInNames() {
    std::string names;
    for (const StandIn& thing : kStandIns) names += fmt::format("{}{}", names.empty() ? "" : ", ", thing.Name);
    return names;
}

}  // namespace zv
