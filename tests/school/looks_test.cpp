/*
 * Checks which meshes, textures, tints and accessories a figure ends up with, given a student's
 * table row and the global settings. Most cases edit a row or a global first and then call
 * Dressed, which builds a figure and runs the frames in which it dresses itself, so an edit made
 * afterwards comes too late for that figure. The last three cases leave Dressed aside and set up
 * an accessory attacher, a uniform swapper and a posed prisoner by hand. Expected values mostly
 * come from the same lookup functions, such as OutfitMesh and SkinTexture, so the choice is tested
 * and not the pixels.
 */
#include "content/figures/figure.h"
#include "content/figures/portrait_figure.h"
#include "content/figures/student_figure.h"
#include "content/figures/wardrobe.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/storage/assets.h"
#include "school/looks/cosmetic_script.h"
#include "school/looks/figure_parts.h"
#include "school/looks/portrait_chan_script.h"
#include "school/looks/rigged_accessory_attacher.h"
#include "state/globals/game_globals.h"
#include "state/globals/ravoza_globals.h"
#include "state/globals/school_globals.h"
#include "state/globals/student_globals.h"
#include "state/tables/json_script.h"
#include "support/engine_test.h"

namespace zv {
namespace {

class LooksTest : public EngineTest {
protected:
    // The component belongs to the scene and tables_ only refers to it. It is switched off before
    // any frame runs, and its rows are filled in here by hand.
    LooksTest() : tables_(GetScene().NewNode("JSON").Add<JsonScript>()) {
        tables_.SetEnabled(false);
        StudentJson row;
        row.HairVolume = 1;
        row.Hairstyle = "3";
        row.Accessory = "0";
        row.Color = "Red";
        row.Eyes = "Blue";
        row.Success = true;
        // Every slot starts with the same valid row, so a test needs to change only the fields it
        // is about.
        tables_.Students = Array<StudentJson>(kStudentSlots, row);
    }

    // Refers to the row inside the table, so an assignment changes what later figures are dressed
    // from.
    StudentJson& Row(int id) { return tables_.Students[id]; }

    // StudentID must be set before the first frame, since the figure picks its row by it while
    // dressing. A second call with the same id builds another figure beside the first, which is
    // how some tests compare before and after.
    CosmeticScript& Dressed(int id, bool male) {
        CosmeticScript& looks = *BuildStudentFigure(GetScene().NewNode("Student", kForward), male).Cosmetic;
        looks.StudentID = id;
        RunFrames(3);
        return looks;
    }

