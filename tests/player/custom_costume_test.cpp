/*
 * Puts picture files where the game looks for the player's own textures, enters the school, sets
 * the uniform and compares what she wears. Good pictures are known by their width of 4. A broken
 * file, a missing one and an incomplete set must leave the textures noted beforehand in place.
 */
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/storage/assets.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_wardrobe.h"
#include "state/globals/student_globals.h"
#include "support/school_test.h"

namespace zv {
namespace {

using CustomCostumeTest = SchoolTest;

// A failed ASSERT leaves this helper only; the calling test runs on, though it is marked as
// failed.
void WritePicture(std::string_view file) {
    ASSERT_TRUE(Assets::Write(file, Image(4, 4).EncodePng()));
}

TEST_F(CustomCostumeTest, ThePlayersPicturesGoOnHerAndABrokenOrMissingOneChangesNothing) {
    // The uniform and the files have to be there before EnterSchool.
    StudentGlobals::FemaleUniform = 2;
    WritePicture("CustomLong.png");
    WritePicture("CustomFace.png");
    WritePicture("CustomGym.png");
    ASSERT_TRUE(Assets::Write("CustomHair.png", "this is no picture"));
    // Two of the three long-hair pictures: none of them is used.
    WritePicture("CustomLongHairA.png");
    WritePicture("CustomLongHairB.png");
    EnterSchool();

    ZelvireScript& zelvire = Zelvire();
    Renderer& body = *Facet<ZelvireRig>(zelvire).MyRenderer;
    // Noted before SetUniform, to be compared by identity afterwards.
    const TexturePtr hair = Facet<ZelvireRig>(zelvire).PonytailRenderer->GetMaterial(0).MainTexture;
    const TexturePtr long_hair = Facet<ZelvireRig>(zelvire).LongHairRenderer->GetMaterial(0).MainTexture;
    const TexturePtr swimsuit = Facet<ZelvireWardrobe>(zelvire).SwimsuitTexture;
    Facet<ZelvireMethods>(zelvire).SetUniform();
    // The pictures get some frames to arrive.
    RunFrames(15);

    // Stops the test here on a null texture, which the next line would dereference.
    ASSERT_TRUE(body.GetMaterial(0).MainTexture);
    EXPECT_EQ(body.GetMaterial(0).MainTexture->Width(), 4);
    EXPECT_EQ(body.GetMaterial(1).MainTexture, body.GetMaterial(0).MainTexture);
    EXPECT_EQ(body.GetMaterial(2).MainTexture, Facet<ZelvireWardrobe>(zelvire).FaceTexture);
    EXPECT_EQ(Facet<ZelvireWardrobe>(zelvire).FaceTexture->Width(), 4);
    EXPECT_EQ(Facet<ZelvireWardrobe>(zelvire).GymTexture->Width(), 4);
    // No swimsuit picture was written: this is the missing one.
    EXPECT_EQ(Facet<ZelvireWardrobe>(zelvire).SwimsuitTexture, swimsuit);
    EXPECT_EQ(Facet<ZelvireRig>(zelvire).PonytailRenderer->GetMaterial(0).MainTexture, hair);
    EXPECT_EQ(Facet<ZelvireRig>(zelvire).LongHairRenderer->GetMaterial(0).MainTexture, long_hair);
}

}  // namespace
}  // namespace zv
