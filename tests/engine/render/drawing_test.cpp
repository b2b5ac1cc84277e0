#include "engine/animation/animation.h"
#include "engine/animation/clip_library.h"
#include "engine/render/contact_shadow.h"
#include "engine/render/environment.h"
#include "engine/render/gl/batch_pool.h"
#include "engine/render/highlighter.h"
#include "engine/render/image_effects.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/projector.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/volumes.h"
#include "engine/storage/assets.h"
#include "support/picture_test.h"

namespace zv {
namespace {

constexpr Color kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

/// A black, square view along z. At z 0 it spans -1..1, so a world x is at (x + 1) / 2 in the picture.
class DrawingTest : public PictureTest {
protected:
    DrawingTest() {
        Screen::SetSize({200, 200});
        camera_.FieldOfView = 90;
        camera_.Clear = ClearMode::SolidColor;
    }

    MeshRenderer& AddSquare(Vec3 position, float side, const Color& color, Shader shader = Shader::Unlit) {
        return GetScene()
            .NewNode("Square", position)
            .Add<MeshRenderer>(MeshBuilder().Panel(kZero, Vec2(side)).Build(),
                               Material{.Shader = shader, .Tint = color});
    }
    Color At(float x, float y) { return ColorAt(Picture(), (x + 1) / 2, (y + 1) / 2); }

