#include <functional>

#include "crime/disposal/rooftop_script.h"
#include "crime/shrine/pray_script.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/render/environment.h"
#include "engine/render/image_effects.h"
#include "engine/runtime.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/storage/assets.h"
#include "engine/storage/prefs.h"
#include "engine/ui/sprite.h"
#include "home/phone/debug_menu_script.h"
#include "home/phone/pause_screen_script.h"
#include "modding/components/happy_script.h"
#include "modding/components/script_triggers.h"
#include "modding/editor/finale.h"
#include "modding/editor/old_edit_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_screen.h"
#include "player/zelvire/zelvire_state.h"
#include "school/audio/jukebox_script.h"
#include "school/doors/door_script.h"
#include "school/staff/delinquent_manager_script.h"
#include "school/student/student_basics.h"
#include "school/time/clock_script.h"
#include "support/script_school_test.h"

namespace zv {
namespace {

class GameWordsSchoolTest : public ScriptSchoolTest {
protected:
    /// Runs the script for as many frames as it has lines, and one more, and checks that it completed.
    void RunsThrough(const std::string& script) {
        const int lines = static_cast<int>(std::count(script.begin(), script.end(), '\n')) + 1;
        const qz_CutsceneModule& module = RunScript(script, lines + 1);
        EXPECT_TRUE(Completed(module)) << script;
    }
    /// Runs it for a few frames and checks that it waits on its first line.
    /// Runs it for a few frames, checks that it waits on its first line, and then stops it.
    void Waits(const std::string& script) {
        qz_CutsceneModule& module = RunScript(script, 4);
        EXPECT_EQ(module.CurrentCommand, 0u) << script;
        EXPECT_TRUE(module.CutsceneStarted) << script;
        module.Stop();
    }
    float Her(float (ZelvireMethods::*read)() const) { return (Facet<ZelvireMethods>(Zelvire()).*read)(); }
    DoorScript& SomeDoor() { return The<DoorScript>(); }
};

struct Row {
    std::string Script;
    std::function<void()> Holds;
};

// Every word that stays in the school, run there through the bound protagonist, each row with what it must leave.
TEST_F(GameWordsSchoolTest, EveryWordActsOnTheSchool) {
    EnterSchoolWithEditor();
    ASSERT_TRUE(Assets::Write("PoseMode/Cutscenes/other.txt", "Wait:100\n"));
    qz_PoseMod& editor = Editor();
    Node& her = Facet<Behaviour>(Zelvire()).GetNode();
    JukeboxScript& jukebox = The<JukeboxScript>();
    const float old_volume = jukebox.Volume;
    DoorScript& door = SomeDoor();
    const Vec3 at = door.GetNode().Position();
    const std::string door_at = fmt::format("{:.3f}:{:.3f}:{:.3f}", at.x, at.y, at.z);
    Node& placed = GetScene().NewNode("Placed by a script", {4, 0, 4});
    placed.AddChild("Part of it", {0, 1, 0});
    placed.Add<qz_OldEditScript>();
    const Vec3 placed_at = placed.Position();
    const auto count = [](const Node& node) {
        return std::ranges::count_if(node.GetAll<qz_CutsceneModule>(),
                                     [](const qz_CutsceneModule* m) { return m->FileLines.front() == "Wait:100"; });
    };
    const auto her_scripts = count(her), editor_scripts = count(editor.GetNode());

    const std::vector<Row> rows = {
        {"PrefInt:Count:7\nIntRange:3:4\nPrefInt:Drawn:?",
         [] {
             EXPECT_EQ(Prefs::GetInt("Count"), 7);
             EXPECT_EQ(Prefs::GetInt("Drawn"), 3);
         }},
        {"PrefFloat:Share:2.5\nPrefString:Name:Ink",
         [] {
             EXPECT_EQ(Prefs::GetFloat("Share"), 2.5f);
             EXPECT_EQ(Prefs::GetString("Name"), "Ink");
         }},
        {"TimePaused:true\nSetTime:480\nTimeText:Lunch?",
         [&] {
             EXPECT_TRUE(Clock().StopTime);
             EXPECT_EQ(Clock().PresentTime, 480);
             EXPECT_EQ(Clock().TimeText, "Lunch?");
         }},
        {"Atmosphere:0.5",
         [&] {
             EXPECT_EQ(Prefs::GetFloat("SchoolAtmosphere"), 0.5f);
             EXPECT_FLOAT_EQ(Environment::Of(GetScene()).FogDensity, 0.05f);
             EXPECT_FLOAT_EQ(Facet<ZelvireScreen>(Zelvire()).SelectGrayscale->Desaturation, 0.5f);
         }},
        {"DecAtmosphere:0.2", [] { EXPECT_FLOAT_EQ(Prefs::GetFloat("SchoolAtmosphere"), 0.3f); }},
        {"Sanity:40\nDecSanity:15\nSanityBasedKills:false",
         [&] {
             EXPECT_EQ(Her(&ZelvireMethods::Sanity), 25);
             EXPECT_FALSE(Facet<ZelvireState>(Zelvire()).SanityBased);
         }},
        {"TimeScale:2\nDecTimeScale:1.5",
         [] {
             EXPECT_EQ(Time::Scale(), 0.5f);
             Time::SetScale(1);
         }},
        {"MusicVolume:0.25",
         [&] {
             EXPECT_EQ(jukebox.LastVolume, old_volume);
             EXPECT_EQ(jukebox.FadeSpeed, 10);
             EXPECT_EQ(jukebox.Volume, 0.25f);
         }},
        {"EnablePoseModMenu:false\nerr:not shown",
         [&] {
             EXPECT_FALSE(editor.PoseMenuEnabled);
             EXPECT_EQ(editor.erroemsg, "not shown");
         }},
        {"SaveScene:table",
         [&] {
             const auto text = Assets::Read("PoseMode/save_table.txt");
             ASSERT_TRUE(text);
             EXPECT_TRUE(text->starts_with("1\r\n" + placed.Name() + "/")) << *text;
             placed.SetPosition(placed_at + Vec3(0, 5, 0));
         }},
        {"LoadScene:save_table", [&] { EXPECT_LT(Distance(placed.Position(), placed_at), 0.01f); }},
        {"StartCutscene:other\nStartCutscene:other:false\nStartCutscene:other:true",
         [&] {
             EXPECT_EQ(count(her), her_scripts + 2);
             EXPECT_EQ(count(editor.GetNode()), editor_scripts + 1);
         }},
        {"Key:G:other:true\nAtTimeStartEvent:23.5:other",
         [&] {
             const Ref<qz_Key> key = her.Get<qz_Key>();
             ASSERT_TRUE(key);
             EXPECT_EQ(key->Key, "g");
             EXPECT_EQ(key->Cutscene, "other");
             EXPECT_TRUE(key->Once);
             const Ref<qz_CustomEvent> event = her.Get<qz_CustomEvent>();
             ASSERT_TRUE(event);
             EXPECT_EQ(event->TimeToEvent, 23.5f);
             EXPECT_EQ(event->Cutscene, "other");
             EXPECT_TRUE(event->IsEnabled());
         }},
        {"RemoveDebugMenu\nRemoveEastereggMenu",
         [&] {
             EXPECT_FALSE(GetScene().FindFirst<DebugMenuScript>(Search::All));
             EXPECT_FALSE(Facet<ZelvireScreen>(Zelvire()).EasterEggMenu);
         }},
        {"PhoneIconEnabled:2",
         [&] {
             const Sprite& icon = *Facet<ZelvireScreen>(Zelvire()).PauseScreen->PhoneIcons[2];
             EXPECT_EQ(icon.Tint.a, 0.5f);
         }},
        {"Fence",
         [&] {
             EXPECT_TRUE(The<RooftopScript>().Fence->IsActiveSelf());
             EXPECT_TRUE(The<RooftopScript>().Railing->IsActiveSelf());
         }},
        {"Fence.Set:false",
         [&] {
             EXPECT_FALSE(The<RooftopScript>().Fence->IsActiveSelf());
             EXPECT_FALSE(The<RooftopScript>().Railing->IsActiveSelf());
         }},
        {"OpenDoorAt:" + door_at, [&] { EXPECT_TRUE(door.Open); }},
        {"LockDoorAt:" + door_at,
         [&] {
             EXPECT_FALSE(door.Open);
             EXPECT_FALSE(door.Prompt->IsEnabled());
         }},
        {"PrefDeleteAll\nif:ppInt:Count:0\nPrefInt:NotSkipped:1",
         [] {
             EXPECT_FALSE(Prefs::HasKey("Share"));
             EXPECT_FALSE(Prefs::HasKey("NotSkipped"));
         }},
    };
    for (const Row& row : rows) {
        RunsThrough(row.Script);
        row.Holds();
    }
    // The delinquents are taken from their manager, and far below the school.
    const Ref<Node> delinquents = The<DelinquentManagerScript>().Delinquents;
    RunsThrough("PrepDels");
    EXPECT_FALSE(GetScene().FindFirst<DelinquentManagerScript>(Search::All));
    EXPECT_TRUE(delinquents->IsActiveSelf());
    EXPECT_LT(Distance(delinquents->Position(), Vec3(0, -50, 0)), 0.001f);
}

// A door matches only to three decimals; a fourth that is not 0 never does.
TEST_F(GameWordsSchoolTest, DoorsMatchToThreeDecimals) {
    EnterSchoolWithEditor();
    DoorScript& door = SomeDoor();
    const Vec3 at = door.GetNode().Position();
    RunsThrough(fmt::format("OpenDoorAt:{:.3f}1:{:.3f}:{:.3f}", at.x, at.y, at.z));
    EXPECT_FALSE(door.Open);
}

// A line that can't complete stores nothing, so its retries every frame change nothing either.
TEST_F(GameWordsSchoolTest, FailingLinesWaitAndStoreNothing) {
    EnterSchoolWithEditor();
    Prefs::SetFloat("SchoolAtmosphere", 0.8f);
    const size_t scripts = Facet<Behaviour>(Zelvire()).GetNode().GetAll<qz_CutsceneModule>().size();
    Waits("StartCutscene:missing");
    Waits("StartCutscene:../outside");
    Waits("PhoneIconEnabled:99");
    Waits("LoadLevel:NoSuchScene");
    Waits("SaveScene:../../escape");
    Waits("Key:g:other:maybe");
    Waits("AtTimeStartEvent:late:other");
    EXPECT_EQ(Facet<Behaviour>(Zelvire()).GetNode().GetAll<qz_CutsceneModule>().size(), scripts + 7);
    EXPECT_FALSE(Facet<Behaviour>(Zelvire()).GetNode().Get<qz_Key>());
    EXPECT_FALSE(Facet<Behaviour>(Zelvire()).GetNode().Get<qz_CustomEvent>());

    // Where no shrine is bound, every bound word waits, and the atmosphere is lowered by none of the retries.
    const Ref<PrayScript> shrine = Editor().Turtle;
    qz_CutsceneModule& module = RunScript("DecAtmosphere:0.1\nAtmosphere:0.1", 0);
    Editor().Turtle = nullptr;
    RunFrames(5);
    EXPECT_EQ(module.CurrentCommand, 0u);
    EXPECT_EQ(Prefs::GetFloat("SchoolAtmosphere"), 0.8f);
    Editor().Turtle = shrine;
    RunFrames(3);
    EXPECT_TRUE(Completed(module));
    EXPECT_FLOAT_EQ(Prefs::GetFloat("SchoolAtmosphere"), 0.1f);
}

// "Final" loads no scene: the finale starts where she is, drained and dark, with three chasers after her.
TEST_F(GameWordsSchoolTest, FinalStartsTheFinaleInTheSchool) {
    EnterSchoolWithEditor();
    const auto spheres = [&] {
        int copies = 0;
        for (const Node* node : GetScene().Nodes(Search::All)) copies += node->Name() == "InvertedSphere(Clone)";
        return copies;
    };
    // Without the sphere template the line waits, and nothing is added or stored.
    Node& hell = *GetScene().Find("Hell");
    hell.SetActive(false);
    Prefs::SetFloat("SchoolAtmosphere", 1);
    qz_CutsceneModule& module = RunScript("LoadLevel:Final", 4);
    EXPECT_EQ(module.CurrentCommand, 0u);
    EXPECT_FALSE(Facet<Behaviour>(Zelvire()).GetNode().Get<qz_>());
    EXPECT_EQ(spheres(), 0);
    EXPECT_EQ(Prefs::GetFloat("SchoolAtmosphere"), 1);

    hell.SetActive(true);
    RunFrames(2);
    EXPECT_TRUE(Completed(module));
    EXPECT_EQ(GetScene().Name(), "SchoolScene");
    EXPECT_EQ(Facet<Behaviour>(Zelvire()).GetNode().GetAll<qz_>().size(), 1u);
    EXPECT_EQ(spheres(), qz_::kSpheres);
    EXPECT_EQ(Prefs::GetFloat("SchoolAtmosphere"), -90);
    EXPECT_GE(Facet<ZelvireScreen>(Zelvire()).SelectGrayscale->Desaturation, 1);
    EXPECT_EQ(Her(&ZelvireMethods::Sanity), 0);
    EXPECT_TRUE(Editor().ZelNoclip);
    EXPECT_TRUE(Editor().SpecialsRefs[9]->IsActive());
    EXPECT_TRUE(Editor().SpecialsRefs[9]->Get<AudioSource>()->IsPlaying());
    for (const char* chaser : {"ArmDemon", "Enchantress", "FlameDemon"}) {
        EXPECT_TRUE(GetScene().Find(chaser)->Get<qz_rekt>()) << chaser;
    }
    // The drained atmosphere outlives the scene.
    EnterSchoolWithEditor();
    EXPECT_EQ(Prefs::GetFloat("SchoolAtmosphere"), -90);
    EXPECT_FALSE(Facet<Behaviour>(Zelvire()).GetNode().Get<qz_>());
}

// The finale's chasers close in at five units a second and end the game strictly inside one unit; the spheres hold
// their places for five seconds.
TEST_F(GameWordsSchoolTest, ChasersEndTheGameWhenTheyReachHer) {
    EnterSchoolWithEditor();
    RunsThrough("LoadLevel:Final");
    qz_& finale = *Facet<Behaviour>(Zelvire()).GetNode().Get<qz_>();
    const Vec3 sphere_at = finale.Spheres[0]->Position();
    Node& chaser = *GetScene().Find("FlameDemon");
    const Vec3 her = Facet<Behaviour>(Zelvire()).GetNode().Position();
    for (const char* other : {"ArmDemon", "Enchantress"}) GetScene().Find(other)->SetActive(false);
    chaser.SetPosition(her + Vec3(0, 0, 30));
    RunSeconds(1);
    EXPECT_NEAR(Distance(chaser.Position(), Facet<Behaviour>(Zelvire()).GetNode().Position()), 25, 0.2f);
    EXPECT_FALSE(GetRuntime().QuitRequested());
    EXPECT_EQ(finale.Spheres[0]->Position(), sphere_at);
    EXPECT_TRUE(RunUntil([&] { return GetRuntime().QuitRequested(); }, 10));
    EXPECT_LT(Distance(chaser.Position(), Facet<Behaviour>(Zelvire()).GetNode().Position()), kFinaleReach);
    GetRuntime().CancelQuit();
    RunSeconds(5);
    EXPECT_NE(finale.Spheres[0]->Position(), sphere_at);
}

// A chaser's projectile, which nothing in the finale launches on its own: it drifts one unit along the world's z a
// frame, whatever its facing, ends the game when it reaches her, and is gone after twenty seconds.
TEST_F(GameWordsSchoolTest, AProjectileDriftsAndEndsTheGameNearHer) {
    EnterSchoolWithEditor();
    RunsThrough("LoadLevel:Final");
    for (const char* chaser : {"ArmDemon", "Enchantress", "FlameDemon"}) GetScene().Find(chaser)->SetActive(false);
    Node& template_node = GetScene().NewTemplate("Spark");
    Node& chaser = *GetScene().Find("Hell");
    auto& thrower = chaser.Add<qz_rekt>();
    thrower.Original_AttackEffect = template_node;
    const Vec3 her = Facet<Behaviour>(Zelvire()).GetNode().Position();
    chaser.SetPosition(her + Vec3(3, 0, -30.5f));
    thrower.Attack();
    Node& spark = *thrower.AttackEffect;
    ASSERT_TRUE(spark.Get<qz_AttackEffect>()->Ready);
    RunFrames(2);
    EXPECT_NEAR(spark.Position().z, her.z - 28.5f, 0.01f);
    EXPECT_FALSE(GetRuntime().QuitRequested());
    // It passes three units beside her: no end.
    RunFrames(40);
    EXPECT_FALSE(GetRuntime().QuitRequested());

    thrower.zel = nullptr;
    chaser.SetPosition(her + Vec3(0.5f, 0, -10));
    thrower.Attack();
    const Ref<Node> second = thrower.AttackEffect;
    EXPECT_TRUE(RunUntil([&] { return GetRuntime().QuitRequested(); }, 1));
    GetRuntime().CancelQuit();
    RunSeconds(21);
    EXPECT_FALSE(second);
}

// The scene words load by name, by place in the scene list, and the current scene again; a scene load lets the batch
// go on, so the line after it still runs in that frame.
TEST_F(GameWordsSchoolTest, SceneWordsLoadScenes) {
    EnterSchoolWithEditor();
    const int loads = GetRuntime().LoadCount();
    RunScript("OneFrame:true\nRestartDay\nPrefInt:AfterRestart:1", 2);
    EXPECT_EQ(GetScene().Name(), "SchoolScene");
    EXPECT_EQ(GetRuntime().LoadCount(), loads + 1);
    EXPECT_EQ(Prefs::GetInt("AfterRestart"), 1);

    EnterSchoolWithEditor();
    const auto& list = GetRuntime().SceneList();
    const auto home = std::ranges::find(list, std::string("HomeScene"), &SceneEntry::Name);
    ASSERT_NE(home, list.end());
    RunScript(fmt::format("LoadLevel2:{}", home - list.begin()), 2);
    EXPECT_EQ(GetScene().Name(), "HomeScene");

    EnterSchoolWithEditor();
    RunScript("LoadLevel:HomeScene", 2);
    EXPECT_EQ(GetScene().Name(), "HomeScene");
}

}  // namespace
}  // namespace zv