    // Looks at each piece's own switch, not its parents', and passes over empty entries.
    static int Shown(const Array<Ref<Node>>& pieces) {
        return static_cast<int>(
            std::ranges::count_if(pieces, [](const Ref<Node>& piece) { return piece && piece->IsActiveSelf(); }));
    }

private:
    JsonScript& tables_;
};

TEST_F(LooksTest, AGirlIsDressedFromHerRowAndKeepsLaterChanges) {
    Row(5).Club = ClubType::Art;
    Row(5).Stockings = "Loose";
    StudentGlobals::FemaleUniform = 3;
    CosmeticScript& looks = Dressed(5, false);
    EXPECT_EQ(looks.MyRenderer->GetMesh(), OutfitMesh(Outfit::Uniform3, Wearer::Girl));
    EXPECT_EQ(looks.MyRenderer->GetMaterial(0).MainTexture,
              OutfitTexture(Outfit::Uniform3, Wearer::Girl, Footwear::Outdoor));
    EXPECT_EQ(looks.HairRenderer->GetMaterial().Tint, kRed);
    EXPECT_TRUE(looks.ClubAccessories[ClubType::Art]->IsActive());
    EXPECT_TRUE(looks.LeftStockings[0]->IsActive());
    EXPECT_TRUE(looks.FemaleAccessories[6]->IsActive());

    // The row still says hairstyle 3 and loose stockings, so running Start again passes only if
    // the values now on the script win over the row.
    looks.Hairstyle = 9;
    looks.Stockings = "Red";
    GameGlobals::LoveSick = true;
    looks.Start();
    // Exactly one style may show: number 3 has to go off when number 9 comes on.
    EXPECT_EQ(Shown(looks.FemaleHair), 1);
    EXPECT_EQ(looks.FemaleHairRenderers[9]->GetMaterial().Tint.r, 0.1f);
    EXPECT_FALSE(looks.LeftStockings[0]->IsActive());
    EXPECT_EQ(looks.MyRenderer->GetMaterial(1).BlendAmount, 1);
}

TEST_F(LooksTest, TheFaceTextureLandsOnTheFaceInEveryBoysUniform) {
    CosmeticScript& looks = Dressed(9, true);
    for (int number = 1; number <= kUniformCount; ++number) {
        StudentGlobals::MaleUniform = number;
        looks.SetMaleUniform();
        // Uniform numbers start at 1 and the enum at 0, so number 1 is looked up as outfit 0. One
        // figure goes through all the numbers, so each call must also replace the slots left by
        // the one before.
        const BodySlots slots = SlotsOf(static_cast<Outfit>(number - 1), Wearer::Boy);
        EXPECT_EQ(std::tuple(looks.UniformID, looks.SkinID, looks.FaceID),
                  std::tuple(slots.Clothes, slots.Hands, slots.Face));
        EXPECT_EQ(looks.MyRenderer->GetMaterial(slots.Face).MainTexture, looks.FaceTexture);
    }
}

TEST_F(LooksTest, NumbersOutsideTheirListsLeaveADressedFigure) {
    Row(1).Accessory = Row(40).Accessory = "-2";
    Row(40).Hairstyle = "999";
    Row(40).Color = Row(41).Color = "Plaid";
    Row(41).Hairstyle = "0";
    Row(42).Hairstyle = "long";
    // Both numbers lie outside the list, one above and one below, and both must fall back to
    // Uniform1.
    StudentGlobals::MaleUniform = 7;
    StudentGlobals::FemaleUniform = -1;
    RavozaGlobals::CustomRavoza = true;
    RavozaGlobals::RavozaHairStyle = 99;
    RavozaGlobals::RavozaEyeWear = 99;
    RavozaGlobals::RavozaSkinColor = 99;
    for (const auto& [id, male] : {std::pair(1, true), {40, false}, {41, true}, {42, false}}) {
        const CosmeticScript& looks = Dressed(id, male);
        EXPECT_EQ(looks.MyRenderer->GetMesh(), OutfitMesh(Outfit::Uniform1, male ? Wearer::Boy : Wearer::Girl));
        for (const Material& material : looks.MyRenderer->Materials) EXPECT_TRUE(material.MainTexture);
        // Student 42's hairstyle is a word where a number is needed, so her build is expected to
        // stop before this flag is set. Her mesh and textures must be in place even so.
        EXPECT_EQ(looks.CrushChecked, id != 42) << "the build ran to its end";
    }
}

TEST_F(LooksTest, AStudentThatAShortTableLacksIsNamedAsSuch) {
    Row(43) = StudentJson{};
    Dressed(43, false);
    const auto said = [&](std::string_view text) {
        return std::ranges::any_of(LogLines(), [&](const std::string& line) { return line.find(text) != line.npos; });
    };
    EXPECT_TRUE(said("Student 43 has no row in json/students.json"));
    // The missing row must be reported under its own cause, not as badly written numbers.
    EXPECT_FALSE(said("must be whole numbers"));
}

TEST_F(LooksTest, TheSuitorWearsWhatWasChosenForHim) {
    StudentGlobals::CustomSuitor = true;
    StudentGlobals::CustomSuitorHair = 22;
    StudentGlobals::CustomSuitorEyewear = 7;
    StudentGlobals::CustomSuitorBlonde = 1;
    StudentGlobals::CustomSuitorJewelry = 1;
    StudentGlobals::CustomSuitorTan = true;
    // The row asks for hairstyle 3 in red, so these checks pass only if the suitor's globals
    // override it. Jewelry counts from 1 while its list counts from 0, so choice 1 is
    // GaloAccessories[0]; hair and eyewear use their numbers directly.
    const CosmeticScript& looks = Dressed(13, true);
    EXPECT_TRUE(looks.MaleHair[22]->IsActive() && looks.Eyewear[7]->IsActive() && looks.GaloAccessories[0]->IsActive());
    EXPECT_EQ(looks.HairRenderer->GetMaterial().Tint, ColorNamed("Yellow"));
    EXPECT_EQ(looks.FaceTexture, SkinTexture(6));
}

TEST_F(LooksTest, AReplacementCoachHasHerOwnColoursAndOpenEyes) {
    Row(100).Club = ClubType::GymTeacher;
    EXPECT_FALSE(Dressed(100, false).LeftEyeRenderer->GetNode().IsActive());
    // The first coach was dressed before this flag was set; a new figure is built below to pick up
    // the flag and the teal that replaces the row's red.
    StudentGlobals::SetStudentReplaced(100, true);
    StudentGlobals::SetStudentColor(100, palette::kTeal);
    const CosmeticScript& looks = Dressed(100, false);
    EXPECT_TRUE(looks.LeftEyeRenderer->GetNode().IsActive());
    EXPECT_EQ(looks.TeacherHairRenderers[3]->GetMaterial().Tint, palette::kTeal);
    EXPECT_EQ(looks.MyRenderer->GetMesh(), OutfitMesh(Outfit::Coach, Wearer::Girl));
}

TEST_F(LooksTest, CustomStockingsComeFromThePlayersPicture) {
    Row(20).Stockings = "Custom3";
    EXPECT_FALSE(Dressed(20, false).MyStockings);
    // The picture must be written before the second figure is built. The number in "Custom3" picks
    // the file, and the width of 4 shows that this picture was the one loaded.
    ASSERT_TRUE(Assets::Write("CustomStockings3.png", Image(4, 4).EncodePng()));
    EXPECT_EQ(Dressed(20, false).MyRenderer->GetMaterial(0).OverlayTex->Width(), 4);
}

TEST_F(LooksTest, ARiggedAccessoryMovesOntoTheWearersBones) {
    // The sources must be in the scene before the attacher runs. Afterwards the source is gone,
    // and its body hangs under the wearer with her list of bones, so it moves as she does.
    AddRiggedAccessorySources(GetScene());
    const StudentFigure figure = BuildStudentFigure(GetScene().NewNode("Student"), false);
    figure.RiggedAccessory->SetActive(true).Get<RiggedAccessoryAttacher>()->ID = 26;
    RunFrames(2);
    EXPECT_FALSE(GetScene().Find("OccultBlazer"));
    EXPECT_TRUE(figure.Character->Find("OccultBlazerBody")->Get<SkinnedMeshRenderer>()->Bones ==
                figure.MyRenderer->Bones);
}

TEST_F(LooksTest, AUniformSwapperDressesByNumberAndOutsideOneToSixOnTheScenesSlots) {
    // Face and Worn are the material slots where the face and the uniform texture should land:
    // uniform 4 has its face in slot 0 and its cloth in slot 2.
    const struct {
        int Uniform, Face, Worn;
    } cases[] = {
        {4, 0, 2},
        {1, 2, 1},
        // The scene's slots: face 1, uniform and skin 0.
        {0, 1, 0},
    };
    for (const auto& dress : cases) {
        StudentGlobals::MaleUniform = dress.Uniform;
        const Figure boy = BuildFigure(GetScene().NewNode("Boy"), {.Wearer = Wearer::Boy});
        auto& swapper = boy.Root->Add<UniformSwapperScript>();
        swapper.MyRenderer = *boy.MyRenderer;
        swapper.Head = boy[Bone::Head];
        swapper.UniformMeshes = UniformMeshes(Wearer::Boy);
        swapper.UniformTextures = UniformTextures(Wearer::Boy, Footwear::Indoor);
        swapper.FaceTexture = SkinTexture(0);
        // Slot 1 is the right answer only for uniform 0. Uniforms 4 and 1 expect the face in slots
        // 0 and 2, so there the swapper has to override this value.
        swapper.FaceID = 1;
        RunFrames(1);
        EXPECT_EQ(boy.MyRenderer->GetMesh(), swapper.UniformMeshes[dress.Uniform]) << dress.Uniform;
        EXPECT_EQ(boy.MyRenderer->GetMaterial(dress.Face).MainTexture, swapper.FaceTexture) << dress.Uniform;
        EXPECT_EQ(boy.MyRenderer->GetMaterial(dress.Worn).MainTexture, swapper.UniformTextures[dress.Uniform])
            << dress.Uniform;
        boy.Root->Destroy();
    }
}

TEST_F(LooksTest, APosedPrisonerTakesNamedHairAndHerSanity) {
    Row(8).Hairstyle = "TwinTails";
    // Chooses whose row dresses the prisoner, so it must be set, along with Kidnapped, before the
    // first frame.
    SchoolGlobals::KidnapVictim = 8;
    PortraitChanScript& prisoner = BuildPosedFigure(GetScene().NewNode("Prisoner"), false);
    prisoner.Kidnapped = true;
    RunFrames(2);
    EXPECT_TRUE(prisoner.PigtailL->GetNode().IsActive());
    EXPECT_FLOAT_EQ(prisoner.PigtailL->GetNode().WorldScale().x, 2);
    EXPECT_TRUE(prisoner.HidePony && prisoner.RightIris->IsActive());
    // Read again three frames later to show that the pose holds; a bend added anew every frame
    // would drift past one degree. DeltaAngle copes with the wrap: 359.5 and 0.5 are 1 apart, not
    // 359.
    const float pitch = prisoner.Neck->LocalEulerAngles().x;
    RunFrames(3);
    EXPECT_NEAR(DeltaAngle(pitch, prisoner.Neck->LocalEulerAngles().x), 0, 1);
}

}  // namespace
}  // namespace zv
