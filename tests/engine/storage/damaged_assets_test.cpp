/*
 * Checks what happens when an asset can't be used. A player's damaged mesh, shader or special file
 * is replaced by the packaged one, with a notice to the player, while a good one is used silently.
 * A damaged packaged file has nothing behind it, so it ends the game with an error. The tests put
 * files into the data folder or a temporary packaged folder, load them through the engine, and
 * then read the log and the notices.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/core/notices.h"
#include "engine/navigation/navigation.h"
#include "engine/render/gl/program.h"
#include "engine/storage/assets.h"
#include "support/engine_test.h"

namespace zv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DamagedAssetsTest : public EngineTest {
protected:
    // Takes whatever notices are left, so that none shows up in a later test.
    ~DamagedAssetsTest() override { Notices::Take(); }

    int WarningsAbout(std::string_view path) const {
        return std::ranges::count_if(LogLines(), [&](const std::string& line) {
            return line.find(path) != line.npos && line.find("the game's own takes its place") != line.npos;
        });
    }
};

TEST_F(DamagedAssetsTest, APlayersDamagedFileGivesWayToTheGamesOwnWithOneLineAndANotice) {
    ASSERT_TRUE(Assets::Write("nav/school.nav", "not a mesh at all"));
    Navigation& navigation = Navigation::Of(GetScene());
    // The second load meets the same damaged file, but must add neither a warning nor a notice.
    for (int time = 0; time < 2; ++time) navigation.LoadAsset("nav/school.nav");
    EXPECT_TRUE(navigation.HasMesh());
    EXPECT_EQ(WarningsAbout("nav/school.nav"), 1);
    EXPECT_THAT(Notices::Take(), ElementsAre(HasSubstr("nav/school.nav")));
    RunFrames();
}

TEST_F(DamagedAssetsTest, APlayersShaderThatDoesNotCompileGivesWayToTheGamesOwn) {
    NeedGraphics();
    ASSERT_TRUE(Assets::Write("shaders/mesh.frag", "void main() { this is not a shader }"));
    EXPECT_NO_THROW(Program("mesh.vert", "mesh.frag", ""));
    EXPECT_THAT(Notices::Take(), ElementsAre(HasSubstr("shaders/mesh.frag")));

    // This shader compiles by itself, but reads an input the vertex shader doesn't supply, so the
    // failure comes only at linking. The notice therefore names both files.
    ASSERT_TRUE(Assets::Write("shaders/mesh.frag",
                              "in vec3 nowhere; out vec4 color; void main() { color = vec4(nowhere, 1); }"));
    EXPECT_NO_THROW(Program("mesh.vert", "mesh.frag", "")) << "each compiles, but the two do not fit";
    EXPECT_THAT(Notices::Take(), ElementsAre(HasSubstr("shaders/mesh.vert with shaders/mesh.frag")));
}

TEST_F(DamagedAssetsTest, AFifoOfThePlayersCountsAsMissing) {
    std::filesystem::create_directories(DataFolder() / "assets/sounds");
    // Opening a FIFO for reading normally blocks until someone writes to it, so a plain read here
    // could hang the game.
    ASSERT_EQ(mkfifo((DataFolder() / "assets/sounds/thud.wav").c_str(), 0600), 0);
    EXPECT_EQ(Assets::Read("sounds/thud.wav"), Assets::ReadOwn("sounds/thud.wav"));
    EXPECT_THAT(Notices::Take(), ElementsAre(HasSubstr("sounds/thud.wav")));
}

TEST_F(DamagedAssetsTest, AGoodFileOfThePlayersIsUsedInSilence) {
    ASSERT_TRUE(Assets::Write("sounds/thud.wav", "custom"));
    std::string used;
    EXPECT_TRUE(Assets::Use("sounds/thud.wav", [&](std::string_view bytes) { used = bytes; }));
    EXPECT_EQ(used, "custom");
    // A file found nowhere gives false without a notice.
    EXPECT_FALSE(Assets::Use("sounds/no such sound.wav", [](std::string_view) {}));
    EXPECT_TRUE(Notices::Waiting().empty());
}

TEST(DamagedOwnFileTest, EndsTheGameWithAMessage) {
    const TemporaryFolder data, packaged;
    WriteFile(packaged.Path() / "nav/school.nav", "damaged");
    Runtime runtime({data.Path(), packaged.Path(), 1, {{"Empty", [](Scene&) {}}}});
    runtime.LoadScene("Empty");
    EXPECT_THROW(Navigation::Of(runtime.GetScene()).LoadAsset("nav/school.nav"), Error);
    try {
        // The first error was caught above, but the damage is remembered, and the next frame
        // throws again with the message for the player.
        runtime.RunFrame();
        ADD_FAILURE() << "the game went on";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), HasSubstr("The game's own file nav/school.nav is damaged"));
    }
    ClearProblems();
}

}  // namespace
}  // namespace zv
