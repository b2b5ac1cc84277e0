#include <dlfcn.h>

#include <filesystem>

#include "crime/traps/pickpocket_minigame_script.h"
#include "engine/animation/animation.h"
#include "engine/animation/clip.h"
#include "engine/core/text.h"
#include "engine/render/environment.h"
#include "engine/scene/node.h"
#include "engine/storage/assets.h"
#include "engine/storage/prefs.h"
#include "engine/storage/storage.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_rig.h"
#include "school/student/student_basics.h"
#include "support/script_school_test.h"

namespace zv {
namespace {

class DumpWordsSchoolTest : public ScriptSchoolTest {
protected:
    void RunsThrough(const std::string& script, int frames = 2) {
        EXPECT_TRUE(Completed(RunScript(script, frames))) << script;
    }
    /// Runs it for three frames, checks that it waits on its first line, and then stops it.
    void Waits(const std::string& script) {
        qz_CutsceneModule& module = RunScript(script, 3);
        EXPECT_EQ(module.CurrentCommand, 0u) << script;
        module.Stop();
    }
    static std::vector<std::string> Lines(std::string_view path) {
        const auto text = Assets::Read(path);
        EXPECT_TRUE(text) << path;
        return Split(text.value_or(""), '\n');
    }
    /// The test plug-in, put in the player's plug-in folder under that name.
    static std::filesystem::path InstallPlugin(std::string_view name) {
        const std::filesystem::path folder = Storage::OverlayFolder() / "PoseMode" / "Plugins";
        std::filesystem::create_directories(folder);
        const std::filesystem::path file = folder / name;
        std::filesystem::copy_file(ZELVIRE_TEST_PLUGIN, file, std::filesystem::copy_options::overwrite_existing);
        return file;
    }
};

// Each listing in the real school: the objects of the scene, an object's subtree and its holders, her hairstyles
// (again at each run), and the pickpocketing game's clips padded to 400 lines, every line ended by CR LF.
TEST_F(DumpWordsSchoolTest, ListingsDescribeTheScene) {
    EnterSchoolWithEditor();
    Node& shrine = *GetScene().Find("AquariumMesh");
    Node& leaf = shrine.AddChild("Script leaf");
    leaf.AddChild("Hidden").SetActive(false);
    leaf.AddChild("Shown");

    RunsThrough("SaveObjs:Dumps/objects.txt");
    const std::string objects = Assets::Read("Dumps/objects.txt").value_or("");
    EXPECT_NE(objects.find("AquariumMesh (Node)\r\n"), std::string::npos);
    EXPECT_NE(objects.find("AquariumMesh (PrayScript)\r\n"), std::string::npos);
    EXPECT_NE(objects.find("PoseMod (qz_PoseMod)\r\n"), std::string::npos);

    RunsThrough("SaveChilds:Dumps/leaf.txt:Script leaf");
    EXPECT_EQ(Assets::Read("Dumps/leaf.txt"), "Script leaf\r\nShown\r\n");

    RunsThrough("SaveParents:Dumps/up.txt:Shown");
    std::vector<std::string> up = Lines("Dumps/up.txt");
    ASSERT_GE(up.size(), 4u);
    EXPECT_EQ(up[0], "Shown\r");
    EXPECT_EQ(up[1], "Script leaf\r");
    EXPECT_EQ(up[2], "AquariumMesh\r");
    EXPECT_EQ(up.back(), "");

    std::vector<std::string> hairs;
    for (const Ref<Node>& style : Facet<ZelvireRig>(Zelvire()).Hairstyles) {
        if (style) hairs.push_back(style->Name() + "\r");
    }
    ASSERT_GT(hairs.size(), 1u);
    RunsThrough("ListHairs\nListHairs", 3);
    std::vector<std::string> twice = hairs;
    twice.insert(twice.end(), hairs.begin(), hairs.end());
    twice.push_back("");
    EXPECT_EQ(Lines("hairs.txt"), twice);

    // The school's pickpocketing game has no clips of its own; one with three lists them and pads to 400.
    Waits("ListNurseAnimations:Dumps/clips.txt");
    EXPECT_FALSE(Assets::Exists("Dumps/clips.txt"));
    auto& clips = The<PickpocketMinigameScript>().GetNode().Add<Animation>();
    static const Clip kStill;
    for (const char* name : {"reach", "grab", "slip"}) clips.AddClip(kStill, name);
    RunsThrough("ListNurseAnimations:Dumps/clips.txt");
    const std::vector<std::string> lines = Lines("Dumps/clips.txt");
    ASSERT_EQ(lines.size(), 401u);
    EXPECT_EQ(lines[0], "reach\r");
    EXPECT_EQ(lines[2], "slip\r");
    EXPECT_EQ(lines[3], "\r");
    EXPECT_EQ(lines[399], "\r");
}

// A listing never touches the game's own files and pictures, nor a file outside the folder; a missing object is
// found missing before its file is touched.
TEST_F(DumpWordsSchoolTest, ListingsLeaveGameFilesAlone) {
    EnterSchoolWithEditor();
    ASSERT_TRUE(Assets::IsGames("json/students.json"));
    const std::string table = Assets::Read("json/students.json").value();
    ASSERT_TRUE(Assets::Write("Portraits/Student_3.png", "picture"));
    ASSERT_TRUE(Assets::Write("Dumps/kept.txt", "kept"));
    for (const char* script :
         {"SaveObjs:json/students.json", "SaveObjs:Portraits/Student_3.png",
          "SaveChilds:json/students.json:AquariumMesh", "SaveObjs:../outside.txt", "SaveObjs:/tmp/outside.txt",
          "SaveChilds:Dumps/kept.txt:NoSuchObject", "SaveParents:Dumps/kept.txt:NoSuchObject"}) {
        Waits(script);
    }
    EXPECT_EQ(Assets::Read("json/students.json"), table);
    EXPECT_FALSE(Assets::IsPlayers("json/students.json"));
    EXPECT_EQ(Assets::Read("Portraits/Student_3.png"), "picture");
    EXPECT_EQ(Assets::Read("Dumps/kept.txt"), "kept");
}

// A plug-in is a shared library directly in the plug-in folder, entered through its one C function with the whole
// line; any other name, an unknown operation or one that fails makes the line wait and call again next frame.
TEST_F(DumpWordsSchoolTest, PluginsAreCalledWithTheWholeLine) {
    EnterSchoolWithEditor();
    const std::filesystem::path file = InstallPlugin("test_plugin.so");
    RunsThrough("InvokeMethodEx:test_plugin.so:TestPlugin:Record:more:fields");
    void* plugin = dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_TRUE(plugin);
    const auto last_line = reinterpret_cast<const char* (*)()>(dlsym(plugin, "zelvire_test_plugin_last_line"));
    const auto calls = reinterpret_cast<int (*)()>(dlsym(plugin, "zelvire_test_plugin_calls"));
    EXPECT_STREQ(last_line(), "InvokeMethodEx:test_plugin.so:TestPlugin:Record:more:fields");
    const int before = calls();
    Waits("InvokeMethodEx:test_plugin.so:TestPlugin:Fail");
    EXPECT_EQ(calls(), before + 3);

    std::filesystem::create_directories(file.parent_path() / "deeper");
    std::filesystem::copy_file(file, file.parent_path() / "deeper" / "test_plugin.so");
    std::filesystem::copy_file(file, file.parent_path() / "test_plugin.txt");
    std::filesystem::create_symlink(ZELVIRE_TEST_PLUGIN, file.parent_path() / "linked.so");
    for (const char* name : {"deeper/test_plugin.so", "../Plugins/test_plugin.so", "test_plugin.txt", "linked.so",
                             "missing.so", ZELVIRE_TEST_PLUGIN}) {
        Waits(fmt::format("InvokeMethodEx:{}:TestPlugin:Record", name));
    }
    EXPECT_EQ(calls(), before + 3);
}

// The second form reaches only what the game offers scripts.
TEST_F(DumpWordsSchoolTest, GameOperationsAreOnlyThoseOffered) {
    EnterSchoolWithEditor();
    Prefs::SetFloat("SchoolAtmosphere", 0.25f);
    RunsThrough("InvokeMethodEx2:StudentManagerScript:SetAtmosphere");
    EXPECT_FLOAT_EQ(Environment::Of(GetScene()).FogDensity, 0.075f);
    RunsThrough("InvokeMethodEx2:qz_PoseMod:SaveScene");
    EXPECT_TRUE(Assets::Exists("PoseMode/save_0.txt"));
    Waits("InvokeMethodEx2:StudentManagerScript:Update");
    Waits("InvokeMethodEx2:Scenes:Quit");
    EXPECT_FALSE(GetRuntime().QuitRequested());
}

}  // namespace
}  // namespace zv
