#include "engine/render/gl/draw_list.h"

#include <ranges>

#include "engine/render/mesh_builder.h"
#include "engine/render/transforms.h"
#include "engine/render/volumes.h"
#include "support/picture_test.h"

namespace zv {
namespace {

using DrawListTest = PictureTest;

/// Only what turns wholly from the sun, however its node turns it, or lies wholly beyond the sun's map may leave out
/// the sun's shadows.
TEST_F(DrawListTest, WhatTheSunsShadowsCannotReachIsMarked) {
    const Camera& camera = AddCamera({0, 0, -6});
    NeedGraphics();
    // The map spans 3 m each way around the middle.
    const SunShadows sun{{0, 0, -1}, Compose(Vec3(0.5f), kNoRotation, Vec3(1 / 3.0f)), 0.01f};
    struct Case {
        const char* Name;
        MeshPtr Shape;
        Vec3 Turn;
        bool ReadsShadows;
        Vec3 Place = kZero;
    };
    const Case cases[] = {
        {"a panel towards it", MeshBuilder().Panel(kZero, Vec2(1)).Build(), kZero, true},
        {"a panel turned away", MeshBuilder().Panel(kZero, Vec2(1)).Build(), {0, 180, 0}, false},
        {"a panel made away and turned back",
         MeshBuilder().Panel(kZero, Vec2(1), {0, 0, 1}).Build(),
         {0, 180, 0},
         true},
        {"a panel along its light", MeshBuilder().Panel(kZero, Vec2(1), {0, 1, 0}).Build(), kZero, true},
        {"a panel made away", MeshBuilder().Panel(kZero, Vec2(1), {0, 0, 1}).Build(), kZero, false},
        {"a box", MeshBuilder().Box(kZero, Vec3(1)).Build(), {0, 180, 0}, true},
        {"a cylinder", MeshBuilder().Cylinder(kZero, {0, 1, 0}, 0.5f).Build(), kZero, true},
        {"a panel towards it beyond the map", MeshBuilder().Panel(kZero, Vec2(1)).Build(), kZero, false, {2.2f, 0, 0}},
        {"a panel towards it across the map's edge",
         MeshBuilder().Panel(kZero, Vec2(1)).Build(),
         kZero,
         true,
         {1.8f, 0, 0}},
    };
    std::vector<const Renderer*> renderers;
    for (const Case& c : cases) {
        Node& node = GetScene().NewNode(c.Name, c.Place, c.Turn);
        node.Add<MeshRenderer>(c.Shape, Material{.Shader = Shader::Toon, .TwoSided = true});
        renderers.push_back(node.Get<MeshRenderer>().Get());
    }
    RunFrames(1);

    DrawList list;
    list.BeginPicture(GetScene());
    int coarseness = 0;
    list.Gather(GetScene(), camera.GetView(), false, coarseness, sun);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto item = std::ranges::find(list.Opaque, renderers[i], &DrawItem::Owner);
        ASSERT_NE(item, list.Opaque.end()) << cases[i].Name;
        EXPECT_EQ(item->ReadsShadows, cases[i].ReadsShadows) << cases[i].Name;
    }
    list.Gather(GetScene(), camera.GetView(), false, coarseness);
    EXPECT_TRUE(std::ranges::all_of(list.Opaque, &DrawItem::ReadsShadows)) << "with no shadows";
}

/// Only what has no vertex with a share of room light is drawn as out of doors, whether or not its box reaches into a
/// room: in the batch pool each face of such a thing is asked on its own.
TEST_F(DrawListTest, WhatLiesWhollyOutOfDoorsIsMarked) {
    const Camera& camera = AddCamera({0, 0, -6});
    NeedGraphics();
    GetScene().NewNode("Room").Add<IndoorVolume>(Bounds{{0.5f, -1, -1}, {3, 1, 1}});
    struct Case {
        const char* Name;
        Vec3 Centre;
        float Width;
        bool Outdoors;
    };
    const Case cases[] = {
        {"in the open", {-2, 0, 0}, 0.5f, true},
        {"in the room", {1.5f, 0, 0}, 0.5f, false},
        {"beside the room, its box reaching in", {0.05f, 0, 0}, 0.7f, true},
        {"across the room's wall, its middle outside", {0.4f, 0, 0}, 1.2f, false},
    };
    std::vector<const Renderer*> renderers;
    for (const Case& c : cases) {
        Node& node = GetScene().NewNode(c.Name);
        node.Add<MeshRenderer>(MeshBuilder().Panel(c.Centre, {c.Width, 1}).Build(),
                               Material{.Shader = Shader::Toon, .TwoSided = true});
        renderers.push_back(node.Get<MeshRenderer>().Get());
    }
    RunFrames(1);

    DrawList list;
    list.BeginPicture(GetScene());
    int coarseness = 0;
    list.Gather(GetScene(), camera.GetView(), false, coarseness);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto item = std::ranges::find(list.Opaque, renderers[i], &DrawItem::Owner);
        ASSERT_NE(item, list.Opaque.end()) << cases[i].Name;
        EXPECT_TRUE(item->BatchOffset.has_value()) << cases[i].Name;
        EXPECT_EQ(item->Outdoors, cases[i].Outdoors) << cases[i].Name;
    }
}

