/*
 * Runs cutscene script lines in a loaded school and compares the labels, screen, pictures and
 * materials with what the lines should leave there. The first test sends a table of batches
 * through one and the same school, so a row starts from what the earlier rows left and the order
 * of the table matters. The second test runs lines that can't finish, and checks that the script
 * stays on them, that nothing is added, and that a line goes on once its cause is gone. Both lean
 * on a fixture that fixes the screen size and writes the small pictures that the lines open.
 */
#include <functional>

#include "crime/shrine/pray_script.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/image.h"
#include "engine/render/image_effects.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/behaviour.h"
#include "engine/storage/assets.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "modding/components/gui_image.h"
#include "modding/components/loop_animation.h"
#include "player/demons/demon_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_egg_looks.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/student/student_body.h"
#include "support/script_school_test.h"

namespace zv {
namespace {

// Side of the square base picture for the merge; the merged picture must come out with the same
// width.
constexpr int kMergeSide = 1024;
// kClear has alpha 0 but a colour of its own, so a merge that copied pixels without looking at
// alpha would leave 9, 9, 9 where the test expects green.
const Pixel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255}, kClear{9, 9, 9, 0};

class ScreenWordsSchoolTest : public ScriptSchoolTest {
protected:
    // The base set-up goes first, then the size that the image row counts with: half of 1920 is
    // 960. Red is 4 pixels wide and blue 2, so the rows can tell by width alone which file a
    // picture came from.
    void SetUp() override {
        ScriptSchoolTest::SetUp();
        Screen::SetSize({1920, 1080});
        WritePicture("Pictures/red.png", Image(4, 4, kRed));
        WritePicture("Pictures/blue.png", Image(2, 2, kBlue));
    }
    // The screen size is set through a static call and isn't tied to this fixture, so it is
    // changed back here before the next test can meet it.
    void TearDown() override {
        Screen::SetSize({1280, 720});
        ScriptSchoolTest::TearDown();
    }
    // ASSERT_TRUE needs a function that returns void, and on failure it leaves only this helper;
    // the calling test is marked as failed but runs on.
    static void WritePicture(std::string_view path, const Image& picture) {
        ASSERT_TRUE(Assets::Write(path, picture.EncodePng()));
    }
    // Puts OneFrame:true ahead of the lines and expects the script to have completed by the time
    // RunScript returns. The check is an EXPECT because the function has to return a module; on
    // failure the message shows the batch and the command index it stopped at.
    qz_CutsceneModule& RunBatch(const std::string& lines) {
        qz_CutsceneModule& module = RunScript("OneFrame:true\n" + lines);
        EXPECT_TRUE(Completed(module)) << lines << "\nstopped at line " << module.CurrentCommand;
        return module;
    }
    // Collects the pictures on the protagonist's node that carry this id, in the order GetAll
    // gives them. The result is empty when none match, so callers check the size first or use
    // at(0), which throws instead of reading past the end.
    std::vector<qz_GuiImage*> Pictures(std::string_view id) {
        std::vector<qz_GuiImage*> found;
        for (qz_GuiImage* picture : Facet<Behaviour>(Zelvire()).GetNode().GetAll<qz_GuiImage>()) {
            if (picture->ID == id) found.push_back(picture);
        }
        return found;
    }
    Node& Named(std::string_view name) { return *GetScene().Find(name); }
    // The scripts' vignette is the third one on the main camera, index 2. With fewer than three,
    // at(2) throws, which is why the last part of the second test reads its lone vignette
    // directly.
    Vignette& ScriptsVignette() { return *Camera::Main(GetScene())->GetNode().GetAll<Vignette>().at(2); }
    ZelvireScreen& Screens() { return Facet<ZelvireScreen>(Zelvire()); }
    Material& BodyMaterial() { return Facet<StudentBody>(Student(17)).MyRenderer->GetMaterial(); }
};

// One batch and the check that follows it. Holds gets the module that ran the batch, because some
// results, such as tex and ImageRect, live on the module and not in the school.
struct Row {
    std::string Lines;
    std::function<void(qz_CutsceneModule&)> Holds;
};

// Every word of the family in the real school: its labels, her screen, her pictures and the models' materials.
TEST_F(ScreenWordsSchoolTest, EveryWordActsOnTheSchool) {
    EnterSchoolWithEditor();
    Label& first = *Editor().Subtitle;
    Label& second = *Editor().Subtitle2;
    Node& ball = Named("Crystal Ball");
    // Numbers 0 and 1 are taken before the first shot, so the ScreenShot row must start at 2.
    ASSERT_TRUE(Assets::Write("Photographs/PoseMode_0.png", "taken"));
    ASSERT_TRUE(Assets::Write("Photographs/PoseMode_1.png", "taken"));
    WritePicture("Pictures/base.png", Image(kMergeSide, kMergeSide, kGreen));
    // Two pixels, one opaque red and one see-through, are enough to show both outcomes of the
    // merge in a single picture.
    Image top(2, 1, kClear);
    top.At(0, 0) = kRed;
    WritePicture("Pictures/top.png", top);
    // Carries a texture from one row to a later one. The checks capture it by reference, so what
    // one row stores here can be compared with the picture of a newer module.
    TexturePtr tex;

    const std::vector<Row> rows = {
        {"SubtitleText:Meet me at the fountain\nSubtitle2Text:after class\n",
         [&](auto&) {
             EXPECT_EQ(first.Text, "Meet me at the fountain");
             EXPECT_EQ(second.Text, "after class");
         }},
        // The school's subtitle stack sets the height of a line that shows, so the places are checked on empty ones.
        {"SubtitleClean\nSubtitle2Clean\nSubtitleColor:1:0.5:0:0.75\nSubtitle2Color:0:0:1:1\nSubtitleSize:2:2:"
         "1\nSubtitle2Size:3:3:1\n"
         "SubtitlePosition:0:0.1:1\nSubtitle2Position:0:-0.4:1\n",
         [&](auto&) {
             EXPECT_EQ(first.Text, "");
             EXPECT_EQ(second.Text, "");
             EXPECT_EQ(first.Tint, Color(1, 0.5f, 0, 0.75f));
             EXPECT_EQ(second.Tint, Color(0, 0, 1, 1));
             EXPECT_EQ(first.GetNode().LocalScale(), Vec3(2, 2, 1));
             EXPECT_EQ(second.GetNode().LocalScale(), Vec3(3, 3, 1));
             EXPECT_EQ(first.GetNode().LocalPosition(), Vec3(0, 0.1f, 1));
             EXPECT_EQ(second.GetNode().LocalPosition(), Vec3(0, -0.4f, 1));
         }},
        {"DisplayImage:Pictures/red.png:10:20:30:40:card\nDisplayImage:Pictures/red.png:50:60:70:80:card\n",
         [&](auto&) {
             // The second line adds a component even though the id is in use, and the rectangles
             // show that the first card was not overwritten.
             const auto cards = Pictures("card");
             ASSERT_EQ(cards.size(), 2u) << "two pictures under one id";
             EXPECT_EQ(cards[0]->ImageRect, glm::vec4(10, 20, 30, 40));
             EXPECT_EQ(cards[1]->ImageRect, glm::vec4(50, 60, 70, 80));
             for (qz_GuiImage* card : cards) EXPECT_TRUE(card->Show && card->Image && card->Image->Width() == 4);
         }},
        {"DisplayImageFromSize:Pictures/red.png:corner\nSetImageSize:5:6:0.5:0.5\nDisplayImageFromSize:Pictures/"
         "red.png:big\n",
         [&](auto& module) {
             // The two factors are both multiplied by the width: 0.5 * 1920 = 960 for each side.
             // Taking the height for the second would give 540.
             EXPECT_EQ(module.ImageRect, glm::vec4(5, 6, 960, 960)) << "both sides by the screen's width";
             // This picture was made by the line before SetImageSize, when the module's rectangle
             // was still all zero, and the later size doesn't reach back to it.
             EXPECT_EQ(Pictures("corner").at(0)->ImageRect, glm::vec4(0)) << "before any size";
             EXPECT_EQ(Pictures("big").at(0)->ImageRect, glm::vec4(5, 6, 960, 960));
         }},
        {"DisplayImage.Change:card:Pictures/blue.png\n",
         [&](auto&) {
             for (qz_GuiImage* card : Pictures("card")) EXPECT_EQ(card->Image->Width(), 2);
             EXPECT_EQ(Pictures("big").at(0)->Image->Width(), 4) << "another id";
         }},
        {"RemoveDisplayedImage:card\nRemoveDisplayedImage:nobody\nDisplayImage.Change:card:Pictures/red.png\n",
         [&](auto&) {
             // Removing empties and disables the components but they can still be found by id. The
             // Change line that follows names that id and must not bring the picture back, while
             // the unknown id "nobody" must not hold up the batch.
             const auto cards = Pictures("card");
             ASSERT_EQ(cards.size(), 2u) << "the components stay";
             for (qz_GuiImage* card : cards) EXPECT_TRUE(!card->Image && !card->Show && !card->IsEnabled());
         }},
        {"ScreenShot\nScreenShot\n",
         [&](auto&) {
             // With 0 and 1 on disk the first shot takes 2. The second must also count a capture
             // that is still pending, or both would go to the same file.
             EXPECT_TRUE(Screen::IsCapturing("Photographs/PoseMode_2.png"));
             EXPECT_TRUE(Screen::IsCapturing("Photographs/PoseMode_3.png")) << "a second shot in the same frame";
         }},
        {"HUD:false\n",
         [&](auto&) {
             EXPECT_FALSE(Screens().HeartCamera->IsEnabled());
             EXPECT_FALSE(The<DemonPortalScript>().HUD->IsActiveSelf());
         }},
        {"HUD:true\n",
         [&](auto&) {
             EXPECT_TRUE(Screens().HeartCamera->IsEnabled());
             EXPECT_TRUE(The<DemonPortalScript>().HUD->IsActiveSelf());
         }},
        {"HUD2:false\n",
         [&](auto&) {
             // HUD2 reaches the panel's own node, where HUD went to the demon portal's HUD; the
             // heart camera goes off with either.
             EXPECT_FALSE(Screens().HeartCamera->IsEnabled());
             EXPECT_FALSE(Screens().HUD->GetNode().IsActiveSelf());
         }},
        {"HUD2:true\nHUD3:false\n",
         [&](auto&) {
             // HUD2:true has to come first in this batch, since the row before left the node
             // inactive. HUD3 then hides the panel by alpha alone.
             EXPECT_TRUE(Screens().HUD->GetNode().IsActiveSelf()) << "HUD3 keeps it on";
             EXPECT_EQ(Screens().HUD->Tint.a, 0);
             EXPECT_FALSE(Screens().HeartCamera->IsEnabled());
         }},
        {"HUD3:true\n",
         [&](auto&) {
             EXPECT_EQ(Screens().HUD->Tint.a, 1);
             EXPECT_TRUE(Screens().HeartCamera->IsEnabled());
         }},
        {"Grayscale.desaturation:0.8\nGrayscale.sensitivity:3\nGrayscale.tolerance:0.2\nGrayscale.filterColor:0:1:0:"
         "0.5\n",
         [&](auto&) {
             const SelectiveGrayscale& grey = *Screens().SelectGrayscale;
             EXPECT_EQ(grey.Desaturation, 0.8f);
             EXPECT_EQ(grey.Sensitivity, 3);
             EXPECT_EQ(grey.Tolerance, 0.2f);
             EXPECT_EQ(grey.FilterColor, Color(0, 1, 0, 0.5f));
         }},
        {"Camera.intensity:1.5\nCamera.chromaticAberration:2\nCamera.blur:0.5\nCamera.blurSpread:0.25\n",
         [&](auto&) {
             const Vignette& vignette = ScriptsVignette();
             EXPECT_EQ(vignette.Intensity, 1.5f);
             EXPECT_EQ(vignette.ChromaticAberration, 2);
             EXPECT_EQ(vignette.Blur, 0.5f);
             EXPECT_EQ(vignette.BlurSpread, 0.25f);
         }},
        {"FadeScreen:true\n",
         [&](auto&) {
             const Vignette& vignette = ScriptsVignette();
             // Fixed values that the word itself brings, as the line passes only true. They
             // replace the four numbers set by the Camera row above.
             EXPECT_EQ(vignette.Blur, 6);
             EXPECT_EQ(vignette.ChromaticAberration, 29.5f);
             EXPECT_EQ(vignette.Intensity, 5);
             EXPECT_EQ(vignette.BlurSpread, 1.3f);
         }},
        {"FadeScreen:false\n",
         [&](auto&) {
             const Vignette& vignette = ScriptsVignette();
             // One sum covers the four values; had the fade been left in place it would be 6 +
             // 29.5 + 5 + 1.3 = 41.8.
             EXPECT_EQ(vignette.Blur + vignette.ChromaticAberration + vignette.Intensity + vignette.BlurSpread, 0);
             EXPECT_EQ(Environment::Of(GetScene()).Skybox.Zenith,
                       Facet<ZelvireEggLooks>(Zelvire()).SlenderSkybox.Zenith);
         }},
        {"OpenTexture:Pictures/base.png\nOpenTexture2:Pictures/top.png\nMergeTex\n",
         [&](auto& module) {
             // The merge puts its result in tex, so the opened base picture is no longer what that
             // slot holds.
             ASSERT_TRUE(module.tex);
             const Image& merged = module.tex->Read();
             ASSERT_EQ(merged.Width(), kMergeSide);
             EXPECT_EQ(merged.At(0, 0), kRed) << "laid over";
             EXPECT_EQ(merged.At(1, 0), kGreen) << "see-through keeps the background";
             // The second slot still has the 2-pixel picture, so the merge reads it without
             // replacing it.
             EXPECT_EQ(module.tex2->Width(), 2);
         }},
        {"OpenTexture:Pictures/red.png\nRenameRefChild:Student_17 (Vovov Nelira):Body:Vovov Body\n"
         "Texture:0:Vovov Body\nTexture2:0:Crystal Ball\n",
         [&](auto& module) {
             // Kept for the next row, which runs in a new module. The rename in this batch matters
             // later as well: the following rows, and the holder at the end, find the model under
             // the name "Vovov Body".
             tex = module.tex;
             EXPECT_EQ(BodyMaterial().MainTexture, tex);
             EXPECT_EQ(ball.Get<MeshRenderer>()->GetMaterial().MainTexture, tex);
         }},
        {"NullTexture:0:Student_17 (Vovov Nelira)\nTexture3:0:Crystal Ball\n",
         [&](auto& module) {
             // Cleared through the student's own node name here, whereas the later rows clear and
             // set the same material through the renamed child.
             EXPECT_EQ(BodyMaterial().MainTexture, nullptr);
             EXPECT_EQ(ball.Get<MeshRenderer>()->GetMaterial().MainTexture, module.tex);
             EXPECT_NE(module.tex, tex) << "a new script's own picture";
         }},
        {"OpenTexture:Pictures/blue.png\nDeliZelHairTex2:Vovov Body\nDeliZelHairTex:Crystal Ball\n",
         [&](auto& module) {
             EXPECT_EQ(BodyMaterial().MainTexture, module.tex);
             EXPECT_EQ(ball.Get<MeshRenderer>()->GetMaterial().MainTexture, module.tex);
             tex = module.tex;
         }},
        {"NullTexture2:0:Vovov Body\nOpenTexture:Pictures/red.png\nSubTextures2:0:Crystal Ball\nSubTextures:0:"
         "Nobody At All\n",
         [&](auto& module) {
             // Stays null because the last line of the batch names nobody. That line still lets
             // the batch complete, unlike the lines in the next test that wait.
             EXPECT_EQ(BodyMaterial().MainTexture, nullptr);
             EXPECT_EQ(ball.Get<MeshRenderer>()->GetMaterial().MainTexture, module.tex);
         }},
        {"OpenTexture:Pictures/blue.png\nSubTextures:0:Vovov Body\n",
         [&](auto& module) { EXPECT_EQ(BodyMaterial().MainTexture, module.tex); }},
    };
    // Run strictly in table order, with the script text in the trace so that a failed check can be
    // matched to its row.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Lines);
        row.Holds(RunBatch(row.Lines));
    }