    Camera& camera_ = AddCamera({0, 0, -1});
};

TEST_F(DrawingTest, BatchedMeshesShareACallAndStayTheirOwn) {
    MeshRenderer& left = AddSquare({-0.5f, 0, 0}, 0.4f, kRed);
    MeshRenderer& right = AddSquare({0.5f, 0, 0}, 0.4f, kGreen);
    EXPECT_TRUE(Resembles(At(-0.5f, 0), kRed));
    EXPECT_EQ(Stats().Calls, 1);

    left.GetNode().SetLocalScale({-1, 1, 1}).SetLocalY(0.6f);
    left.GetMaterial().Tint = kBlue;
    EXPECT_TRUE(Resembles(At(-0.5f, 0), kBlack));
    EXPECT_TRUE(Resembles(At(-0.5f, 0.6f), kBlue));
    EXPECT_TRUE(Resembles(At(0.5f, 0), kGreen));
    right.SetEnabled(false);
    EXPECT_TRUE(Resembles(At(0.5f, 0), kBlack));
}

// What the eye sees only the back of is not even sent to be culled; what it may see a face of is drawn.
TEST_F(DrawingTest, SlotsTurnedAwayFromTheEyeAreLeftOut) {
    struct Case {
        const char* Name;
        Vec3 Normal, Scale;
        bool TwoSided;
        int Triangles;
    };
    for (const Case& test : {Case{"facing", {0, 0, -1}, {1, 1, 1}, false, 2},
                             {"away", {0, 0, 1}, {1, 1, 1}, false, 0},
                             {"mirrored away", {0, 0, 1}, {-1, 1, 1}, false, 0},
                             {"mirrored facing", {0, 0, -1}, {-1, 1, 1}, false, 2},
                             {"two-sided away", {0, 0, 1}, {1, 1, 1}, true, 2}}) {
        Node& node = GetScene().NewNode(test.Name, {0, 0, 1});
        node.SetLocalScale(test.Scale);
        node.Add<MeshRenderer>(MeshBuilder().Panel(kZero, Vec2(1), test.Normal).Build(),
                               Material{.Shader = Shader::Unlit, .Tint = kRed, .TwoSided = test.TwoSided});
        const Image picture = Picture();
        EXPECT_EQ(Stats().Triangles, test.Triangles) << test.Name;
        EXPECT_TRUE(Resembles(ColorAt(picture, 0.5f, 0.5f), test.Triangles ? kRed : kBlack)) << test.Name;
        GetScene().Destroy(node);
        Picture();
    }

    // Two floors in one slot, one above the eye and one below it: the lower one is seen from above.
    MeshBuilder floors;
    floors.Panel({0, -0.5f, 1}, Vec2(1), kUp).Panel({0, 0.5f, 1}, Vec2(1), kUp);
    GetScene().NewNode("Floors").Add<MeshRenderer>(floors.Build(), Material{.Shader = Shader::Unlit, .Tint = kGreen});
    EXPECT_TRUE(Resembles(ColorAt(Picture(), 0.5f, 0.37f), kGreen));
    EXPECT_EQ(Stats().Triangles, 4);
}

// Clouds out of the view are not sent at all; those in it still show. They float between 5 and 38 degrees up.
TEST_F(DrawingTest, TheSkyDrawsOnlyTheCloudsInView) {
    Screen::SetSize({320, 180});
    camera_.FieldOfView = 60;
    camera_.Clear = ClearMode::Skybox;
    const auto seen = [&](float pitch, float yaw) {
        camera_.GetNode().SetLocalEulerAngles({pitch, yaw, 0});
        const Image picture = Picture();
        const auto white = std::ranges::count_if(picture.Pixels(), [](Pixel p) { return p.r > 230 && p.b > 230; });
        return std::pair{Stats().Triangles, white};
    };
    const auto [ground, ground_white] = seen(90, 0);
    EXPECT_EQ(ground_white, 0);
    const auto [horizon, horizon_white] = seen(-15, 0);
    EXPECT_GT(horizon, ground);
    EXPECT_GT(horizon_white, 0);
}

/// Tiles that fill about a third of the batch pool's room, all in one call when nothing else takes that room.
/// Tiles one metre wide, all in view, each of many small panels.
constexpr int kTilePanels = 600;
constexpr uint32_t kTileVertices = 4 * kTilePanels;
template <int kColumns, int kRows>
void BuildTiledWall(Scene& scene) {
    Camera& camera = scene.NewNode("MainCamera", {0, 0, -1}).SetTag("MainCamera").Add<Camera>();
    camera.FieldOfView = 90;
    camera.Clear = ClearMode::SolidColor;
    MeshBuilder builder;
    builder.Use({.Shader = Shader::Unlit});
    for (int i = 0; i < kTilePanels; ++i) builder.Panel({(i % 25) * 0.04f, (i / 25) * 0.04f, 0}, Vec2(0.03f));
    const MeshPtr tile = builder.Build();
    for (int i = 0; i < kColumns * kRows; ++i) {
        scene.NewNode("Tile", {(i % kColumns) - kColumns / 2.0f, (i / kColumns) - kRows / 2.0f, 12})
            .Add<MeshRenderer>(tile, Material{.Shader = Shader::Unlit})
            .CullBySize = false;
    }
}

TEST_F(DrawingTest, WhatAnEarlierSceneBatchedLeavesNoLaterOneWithoutRoom) {
    Restart({{"TiledWall", BuildTiledWall<12, 12>}});
    std::vector<int> calls;
    for (int load = 0; load < 5; ++load) {
        GetRuntime().LoadScene("TiledWall");
        Picture();
        calls.push_back(Stats().Calls);
    }
    EXPECT_EQ(calls, std::vector<int>(5, 1));
}

TEST_F(DrawingTest, ASceneThatNeedsMoreRoomThanTheBatchPoolStartsWithHasItFromItsSecondPicture) {
    static_assert(20 * 15 * kTileVertices > BatchPool::kFirstCapacity);
    static_assert(20 * 15 * kTileVertices <= BatchPool::kMostCapacity);
    Restart({{"WideTiledWall", BuildTiledWall<20, 15>}});
    for (int load = 0; load < 2; ++load) {
        GetRuntime().LoadScene("WideTiledWall");
        Picture();
        EXPECT_GT(Stats().Calls, 1) << "the first picture of load " << load << " runs out of room";
        Picture();
        EXPECT_EQ(Stats().Calls, 1) << "load " << load;
    }
}

TEST_F(DrawingTest, WhatIsKeptBetweenPicturesFollowsEveryChangeByTheNextPicture) {
    // Far off, in parts of the world that the view does not reach.
    MeshRenderer& moved = AddSquare({20, 0, 0}, 0.4f, kGreen);
    MeshRenderer& grown = AddSquare({-20, 0, 0}, 0.1f, kBlue);
    Node& stand = GetScene().NewNode("Stand", {30, 0, 0});
    stand.AddChild("Carried").Add<MeshRenderer>(MeshBuilder().Panel(kZero, Vec2(0.2f)).Build(),
                                                Material{.Shader = Shader::Unlit, .Tint = kGreen});
    MeshRenderer& mirrored = AddSquare({-30, 0, 0}, 0.2f, kGreen);
    auto mesh = MeshBuilder().Use({.Shader = Shader::Unlit}).Bone(1).Panel(kZero, Vec2(0.4f)).Build();
    mesh->BindPoses = {Mat4(1), Mat4(1)};
    Node& figure = GetScene().NewNode("Figure", {0, 0, 40});
    figure.Add<SkinnedMeshRenderer>(mesh, Array<Ref<Node>>{figure, figure.AddChild("Bone")});
    MeshRenderer& hidden = AddSquare({-0.5f, 0.6f, 0}, 0.3f, kRed);
    MeshRenderer& relayered = AddSquare({0.5f, 0.6f, 0}, 0.3f, kRed);
    MeshRenderer& destroyed = AddSquare({0, -0.6f, 0}, 0.3f, kRed);
    MeshRenderer& blinked = AddSquare({-0.85f, -0.85f, 0}, 0.2f, kGreen);
    Node& wall = AddSquare({-3, 0, 5}, 3, kBlue).GetNode();
    wall.Add<Occluder>(Bounds{{-1.5f, -1.5f, 0}, {1.5f, 1.5f, 0.1f}});
    AddSquare({-6.5f, 0, 12}, 3, kGreen);
    camera_.ShowLayer(5, false);
    RunFrames(2);
    ASSERT_TRUE(Resembles(At(-0.5f, 0.6f), kRed));
    ASSERT_TRUE(Resembles(At(-0.5f, 0), kBlue));

    struct Change {
        const char* Name;
        std::function<void()> Make;
        Vec2 Where;
        Color Seen;
    };
    const Change changes[] = {
        {"moved",
         [&] {
             moved.GetNode().SetPosition({0.5f, 0, 0});
         },
         {0.5f, 0},
         kGreen},
        {"given a larger mesh",
         [&] {
             grown.SetMesh(MeshBuilder().Panel({20, 0, 0}, Vec2(0.4f)).Build());
         },
         {0, 0},
         kBlue},
        {"carried by the node it stands on",
         [&] {
             stand.SetPosition({0, 0.6f, 0});
         },
         {0, 0.6f},
         kGreen},
        {"mirrored where it stands, then moved",
         [&] {
             mirrored.GetNode().SetLocalScale({-1, 1, 1});
             Picture();
             mirrored.GetNode().SetPosition({0.85f, 0.85f, 0});
         },
         {0.85f, 0.85f},
         kGreen},
        {"coming into view",
         [&] {
             figure.SetPosition({-0.5f, -0.6f, 0});
         },
         {-0.5f, -0.6f},
         kWhite},
        {"added",
         [&] {
             AddSquare({0.5f, -0.6f, 0}, 0.3f, kGreen);
         },
         {0.5f, -0.6f},
         kGreen},
        {"hidden", [&] { hidden.SetEnabled(false); }, {-0.5f, 0.6f}, kBlack},
        {"put on a layer the camera leaves out", [&] { relayered.GetNode().SetLayer(5); }, {0.5f, 0.6f}, kBlack},
        {"destroyed", [&] { destroyed.GetNode().Destroy(); }, {0, -0.6f}, kBlack},
        {"added and hidden again before the picture",
         [&] {
             AddSquare({0.85f, -0.85f, 0}, 0.2f, kRed).SetEnabled(false);
         },
         {0.85f, -0.85f},
         kBlack},
        {"hidden and shown again before the picture",
         [&] {
             blinked.SetEnabled(false);
             blinked.SetEnabled(true);
         },
         {-0.85f, -0.85f},
         kGreen},
        {"added among more than can be followed one by one",
         [&] {
             for (int i = 0; i < 300; ++i) AddSquare({0, 0, -10.0f - i}, 0.1f, kRed);
             AddSquare({-0.85f, 0.85f, 0}, 0.2f, kGreen);
         },
         {-0.85f, 0.85f},
         kGreen},
        {"uncovered by a wall that moves away",
         [&] {
             wall.SetPosition({0, 0, -50});
         },
         {-0.5f, 0},
         kGreen},
    };
    for (const Change& change : changes) {
        change.Make();
        RunFrames();
        EXPECT_TRUE(Resembles(At(change.Where.x, change.Where.y), change.Seen)) << change.Name;
    }
    // Each change is still right once all have been made.
    const Image last = Picture();
    for (const Change& change : changes) {
        EXPECT_TRUE(Resembles(ColorAt(last, (change.Where.x + 1) / 2, (change.Where.y + 1) / 2), change.Seen))
            << change.Name;
    }
}

TEST_F(DrawingTest, TexturesAreUprightAndTakeOverlaysAndReloads) {
    Image halves(1, 8, Pixel::From(kRed));
    for (int y = 4; y < 8; ++y) halves.At(0, y) = Pixel::From(kBlue);
    Material& material = AddSquare(kZero, 2, kWhite).GetMaterial();
    material.MainTexture = Texture::From(halves);
    EXPECT_TRUE(Resembles(At(0, 0.5f), kRed));
    material.TextureOffset = {0, 0.5f};
    EXPECT_TRUE(Resembles(At(0, 0.5f), kBlue));
    material.TextureNamed("_OverlayTex") = Texture::Solid(kGreen);
    material.FloatNamed("_BlendAmount") = 0.5f;
    EXPECT_TRUE(Resembles(At(0, 0.5f), {0, 0.5f, 0.5f}));

    material.BlendAmount = 0;
    material.MainTexture->Replace(Image(2, 2));
    EXPECT_TRUE(Resembles(At(0, 0.5f), kWhite)) << "a clear texture must not make an opaque surface see-through";
}

// The pixels of a file's picture need not stay in memory once the device has them, but they still read as the file's,
// and an edit is kept.
TEST_F(DrawingTest, ANamedTextureReadsAsItsFileAfterDrawingAndKeepsAnEdit) {
    Image quarters(2, 2, Pixel::From(kRed));
    quarters.At(1, 0) = Pixel::From(kGreen);
    ASSERT_TRUE(Assets::Write("art/Quarters.png", quarters.EncodePng()));
    const TexturePtr texture = Texture::Named("Quarters");
    texture->Mipmaps = false;
    AddSquare(kZero, 2, kWhite).GetMaterial().MainTexture = texture;
    EXPECT_TRUE(Resembles(At(0.5f, 0.5f), kGreen));
    EXPECT_EQ(texture->Width(), 2);
    EXPECT_EQ(texture->Read().At(1, 0), Pixel::From(kGreen));

    texture->Edit().At(1, 0) = Pixel::From(kBlue);
    EXPECT_TRUE(Resembles(At(0.5f, 0.5f), kBlue));
    EXPECT_EQ(texture->Read().At(1, 0), Pixel::From(kBlue));
    EXPECT_EQ(texture->Read().At(0, 1), Pixel::From(kRed));
}

TEST_F(DrawingTest, AFarTextureShowsTheMeanOfItsPixels) {
    // Sides that halve to odd numbers, as the levels of detail are made.
    Image checks(60, 36);
    for (int y = 0; y < checks.Height(); ++y) {
        for (int x = 0; x < checks.Width(); ++x) checks.At(x, y) = Pixel::From((x + y) % 2 ? kRed : kGreen);
    }
    AddSquare({0, 0, 50}, 2, kWhite).GetMaterial().MainTexture = Texture::From(checks);
    EXPECT_TRUE(Resembles(At(0, 0), {0.5f, 0.5f, 0, 1}, 0.05f));
}

TEST_F(DrawingTest, GlassBlendsFromBackToFrontAndTearsRunDown) {
    Material& front = AddSquare(kZero, 2, kRed.WithAlpha(0.5f), Shader::UnlitTransparent).GetMaterial();
    AddSquare({0, 0, 1}, 4, kGreen.WithAlpha(0.5f), Shader::UnlitTransparent);
    EXPECT_TRUE(Resembles(At(0, 0), {0.5f, 0.25f, 0}));
    front.TearReveal = 0.5f;
    EXPECT_TRUE(Resembles(At(0, 0.5f), {0.5f, 0.25f, 0}));
    EXPECT_TRUE(Resembles(At(0, -0.5f), {0, 0.5f, 0}));
}

TEST_F(DrawingTest, BonesAndBlendShapesMoveVerticesAndStainsFollow) {
    auto mesh = MeshBuilder().Use({.Shader = Shader::Unlit}).Bone(1).Panel(kZero, Vec2(0.4f)).Build();
    mesh->BindPoses = {Mat4(1), Mat4(1)};
    mesh->BlendShapes.push_back({"Up", std::vector(4, kUp)});
    Node& figure = GetScene().NewNode("Figure");
    Node& bone = figure.AddChild("Bone", {0.6f, 0, 0});
    auto& body = figure.Add<SkinnedMeshRenderer>(mesh, Array<Ref<Node>>{figure, bone});
    EXPECT_TRUE(Resembles(At(0, 0), kBlack));
    EXPECT_TRUE(Resembles(At(0.6f, 0), kWhite));
    // Until now it was small enough to be skinned into the batch; a blend shape makes the device do it.
    body.SetBlendShapeWeight(0, 50);
    EXPECT_TRUE(Resembles(At(0.6f, 0.5f), kWhite));

    AddSquare({-0.5f, 0, 0}, 0.4f, kWhite);
    figure.Add<Projector>(Texture::Solid(kRed), figure);
    EXPECT_TRUE(Resembles(At(0.6f, 0.5f), kRed, 0.1f));
    EXPECT_TRUE(Resembles(At(-0.5f, 0), kWhite));

    figure.SetPosition({0, 0, -50});
    bone.SetPosition(kZero);
    EXPECT_TRUE(Resembles(At(0, 0.5f), kRed, 0.1f)) << "a body dragged from its node still shows";
}

/// A figure's parts and its shadow are tested against a box that holds it in any pose, and only those of a figure in
/// view are posed.
TEST_F(DrawingTest, OnlyFiguresThatReachIntoViewArePosed) {
    NamedClip reach{{"test_reach"}, {}};
    reach.Motion.Length = 1;
    const Vec4 out[] = {{0.3f, 0, 0, 0}, {0.3f, 0, 0, 0}};
    reach.Motion.AddTrack("Arm", Channel::Position, out);
    ClipLibrary::Shared().Add(std::move(reach));
    auto body = MeshBuilder().Use({.Shader = Shader::Unlit}).Bone(1).Panel(kZero, Vec2(0.2f)).Build();
    body->BindPoses = {Mat4(1), Mat4(1)};
    const auto add_figure = [&](Vec3 place) -> Node& {
        Node& root = GetScene().NewNode("Figure", place);
        Node& arm = root.AddChild("Arm");
        root.AddChild("Body").Add<SkinnedMeshRenderer>(body, Array<Ref<Node>>{root, arm});
        // Held half a metre out from the arm, which puts it in view while the rest of the figure is not.
        arm.AddChild("Pole", {0.5f, 0, 0})
            .Add<MeshRenderer>(MeshBuilder().Panel(kZero, Vec2(0.2f)).Build(),
                               Material{.Shader = Shader::Unlit, .Tint = kGreen});
        root.Add<Animation>("test_reach").AlwaysAnimate = false;
        // Its shadow follows the arm, which a shadow out of view must not pose it to read.
        root.Add<ContactShadow>(0.4f, arm);
        return arm;
    };
    Node& near = add_figure({-1.6f, 0, 0});
    // Below the eye, where its shadow would be seen if it were in view.
    Node& far = add_figure({20, -1, 0});
    // The first picture lays out every renderer, which poses them all.
    Picture();
    EXPECT_TRUE(Resembles(At(-0.8f, 0), kGreen)) << "a held thing that reaches into view";
    EXPECT_FALSE(near.GetPoseSource()->IsStale());
    EXPECT_TRUE(far.GetPoseSource()->IsStale()) << "a figure out of view";
}

// A passer-by who walks into the camera is left out of the picture, rather than filling it with her inside; one
// not marked so, and a marked one farther off, are drawn.
TEST_F(DrawingTest, APartHiddenAtTheEyeIsLeftOutOnlyWhileTheEyeIsAtIt) {
    auto mesh = MeshBuilder().Use({.Shader = Shader::Unlit, .Tint = kGreen}).Bone(1).Panel(kZero, Vec2(4)).Build();
    mesh->BindPoses = {Mat4(1), Mat4(1)};
    Node& figure = GetScene().NewNode("Figure");
    auto& part = figure.AddChild("Body").Add<SkinnedMeshRenderer>(
        mesh, Array<Ref<Node>>{figure, figure.AddChild("Bone", {0.5f, 0, 0})});
    // And a rigid one that it carries, just before it.
    MeshRenderer& carried = AddSquare(kZero, 0.1f, kBlue);
    carried.GetNode().SetParent(figure);
    carried.GetNode().SetLocalPosition({0.5f, 0, -0.02f});
    struct Case {
        const char* Name;
        bool Hidden;
        float Z;
        bool Drawn;
    };
    for (const Case& c :
         {Case{"unmarked, at the eye", false, -0.85f, true}, Case{"marked, at the eye", true, -0.85f, false},
          Case{"marked, a metre off", true, 0, true}}) {
        part.HiddenAtTheEye = carried.HiddenAtTheEye = c.Hidden;
        figure.SetPosition({-0.5f, 0, c.Z});
        EXPECT_EQ(Resembles(At(0.8f, 0), kGreen), c.Drawn) << c.Name;
        EXPECT_EQ(Resembles(At(0, 0), kBlue), c.Drawn) << c.Name;
    }
}

// A figure skinned on the device is sent its bones once a picture, not for each slot of its in each pass.
TEST_F(DrawingTest, AFigureDrawnAloneGetsItsBonesOnceAPicture) {
    MeshBuilder b;
    b.Use({.Shader = Shader::ToonOutline}).Bone(1).Panel({-0.1f, 0, 0}, Vec2(0.2f));
    b.Use({.Shader = Shader::Toon, .Tint = kGreen}).Bone(1).Panel({0.1f, 0, 0}, Vec2(0.2f));
    const auto mesh = b.Build();
    mesh->BindPoses = {Mat4(1), Mat4(1)};
    // A blend shape, even bent by no amount, keeps it from being skinned into the batch.
    mesh->BlendShapes.push_back({"Still", std::vector(mesh->Vertices.size(), kZero)});
    for (const float x : {-0.5f, 0.5f}) {
        Node& figure = GetScene().NewNode("Figure", {x, 0, 0});
        figure.Add<SkinnedMeshRenderer>(mesh, Array<Ref<Node>>{figure, figure.AddChild("Bone")})
            .SetBlendShapeWeight(0, 50);
    }
    for (int picture = 0; picture < 2; ++picture) {
        EXPECT_TRUE(Resembles(At(0.6f, 0), kGreen, 0.2f));
        EXPECT_EQ(Stats().Passes[static_cast<size_t>(DrawPass::Ink)].Calls, 2) << "each figure is inked";
        EXPECT_GE(Stats().Calls, 6);
        EXPECT_EQ(Stats().BoneSendings, 2);
    }
}

// A body to skin is never lit face by face, so its equal vertices are laid out as one, alone or in the batch.
TEST_F(DrawingTest, ABodyToSkinShadesEachDistinctVertexOnceAndLooksTheSame) {
    // Four corners in each of two colours, as many times over as it takes to be drawn alone or join the batch.
    for (const int copies : {150, 20}) {
        const auto build = [&](bool bound) {
            MeshBuilder b;
            b.Use({.Shader = Shader::Unlit}).Bone(1);
            for (int copy = 0; copy < copies; ++copy) b.Paint(copy % 2 ? kGreen : kWhite).Panel(kZero, Vec2(0.8f));
            auto mesh = b.Build();
            // Bound to its bones as they stand, it is skinned as it would be unbound.
            if (bound) mesh->BindPoses = {Mat4(1), Mat4(1)};
            return mesh;
        };
        const auto welded = build(true), kept = build(false);
        const GpuMesh &one = GpuMesh::Of(*welded), &all = GpuMesh::Of(*kept);
        EXPECT_EQ(one.Vertices.size(), 8) << copies;
        EXPECT_EQ(all.Vertices.size(), kept->Vertices.size()) << copies;
        ASSERT_EQ(one.Indices.size(), all.Indices.size());
        for (size_t i = 0; i < one.Indices.size(); ++i) {
            EXPECT_EQ(one.Vertices[one.Indices[i]].Tint, all.Vertices[all.Indices[i]].Tint) << "corner " << i;
            EXPECT_EQ(one.Vertices[one.Indices[i]].Position, all.Vertices[all.Indices[i]].Position) << "corner " << i;
        }

        std::vector<Image> pictures;
        for (const auto& mesh : {welded, kept}) {
            Node& figure = GetScene().NewNode("Figure", {0.1f, 0, 0}, {10, 30, 0});
            figure.Add<SkinnedMeshRenderer>(mesh, Array<Ref<Node>>{figure, figure.AddChild("Bone")});
            pictures.push_back(Picture());
            figure.Destroy();
            RunFrames();
        }
        EXPECT_TRUE(Resembles(ColorAt(pictures[0], 0.55f, 0.5f), kGreen, 0.5f)) << "the last copy, " << copies;
        EXPECT_TRUE(std::ranges::equal(pictures[0].Pixels(), pictures[1].Pixels())) << copies;
    }
}

// The batch places, turns and tints its vertices on the processor, which the device does for a mesh drawn alone.
TEST_F(DrawingTest, TheBatchPlacesTurnsAndTintsAsTheDeviceDoes) {
    GetScene().NewNode("Sun", kZero, {10, 60, 0}).Add<Light>().Shadows = false;
    std::vector<LoftRing> limb;
    for (int ring = 0; ring <= 6; ++ring) {
        const float along = static_cast<float>(ring) / 6;
        limb.push_back(LoftRing::Ellipse({0, along - 0.5f, 0}, {0.25f, 0.2f}, 10));
        limb.back().Skin = BoneWeights::Two(1, 2, along);
    }
    MeshBuilder b;
    b.Use({.Shader = Shader::Toon}).Paint(kWhite).Loft(limb).Skin(BoneWeights::One(2));
    b.Paint({0.9f, 0.6f, 0.3f, 1}).BevelBox({0, 0.55f, 0}, Vec3(0.3f), 0.05f);
    // Faces that turn one way on different bones.
    b.Skin(BoneWeights::One(1)).Panel({-0.5f, 0, -0.3f}, Vec2(0.3f));
    b.Skin(BoneWeights::One(2)).Panel({-0.5f, 0.4f, -0.3f}, Vec2(0.3f));
    const auto mesh = b.Build();
    mesh->BindPoses = {Mat4(1), Mat4(1), Mat4(1)};
    // Bent by no amount, a blend shape still sends the mesh to the device by itself.
    mesh->BlendShapes.push_back({"Still", std::vector(mesh->Vertices.size(), kZero)});

    for (const bool skinned : {false, true}) {
        Node& node = GetScene().NewNode("Shape", {0, 0, 0.5f}, {20, 35, 10}).SetLocalScale({1.1f, 0.9f, 1.3f});
        Renderer* renderer = nullptr;
        if (skinned) {
            Node& elbow = node.AddChild("Elbow", {0, 0.1f, 0}, {0, -70, 20});
            renderer = &node.Add<SkinnedMeshRenderer>(mesh, Array<Ref<Node>>{node, node, elbow});
        } else {
            renderer = &node.Add<MeshRenderer>(mesh);
        }
        renderer->Materials[0].Tint = {0.7f, 0.9f, 1, 1};
        const Image batched = Picture();
        ASSERT_EQ(Stats().Calls, 1);
        renderer->SetBlendShapeWeight(0, 50);
        const Image alone = Picture();
        int shown = 0, unlike = 0;
        for (size_t i = 0; i < alone.Pixels().size(); ++i) {
            const Color a = batched.Pixels()[i].ToColor(), b = alone.Pixels()[i].ToColor();
            shown += a != kBlack;
            unlike += !Resembles(a, b);
        }
        EXPECT_GT(shown, 2000) << (skinned ? "skinned" : "rigid");
        // Only the edges may fall on other pixels.
        EXPECT_LT(unlike, shown / 50) << (skinned ? "skinned" : "rigid");
        node.Destroy();
        RunFrames();
    }
}

TEST_F(DrawingTest, AProjectorPaintsOnlyInsideItsBox) {
    AddSquare(kZero, 2, kWhite);
    Projector& projector = GetScene().NewNode("Projector", {0.5f, 0, 0}).Add<Projector>(Texture::Solid(kRed));
    EXPECT_TRUE(Resembles(At(0.5f, 0), kRed, 0.1f));
    EXPECT_TRUE(Resembles(At(-0.5f, 0), kWhite));
    projector.IgnoreLayers = 1;
    EXPECT_TRUE(Resembles(At(0.5f, 0), kWhite));
}

TEST_F(DrawingTest, ShadeIsCoolRoomsAreBrightAndShadowsFollowTheirCasters) {
    // It casts no shadow, so that only drawing itself looks at it when the rooms change.
    AddSquare(kZero, 2, kWhite, Shader::Toon).CastShadows = false;
    Light& sun = GetScene().NewNode("Sun").Add<Light>();
    MeshRenderer& roof = AddSquare({2, 0, -5}, 4, kWhite);
    const Color lit = At(-0.5f, 0), shade = At(0.5f, 0);
    EXPECT_GT(lit.r, 0.95f);
    EXPECT_LT(shade.r, 0.8f);
    EXPECT_GT(shade.b, shade.r + 0.1f);

    auto& room = GetScene().NewNode("Room").Add<IndoorVolume>(Bounds{Vec3(-2), Vec3(2)});
    EXPECT_GT(At(0.5f, 0).r, 0.9f);
    room.SetEnabled(false);
    sun.Shadows = false;
    EXPECT_TRUE(Resembles(At(0.5f, 0), lit));
    sun.Shadows = true;
    roof.SetEnabled(false);
    EXPECT_TRUE(Resembles(At(0.5f, 0), lit));

    Environment::Of(GetScene()).AmbientLight = sun.Tint = kBlack;
    GetScene().NewNode("Lamp", {0, 0, -0.5f}).Add<Light>(LightType::Point).Tint = kRed;
    EXPECT_TRUE(Resembles(At(0, 0), {0.6f, 0, 0}));
}

TEST_F(DrawingTest, BothFogsThickenWithDistance) {
    AddSquare({0, 0, 9}, 30, kBlack);
    Environment& environment = Environment::Of(GetScene());
    environment.Fog = true;
    environment.FogDensity = 0.1f;
    EXPECT_NEAR(At(0, 0).r, 1 - std::exp(-1), 0.01f);
    environment.FogMode = FogMode::Linear;
    environment.FogEndDistance = 40;
    EXPECT_NEAR(At(0, 0).r, 0.25f, 0.01f);
}

TEST_F(DrawingTest, WallsCullWhatTheyHideButHighlightsShowThrough) {
    AddSquare(kZero, 3, kBlue).GetNode().Add<Occluder>(Bounds{{-1.5f, -1.5f, 0}, {1.5f, 1.5f, 0.1f}});
    Node& hidden = GetScene().NewNode("Hidden", {0, 0, 2});
    hidden.AddChild("Ball").Add<MeshRenderer>(MeshBuilder().Sphere(kZero, 1, 24).Build());
    class Outline : public Behaviour {
    public:
        void Update() override { GetNode().Get<Highlighter>()->ShowThisFrame(kGreen); }
    };
    hidden.Add<Highlighter>();
    hidden.Add<Outline>();
    const auto rim = [&] { return std::ranges::count(Picture().Pixels(), Pixel::From(kGreen)); };
    EXPECT_EQ(rim(), 0);
    EXPECT_EQ(Stats().Triangles, 2);
    camera_.GetNode().Add<HighlightEffect>();
    EXPECT_GT(rim(), 100);
    EXPECT_LT(rim(), 400);
    hidden.Get<Outline>()->SetEnabled(false);
    EXPECT_EQ(rim(), 0);
}

TEST_F(DrawingTest, CamerasStackByDepthAndDrawIntoTextures) {
    Material& screen = AddSquare(kZero, 2, kWhite).GetMaterial();
    AddSquare({0, 0.5f, 0}, 1, kRed).GetNode().SetLayer(5);
    camera_.ShowLayer(5, false);
    Camera& inset = GetScene().NewNode("Inset", {0, 0, -1}).Add<Camera>();
    inset.Orthographic = true;
    inset.OrthographicSize = 1;
    inset.CullingMask = 1 << 5;
    inset.Clear = ClearMode::SolidColor;
    inset.BackgroundColor = kBlue;
    inset.Viewport = {0.5f, 0, 0.5f, 0.5f};
    EXPECT_TRUE(Resembles(At(0.5f, -0.25f), kRed));
    EXPECT_TRUE(Resembles(At(0.5f, -0.75f), kBlue));
    EXPECT_TRUE(Resembles(At(-0.5f, 0.5f), kWhite));
    inset.Clear = ClearMode::DepthOnly;
    EXPECT_TRUE(Resembles(At(0.5f, -0.75f), kWhite));
    inset.Depth = -1;
    EXPECT_TRUE(Resembles(At(0.5f, -0.25f), kWhite));

    inset.Viewport = {0, 0, 1, 1};
    screen.MainTexture = inset.Target = Texture::RenderTarget(32, 32);
    EXPECT_TRUE(Resembles(At(0, 0.5f), kRed));
    EXPECT_TRUE(Resembles(ColorAt(inset.Target->Read(), 0.5f, 0.75f), kRed));
}

TEST_F(DrawingTest, ATrailStaysBehindItsNodeAndFades) {
    TrailRenderer& trail = GetScene().NewNode("Pellet", {-0.8f, 0, 0}).Add<TrailRenderer>();
    trail.Tint = kRed;
    RunFrames();
    trail.GetNode().SetLocalX(0.8f);
    EXPECT_TRUE(Resembles(At(0, 0), kRed));
    RunSeconds(1);
    EXPECT_TRUE(Resembles(At(0, 0), kBlack));
}

TEST_F(DrawingTest, ACaptureIsWrittenAtTheEndOfItsFrameAndMultisamplingSoftensEdges) {
    AddSquare(kZero, 1, kWhite).GetNode().SetLocalRoll(20);
    for (const int samples : {0, 4}) {
        Screen::SetAntiAliasing(samples);
        Screen::Capture("Photographs/Photo_1.png");
        RunFrames();
        const Image photo = Image::Load("Photographs/Photo_1.png").value();
        EXPECT_TRUE(Resembles(ColorAt(photo, 0.5f, 0.5f), kWhite));
        EXPECT_EQ(std::ranges::any_of(photo.Pixels(), [](Pixel p) { return p.r % 255 != 0; }), samples > 0);
    }
}

}  // namespace
}  // namespace zv