/// Level layers, such as a path laid over paving over a lawn, or a ceiling, go by their height from the eye whatever
/// their size, after what stands among them; so that no layer is shaded where one nearer the eye's height covers it.
/// The ceiling right over the eye goes before every other call, since it hides the floor above.
TEST_F(DrawListTest, LevelLayersGoOutwardsFromTheEyesHeight) {
    const Camera& camera = AddCamera({0, 1.5f, -6});
    NeedGraphics();
    struct Case {
        const char* Name;
        MeshPtr Shape;
        Vec3 Place;
        Material Look{.Shader = Shader::Toon};
    };
    // In the order to draw them.
    const Case cases[] = {
        {"the ceiling over the eye, of another look",
         MeshBuilder().Panel(kZero, {4, 8}, -kUp).Panel({0, -0.03f, 0}, {1, 0.2f}, -kUp).Build(),
         {0, 3, -4},
         {.Shader = Shader::Toon, .TwoSided = true}},
        {"a post", MeshBuilder().Box({0, 0.5f, 0}, {0.2f, 1, 0.2f}).Build(), {1, 0, 4}},
        {"a ceiling", MeshBuilder().Panel(kZero, {12, 12}, -kUp).Build(), {0, 3, 4}},
        {"a long path", MeshBuilder().Panel(kZero, {4, 40}, kUp).Build(), {0, -0.002f, 14}},
        {"paving under it", MeshBuilder().Panel(kZero, {6, 6}, kUp).Build(), {0, -0.008f, 2}},
        {"a lawn under both", MeshBuilder().Panel(kZero, {100, 100}, kUp).Build(), {0, -0.024f, 0}},
    };
    std::vector<const Renderer*> renderers;
    for (const Case& c : std::views::reverse(cases)) {
        Node& node = GetScene().NewNode(c.Name, c.Place);
        node.Add<MeshRenderer>(c.Shape, c.Look);
        renderers.insert(renderers.begin(), node.Get<MeshRenderer>().Get());
    }
    RunFrames(1);

    DrawList list;
    list.BeginPicture(GetScene());
    int coarseness = 0;
    list.Gather(GetScene(), camera.GetView(), false, coarseness);
    std::vector<std::string> order;
    for (const DrawItem& item : list.Opaque) order.push_back(item.Owner->GetNode().Name());
    std::vector<std::string> expected;
    for (const Case& c : cases) expected.emplace_back(c.Name);
    EXPECT_EQ(order, expected);
    EXPECT_TRUE(std::ranges::all_of(list.Opaque, [](const DrawItem& item) { return item.BatchOffset.has_value(); }))
        << "all batched";
}

}  // namespace
}  // namespace zv