    // With only the second shot left in the folder, the first number is free again.
    ASSERT_TRUE(Assets::Delete("Photographs/PoseMode_0.png"));
    // Shot 0 was deleted and 1 is still there, so the search must take the first gap and not the
    // number after the highest one.
    RunBatch("ScreenShot\n");
    EXPECT_TRUE(Screen::IsCapturing("Photographs/PoseMode_0.png"));

    // The holder reloads its own picture in place and lends it to the model.
    auto& holder = Named("Vovov Body").Add<qz_TextureModule>();
    // The new component gets a frame to run before its Tex0 is read.
    RunFrames(1);
    // Holding the pointer separates a reload from a replacement: Tex0 must still be this very
    // object, while its width becomes 4, that of red.png.
    const TexturePtr held = holder.Tex0;
    ASSERT_TRUE(held);
    RunBatch("RefTexture:0:Vovov Body:Pictures/red.png\n");
    EXPECT_EQ(holder.Tex0, held);
    EXPECT_EQ(held->Width(), 4);
    EXPECT_EQ(BodyMaterial().MainTexture, held);
    EXPECT_EQ(Editor().EditObjectRef[0].Get(), &Named("Vovov Body"));
}

// A file that can't be read, or that lies outside the asset folder, makes the line wait and adds nothing; so does a
// camera without the scripts' vignette, a protagonist that no shrine holds, and a merge without two fitting pictures.
TEST_F(ScreenWordsSchoolTest, ALineThatCannotBeDoneWaitsAndAddsNothing) {
    EnterSchoolWithEditor();
    // In the entries with several lines only the last is meant to block. The pair of MergeTex
    // entries after the bare one covers a missing second picture and two 4 by 4 pictures, which
    // are too small to merge.
    const std::vector<std::string> waiting = {
        "DisplayImage:Pictures/none.png:0:0:10:10:lost",
        "DisplayImage:../red.png:0:0:10:10:lost",
        "DisplayImageFromSize:/etc/red.png:lost",
        "DisplayImage.Change:lost:Pictures/none.png",
        "OpenTexture:Pictures/none.png",
        "OpenTexture2:../Pictures/red.png",
        "MergeTex",
        "OpenTexture:Pictures/red.png\nMergeTex",
        "OpenTexture:Pictures/red.png\nOpenTexture2:Pictures/red.png\nMergeTex",
        "RefTexture:0:Crystal Ball:Pictures/red.png",
        "Texture:0:Crystal Ball",
        "Texture2:3:Crystal Ball",
    };
    for (const std::string& lines : waiting) {
        SCOPED_TRACE(lines);
        // The closing SubtitleText line is a marker: if the blocked line were skipped, "ran on"
        // would show up on the label within the three frames.
        auto& module = RunScript("OneFrame:true\n" + lines + "\nSubtitleText:ran on\n", 3);
        EXPECT_FALSE(Completed(module));
        EXPECT_NE(Editor().Subtitle->Text, "ran on");
        // A waiting line is tried again every frame, so the module is stopped before the next
        // entry starts.
        module.Stop();
    }
    EXPECT_TRUE(Facet<Behaviour>(Zelvire()).GetNode().GetAll<qz_GuiImage>().empty());

    // Tried again every frame, the line goes on once the player's file is there.
    auto& late = RunScript("DisplayImage:Pictures/late.png:0:0:10:10:late\n", 3);
    // Checked before the file exists, otherwise completing later would prove nothing about the
    // retry.
    EXPECT_FALSE(Completed(late));
    WritePicture("Pictures/late.png", Image(2, 2, kBlue));
    RunFrames(1);
    EXPECT_TRUE(Completed(late));
    // The line was tried over several frames, so a component added before the file was read would
    // have piled up here.
    EXPECT_EQ(Facet<Behaviour>(Zelvire()).GetNode().GetAll<qz_GuiImage>().size(), 1u)
        << "one picture for all the tries";

    // With no shrine bound, her route is closed; the dark screen needs no protagonist.
    const Ref<PrayScript> shrine = Editor().Turtle;
    for (std::string_view line :
         {"HUD:false", "HUD2:false", "HUD3:false", "Grayscale.tolerance:1", "FadeScreen:false"}) {
        SCOPED_TRACE(line);
        auto& module = RunScript(line, 0);
        // The script was started with 0 frames, so the shrine is unbound before the line has its
        // first try.
        Editor().Turtle = nullptr;
        RunFrames(2);
        EXPECT_FALSE(Completed(module));
        // Each of the three HUD words would have switched this camera off if it had got through.
        EXPECT_TRUE(Screens().HeartCamera->IsEnabled());
        module.Stop();
        // Bound again before the next round, because the shrine is shared by the whole test.
        Editor().Turtle = shrine;
    }
    auto& fade = RunScript("FadeScreen:true", 0);
    Editor().Turtle = nullptr;
    RunFrames(2);
    EXPECT_TRUE(Completed(fade));
    Editor().Turtle = shrine;

    // A main camera with fewer than three vignettes.
    Camera::Main(GetScene())->SetEnabled(false);
    // The usual main camera has just been disabled, so this one, with the tag and a single
    // vignette, is the camera the lines find.
    Node& other = GetScene().NewNode("Other Camera").SetTag("MainCamera");
    other.Add<Camera>();
    other.Add<Vignette>();
    RunFrames(1);
    for (std::string_view line : {"Camera.intensity:1", "Camera.blur:1", "FadeScreen:true"}) {
        SCOPED_TRACE(line);
        auto& module = RunScript(line, 2);
        EXPECT_FALSE(Completed(module));
        // The one vignette that exists must not be used in place of the missing third;
        // FadeScreen:true would have left 5 here.
        EXPECT_EQ(other.Get<Vignette>()->Intensity, 0);
        module.Stop();
    }
}

}  // namespace
}  // namespace zv
