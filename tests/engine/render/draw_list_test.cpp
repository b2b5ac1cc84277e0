#include "engine/render/gl/draw_list.h"

#include "engine/render/mesh_builder.h"
#include "support/picture_test.h"

namespace zv {
namespace {

using DrawListTest = PictureTest;

/// Only what turns wholly from the sun may leave out the sun's shadows, however its node turns it.
TEST_F(DrawListTest, WhatTurnsFromTheSunIsMarked) {
    const Camera& camera = AddCamera({0, 0, -6});
    NeedGraphics();
    const Vec3 to_sun(0, 0, -1);
    struct Case {
        const char* Name;
        MeshPtr Shape;
        Vec3 Turn;
        bool FacesSun;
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
    };
    std::vector<const Renderer*> renderers;
    for (const Case& c : cases) {
        Node& node = GetScene().NewNode(c.Name, {0, 0, 0}, c.Turn);
        node.Add<MeshRenderer>(c.Shape, Material{.Shader = Shader::Toon, .TwoSided = true});
        renderers.push_back(node.Get<MeshRenderer>().Get());
    }
    RunFrames(1);

    DrawList list;
    list.BeginPicture(GetScene());
    int coarseness = 0;
    list.Gather(GetScene(), camera.GetView(), false, coarseness, to_sun);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto item = std::ranges::find(list.Opaque, renderers[i], &DrawItem::Owner);
        ASSERT_NE(item, list.Opaque.end()) << cases[i].Name;
        EXPECT_EQ(item->FacesSun, cases[i].FacesSun) << cases[i].Name;
    }
    list.Gather(GetScene(), camera.GetView(), false, coarseness);
    EXPECT_TRUE(std::ranges::all_of(list.Opaque, &DrawItem::FacesSun)) << "with no shadows";
}

}  // namespace
}  // namespace zv
