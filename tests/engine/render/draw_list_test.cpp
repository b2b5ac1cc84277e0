#include "engine/render/gl/draw_list.h"

#include "engine/render/mesh_builder.h"
#include "engine/render/transforms.h"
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

}  // namespace
}  // namespace zv
