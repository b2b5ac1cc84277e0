/*
 * Checks built student figures for triangle count, visible skin, photograph colliders and draw
 * calls. The first two tests measure meshes and textures directly, while the last two run frames
 * in a scene. The budgets are upper limits, so added detail on a body, hairdo or accessory can
 * break them.
 */
#include "content/figures/head.h"
#include "content/figures/student_figure.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "school/layers.h"
#include "school/looks/cosmetic_script.h"
#include "support/picture_test.h"

namespace zv {
namespace {

using FiguresTest = EngineTest;

TEST_F(FiguresTest, EveryHairstyleInEveryUniformKeepsToTheTriangleBudget) {
    for (const auto& [distance, budget] :
         {std::pair(1.0f, 3000), {kMiddleDistance + 1, 900}, {kFarDistance + 1, 250}}) {
        const auto triangles = [&](const MeshPtr& mesh) { return mesh->LodAt(distance).TriangleCount(); };
        for (const Wearer wearer : {Wearer::Girl, Wearer::Boy}) {
            Node& root = GetScene().NewNode("Student");
            // The figure's own body mesh is removed so that `rest` counts only the other parts;
            // the body is measured separately below.
            BuildStudentFigure(root, wearer == Wearer::Boy).MyRenderer->SetMesh(nullptr);
            int rest = 0;
            for (const Renderer* part : root.GetAllInChildren<Renderer>()) {
                // Parts already culled at this distance cost nothing and are left out.
                if (part->GetMesh() && distance < part->CullDistance) rest += triangles(part->GetMesh());
            }
            int body = 0;
            // Only the heaviest uniform is paired with each hairdo, which covers every lighter
            // combination as well.
            for (const MeshPtr& uniform : UniformMeshes(wearer)) body = std::max(body, triangles(uniform));
            for (const Hairdo& hair : wearer == Wearer::Boy ? BoysHairdos() : GirlsHairdos()) {
                EXPECT_LE(rest + body + triangles(HairMesh(hair)), budget)
                    << hair.Name << " at " << distance << " m: body " << body << ", rest " << rest;
            }
        }
    }
}

TEST_F(FiguresTest, OnlyHeadNeckAndHandsShowSkin) {
    for (const Wearer wearer : {Wearer::Girl, Wearer::Boy, Wearer::Protagonist}) {
        for (int number = 0; number < kOutfitCount; ++number) {
            const Outfit outfit = static_cast<Outfit>(number);
            const Image& picture = OutfitTexture(outfit, wearer)->Read();
            // The top left pixel serves as the skin colour, so a vertex counts as bare when its
            // texture pixel equals that one.
            const Pixel skin = picture.At(0, 0);
            for (const Vertex& vertex : OutfitMesh(outfit, wearer)->Vertices) {
                const bool bare =
                    picture.At(vertex.Uv.x * picture.Width(), (1 - vertex.Uv.y) * picture.Height()) == skin;
                // Taking absolute values lets the right hand's rest position stand for both hands,
                // with 0.04 of leeway towards the body.
                const bool hand = std::abs(vertex.Position.x) > std::abs(RestOf(Bone::RightHand).Position.x) - 0.04f;
                ASSERT_TRUE(!bare || hand || vertex.Position.y > 1.28f) << "outfit " << number;
            }
        }
    }
}

TEST_F(FiguresTest, APhotographMeetsTheRightPartOfACopy) {
    Node& original = GetScene().NewTemplate("Student").SetLayer(kStudentLayer);
    BuildStudentFigure(original, false).Cosmetic->SetEnabled(false);
    Instantiate(original, {5, 0, 0});
    RunFrames(2);
    const auto seen = [&](float height, float from_z) {
        // The ray starts at from_z and points back across z 0, so 1 and -1 look at opposite sides
        // of the copy. It runs at x 5, where the copy stands.
        const auto hit =
            Physics::Of(GetScene()).Raycast({5, height, from_z}, kForward * -from_z, 10, MaskOf(kPhotographLayer));
        return hit ? hit->HitNode->Name() : "";
    };
    EXPECT_EQ(seen(1.46f, 1), "Face");
    EXPECT_EQ(seen(1.46f, -1), "NotFace");
    EXPECT_EQ(seen(1.18f, -1), "Diary");
    EXPECT_EQ(seen(1.05f, -1), "Satchel");
}

using CrowdTest = PictureTest;

TEST_F(CrowdTest, AHundredInViewFitTheDrawCallBudget) {
    AddCamera({0, 2.2f, -3}, {8, 0, 0});
    GetScene().NewNode("Sun", kZero, {45, 35, 0}).Add<Light>();
    for (int i = 0; i < 100; ++i) {
        // Placement uses no random numbers. For i = 10 the depth is 3, the fraction of 6.18 is
        // 0.18, and x is -0.32 * 9.5, about -3.04; the row widens with depth.
        const float depth = 0.3f * i;
        Node& root = GetScene().NewNode("Student", {(Repeat(i * 0.618f, 1) - 0.5f) * (5 + depth * 1.5f), 0, depth},
                                        {0, 180 + i * 37 % 200 - 100, 0});
        CosmeticScript& looks = *BuildStudentFigure(root, i % 2).Cosmetic;
        looks.Initialized = looks.Randomize = true;
    }
    RunFrames(2);
    Picture("crowd");
    // This allows four draw calls per figure on average.
    EXPECT_LE(Stats().Calls, 400);
}

}  // namespace
}  // namespace zv
