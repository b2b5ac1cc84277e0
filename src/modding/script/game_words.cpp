// Scripts and triggers, stored values, the clock, the atmosphere, her sanity, time, music, scenes and the editor.

#include <array>

#include "crime/police/police_script.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "modding/components/script_triggers.h"
#include "modding/editor/finale.h"
#include "modding/editor/pose_mod.h"
#include "modding/script/command_table.h"
#include "modding/script/cutscene_module.h"
#include "modding/script/routes.h"
#include "modding/script/school_fixtures.h"
#include "modding/script/script_line.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_state.h"
#include "school/audio/jukebox_script.h"
#include "school/manager/student_manager_script.h"
#include "school/time/clock_script.h"

namespace zv {
namespace {

// The same key that the "if" form "Atmosphere" reads, so a change made here is what that condition
// sees.
constexpr std::string_view kAtmosphereKey = "SchoolAtmosphere";
// LoadLevel tests for this before it looks for a scene, so a scene of that name can't be reached
// through it.
constexpr std::string_view kFinale = "Final";
constexpr float kMusicFadeSpeed = 10;

// Without an editor on the module the line fails and is tried again each frame, so a script that
// needs one waits here.
qz_PoseMod& Editor(const ScriptLine& line) {
    if (!line.Module.mPoseMode) FailLine();
    return *line.Module.mPoseMode;
}

ClockScript& SchoolClock(const ScriptLine& line) {
    return *Facet<ZelvireSchool>(BoundZelvire(line)).Police->Clock;
}

/// A script name as a field gives it: it may not leave the scripts' folder.
std::string ScriptName(const ScriptLine& line, size_t index) {
    return line.File(index);
}

// -- Scripts and triggers.

LineEnd StartCutscene(ScriptLine& line) {
    const std::string name = ScriptName(line, 1);
    // The count includes the word itself: "StartCutscene:intro" has two fields, so keep is false
    // without being read; "StartCutscene:intro:true" has three.
    const bool keep = line.FieldCount() >= 3 && line.Bool(2);
    if (!Editor(line).StartCutscene(name, keep)) FailLine();
    return LineEnd::Advance;
}

LineEnd KeyTrigger(ScriptLine& line) {
    Node& her = Facet<Behaviour>(BoundZelvire(line)).GetNode();
    // Lower case, so "F" and "f" name the same key.
    const std::string key = ToLower(line.Text(1));
    const std::string script = ScriptName(line, 2);
    const bool once = line.Bool(3);
    // The fields are read before the component is added: a failed line runs again every frame, and
    // adding first would leave one more trigger on her each time. A line that succeeds twice does
    // leave two.
    auto& trigger = her.Add<qz_Key>();
    trigger.Key = key;
    trigger.Cutscene = script;
    trigger.Once = once;
    return LineEnd::Advance;
}

LineEnd AtTimeStartEvent(ScriptLine& line) {
    Node& her = Facet<Behaviour>(BoundZelvire(line)).GetNode();
    // As in KeyTrigger, hour and script are read before Add, so retries pile up no components.
    const float hour = line.FloatQ(1);
    const std::string script = ScriptName(line, 2);
    her.Add<qz_CustomEvent>().StartEvent(hour, script);
    return LineEnd::Advance;
}

// -- Stored values.

LineEnd PrefInt(ScriptLine& line) {
    // The number is read before SetInt is entered, so an unreadable one leaves the stored value as
    // it was.
    Prefs::SetInt(line.Text(1), line.IntQ(2));
    return LineEnd::Advance;
}

LineEnd PrefFloat(ScriptLine& line) {
    Prefs::SetFloat(line.Text(1), line.FloatQ(2));
    return LineEnd::Advance;
}

LineEnd PrefString(ScriptLine& line) {
    // Lines are split at every colon, so the text ends at the next one: "PrefString:k:a:b" stores
    // "a".
    Prefs::SetString(line.Text(1), line.Text(2));
    return LineEnd::Advance;
}

LineEnd PrefDeleteAll(ScriptLine& /*line*/) {
    Prefs::DeleteAll();
    return LineEnd::Advance;
}

// -- Clock, atmosphere, sanity, time and music.

LineEnd SetTime(ScriptLine& line) {
    ClockScript& clock = SchoolClock(line);
    // Counted in minutes, so 450 is half past seven; the "if" form "Time" compares another field,
    // HourTime.
    clock.PresentTime = line.FloatQ(1);
    return LineEnd::Advance;
}

LineEnd TimeText(ScriptLine& line) {
    ClockScript& clock = SchoolClock(line);
    clock.TimeText = line.Text(1);
    return LineEnd::Advance;
}

LineEnd TimePaused(ScriptLine& line) {
    ClockScript& clock = SchoolClock(line);
    clock.StopTime = line.Bool(1);
    return LineEnd::Advance;
}

/// The manager is found before anything is stored, so that a line that fails stores nothing and its retries lower
/// nothing.
void StoreAtmosphere(const ScriptLine& line, float (*value)(const ScriptLine&)) {
    StudentManagerScript& manager = *Facet<ZelvireSchool>(BoundZelvire(line)).StudentManager;
    // The value comes in as a function so that it is worked out only now, once the manager is
    // found. SetAtmosphere follows the store, so the new value is in place when it runs.
    Prefs::SetFloat(kAtmosphereKey, value(line));
    manager.SetAtmosphere();
}

LineEnd Atmosphere(ScriptLine& line) {
    StoreAtmosphere(line, [](const ScriptLine& l) { return l.FloatQ(1); });
    return LineEnd::Advance;
}

LineEnd DecAtmosphere(ScriptLine& line) {
    // With 80 stored, an amount of 5 stores 75; a negative amount raises the value instead.
    StoreAtmosphere(line, [](const ScriptLine& l) { return Prefs::GetFloat(kAtmosphereKey) - l.FloatQ(1); });
    return LineEnd::Advance;
}

LineEnd Sanity(ScriptLine& line) {
    ZelvireMethods& zelvire = Facet<ZelvireMethods>(BoundZelvire(line));
    zelvire.SetSanity(line.FloatQ(1));
    return LineEnd::Advance;
}

LineEnd DecSanity(ScriptLine& line) {
    ZelvireMethods& zelvire = Facet<ZelvireMethods>(BoundZelvire(line));
    // Hands the difference to SetSanity, the same way in as the word "Sanity": at 70, an amount of
    // 20 sets 50.
    zelvire.SetSanity(zelvire.Sanity() - line.FloatQ(1));
    return LineEnd::Advance;
}

LineEnd SanityBasedKills(ScriptLine& line) {
    ZelvireScript& zelvire = BoundZelvire(line);
    Facet<ZelvireState>(zelvire).SanityBased = line.Bool(1);
    return LineEnd::Advance;
}

LineEnd TimeScale(ScriptLine& line) {
    // The scale belongs to the whole game, not to this script: Stop doesn't put it back, so a
    // script that slows time must set 1 again before it ends.
    Time::SetScale(line.FloatQ(1));
    return LineEnd::Advance;
}

LineEnd DecTimeScale(ScriptLine& line) {
    // Each run starts from the current scale: from 1, an amount of 0.25 gives 0.75, and a second
    // run 0.5.
    Time::SetScale(Time::Scale() - line.FloatQ(1));
    return LineEnd::Advance;
}

LineEnd MusicVolume(ScriptLine& line) {
    const Ref<JukeboxScript> jukebox = line.Module.GetScene().FindFirst<JukeboxScript>();
    // In a scene without a jukebox the line fails, and the script waits here until there is one.
    if (!jukebox) FailLine();
    const float volume = line.FloatQ(1);
    // Must come before Volume is overwritten, or the old volume would be lost.
    jukebox->LastVolume = jukebox->Volume;
    jukebox->FadeSpeed = kMusicFadeSpeed;
    jukebox->Volume = volume;
    return LineEnd::Advance;
}

// -- Scenes.

LineEnd LoadLevel(ScriptLine& line) {
    const std::string& scene = line.Text(1);
    if (scene == kFinale) {
        Node& her = Facet<Behaviour>(BoundZelvire(line)).GetNode();
        // Everything the finale needs is found first: a line that fails adds and stores nothing.
        qz_::Needs(line.Module.GetScene());
        her.Add<qz_>().StartUp();
        return LineEnd::Advance;
    }
    // A misspelt name makes the script wait on this line instead of loading anything.
    if (!Scenes::Exists(scene)) FailLine();
    // Set after the check on the name, so that a failed line doesn't mark a restart that never
    // comes. Without an editor this line fails and nothing is loaded.
    Editor(line).LevelRestarted = true;
    Scenes::Load(scene);
    return LineEnd::Advance;
}

LineEnd LoadLevel2(ScriptLine& line) {
    // Unlike LoadLevel and RestartDay, this needs no editor and leaves LevelRestarted as it is.
    Scenes::Load(line.IntQ(1));
    return LineEnd::Advance;
}

LineEnd RestartDay(ScriptLine& line) {
    Editor(line).LevelRestarted = true;
    // Loading by the current scene's own name is what makes it a restart; the flag goes up first,
    // as in LoadLevel.
    Scenes::Load(line.Module.GetScene().Name());
    return LineEnd::Advance;
}

// -- The editor.

LineEnd OpenMenu(ScriptLine& line) {
    Editor(line).OpenMenu();
    return LineEnd::Advance;
}

LineEnd CloseMenu(ScriptLine& line) {
    Editor(line).CloseMenu();
    return LineEnd::Advance;
}

LineEnd EnablePoseModMenu(ScriptLine& line) {
    // Only sets the flag; opening and closing are left to OpenMenu and CloseMenu.
    Editor(line).PoseMenuEnabled = line.Bool(1);
    return LineEnd::Advance;
}

LineEnd SpawnSpecial(ScriptLine& line) {
    Editor(line).SpawnSpecial(line.Text(1));
    return LineEnd::Advance;
}

LineEnd SaveScene(ScriptLine& line) {
    Editor(line).SaveScene(line.File(1));
    return LineEnd::Advance;
}

LineEnd LoadScene(ScriptLine& line) {
    // SaveScene puts "save_" before the name and this word does not, so a scene saved as "roof"
    // comes back with "LoadScene:save_roof".
    Editor(line).LoadScene(line.File(1));
    return LineEnd::Advance;
}

LineEnd Err(ScriptLine& line) {
    Editor(line).erroemsg = line.Text(1);
    return LineEnd::Advance;
}

// These words share one table with the other families, so each must be unique among them all. The
// forms of "if" are looked up apart, which is why "Atmosphere" and "Sanity" can be both. Lines are
// split at colons only, so "Fence.Set" is a word of its own and not "Fence" with a field.
constexpr std::array kWords{
    ScriptWord{"StartCutscene", StartCutscene, "script[:keep]",
               "Starts another script beside this one: on the editor's own object when keep is true, else on her."},
    ScriptWord{"Key", KeyTrigger, "key:script:once",
               "Starts that script each time the key is let go, or only the first time when once is true."},
    ScriptWord{"AtTimeStartEvent", AtTimeStartEvent, "hour:script",
               "Starts that script once, as soon as the school clock reaches the hour."},
    ScriptWord{"PrefInt", PrefInt, "key:value", "Stores a whole number under the key."},
    ScriptWord{"PrefFloat", PrefFloat, "key:value", "Stores a number under the key."},
    ScriptWord{"PrefString", PrefString, "key:text", "Stores the text under the key."},
    ScriptWord{"PrefDeleteAll", PrefDeleteAll, "", "Erases every stored value of the game, the saved game included."},
    ScriptWord{"SetTime", SetTime, "minutes", "Sets the school clock to that many minutes after midnight."},
    ScriptWord{"TimeText", TimeText, "text", "Sets the text of the school clock."},
    ScriptWord{"TimePaused", TimePaused, "paused", "true stops the school clock; false lets it run."},
    ScriptWord{"Atmosphere", Atmosphere, "value", "Stores the school's atmosphere and shows it on the screen."},
    ScriptWord{"DecAtmosphere", DecAtmosphere, "amount", "Lowers the stored atmosphere by the amount and shows it."},
    ScriptWord{"Sanity", Sanity, "value", "Sets her sanity (0 to 100)."},
    ScriptWord{"DecSanity", DecSanity, "amount", "Lowers her sanity by the amount."},
    ScriptWord{"SanityBasedKills", SanityBasedKills, "on", "true makes her attacks follow her sanity."},
    ScriptWord{"TimeScale", TimeScale, "scale", "Sets how fast the game runs, 0 to 100; 1 is normal."},
    ScriptWord{"DecTimeScale", DecTimeScale, "amount", "Slows the game by the amount."},
    ScriptWord{"MusicVolume", MusicVolume, "volume", "Fades the school's music to that volume."},
    ScriptWord{"LoadLevel", LoadLevel, "scene",
               "Loads the scene of that name; \"Final\" instead starts the finale in the school."},
    ScriptWord{"LoadLevel2", LoadLevel2, "index", "Loads the scene at that place of the game's list of scenes."},
    ScriptWord{"RestartDay", RestartDay, "", "Loads the current scene again."},
    ScriptWord{"OpenMenu", OpenMenu, "", "Opens the editor in the shrine's window."},
    ScriptWord{"CloseMenu", CloseMenu, "", "Closes the editor's menu."},
    ScriptWord{"EnablePoseModMenu", EnablePoseModMenu, "on", "true lets the editor's menu open; false keeps it shut."},
    ScriptWord{"SpawnSpecial", SpawnSpecial, "special", "Brings out the editor's special character of that name."},
    ScriptWord{"SaveScene", SaveScene, "name", "Writes the placed objects to PoseMode/save_NAME.txt."},
    ScriptWord{"LoadScene", LoadScene, "name", "Places the objects again from PoseMode/NAME.txt."},
    ScriptWord{"err", Err, "text", "Keeps the text in the editor; nothing shows it."},
    ScriptWord{"RemoveDebugMenu", RemoveDebugMenu, "", "Takes the developer's window out of the scene."},
    ScriptWord{"RemoveEastereggMenu", RemoveEastereggMenu, "", "Takes the hidden menu of her looks away."},
    ScriptWord{"PhoneIconEnabled", PhoneIconEnabled, "index",
               "Dims that icon of her phone's menu, which can then not be chosen."},
    ScriptWord{"Fence", Fence, "", "Puts up the fence and railing on the roof."},
    ScriptWord{"Fence.Set", FenceSet, "up", "true puts the roof's fence and railing up; false takes them down."},
    ScriptWord{"PrepDels", PrepDels, "",
               "Readies the delinquents for a scene: brings them out, far below the school, without their manager."},
    ScriptWord{"OpenDoorAt", OpenDoorAt, "x:y:z",
               "Opens every door standing at that point, given with three decimals."},
    ScriptWord{"LockDoorAt", LockDoorAt, "x:y:z",
               "Shuts and locks every door standing at that point, given with three decimals."},
};

}  // namespace

// Table keeps pointers into this array, which stay valid because kWords lives as long as the
// program.
std::span<const ScriptWord> GameWords() {
    return kWords;
}

}  // namespace zv
