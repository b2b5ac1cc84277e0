/*
 * Carries out the script words for sounds, file downloads and packed assets, and lists them in a
 * table with their fields and help text. The handlers pass work on through slots of the module: a
 * download is opened, waited for and made into the audio source's clip, and a pack is loaded, an
 * object picked from it and copies placed. A word that needs an empty slot fails its line, so it
 * is tried again until the slot is filled.
 */
#include <array>
#include <set>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/pack/asset_pack.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "modding/components/sound_monitor.h"
#include "modding/editor/pose_mod.h"
#include "modding/script/command_table.h"
#include "modding/script/cutscene_module.h"
#include "modding/script/script_line.h"

namespace zv {
namespace {

constexpr std::string_view kFileAddress = "file:///";

qz_PoseMod& Editor(const ScriptLine& line) {
    if (!line.Module.mPoseMode) FailLine();
    return *line.Module.mPoseMode;
}

// Serves any slot that tests as true when filled and can be dereferenced; the reference holds only
// until the slot is reset or replaced.
template <class Slot>
auto& Filled(Slot& slot) {
    if (!slot) FailLine();
    return *slot;
}

AudioSource& Source(const ScriptLine& line) {
    return Filled(line.Module.audioSource);
}

// -- Sounds through the editor.

/// A name inside the sounds' folder: one that is absolute or climbs out fails the line, though the editor ignores a
/// sound it can't play.
std::string SoundName(const ScriptLine& line) {
    // With no folder given, File checks the field and returns it as written: "a/b.ogg" stays
    // "a/b.ogg".
    return line.File(1);
}

LineEnd PlaySound(ScriptLine& line) {
    const std::string file = SoundName(line);
    // Only the coordinates at this moment go to the editor, so it can't follow the object
    // afterwards.
    const Vec3 at = line.Object(2).Position();
    Editor(line).PlaySound(file, at.x, at.y, at.z);
    return LineEnd::Advance;
}

LineEnd PlaySound2(ScriptLine& line) {
    const std::string file = SoundName(line);
    // A '?' coordinate is drawn anew on each try of the line, so a retry may give another point.
    const Vec3 at = line.VectorQ(2);
    Editor(line).PlaySound(file, at.x, at.y, at.z);
    return LineEnd::Advance;
}

LineEnd PlaySound3(ScriptLine& line) {
    const std::string file = SoundName(line);
    const bool loop = line.Bool(2);
    Node& thing = line.Object(3);
    const float volume = line.FloatQ(4);
    Editor(line).PlaySound(file, loop, &thing, volume);
    return LineEnd::Advance;
}

LineEnd PlaySound4(ScriptLine& line) {
    const std::string file = SoundName(line);
    const bool loop = line.Bool(2);
    Node& thing = line.Object(3);
    // Volume and pitch use Float, so a '?' that PlaySound3 takes as its volume fails the line
    // here.
    const float volume = line.Float(4);
    const float pitch = line.Float(5);
    Editor(line).PlaySound(file, loop, &thing, volume, pitch);
    return LineEnd::Advance;
}

// -- The script's audio source.

LineEnd AddAudioSource(ScriptLine& line) {
    // The module has one slot for a source, so using this word on another object makes the
    // AudioSource words drive that one instead.
    line.Module.audioSource = &line.Object(1).Add<AudioSource>();
    return LineEnd::Advance;
}

LineEnd ClipToDownload(ScriptLine& line) {
    AudioSource& source = Source(line);
    const AssetRequest& download = Filled(line.Module.download);
    // An unfinished download fails the line, which then waits by being retried, even without a
    // WaitForDownload line before it.
    if (!download.IsDone()) FailLine();
    std::string error;
    AudioClip clip = AudioClip::Load(download.Path(), error);
    if (!clip) FailLine();
    // The source's clip is replaced only once loading has succeeded; until then it keeps the one
    // it had.
    source.Clip = std::move(clip);
    return LineEnd::Advance;
}

LineEnd AudioPlay(ScriptLine& line) {
    Source(line).Play();
    return LineEnd::Advance;
}

LineEnd AudioStop(ScriptLine& line) {
    Source(line).Stop();
    return LineEnd::Advance;
}

LineEnd AudioLoop(ScriptLine& line) {
    AudioSource& source = Source(line);
    source.Loop = line.Bool(1);
    return LineEnd::Advance;
}

/// "AudioSource.volume" and "AudioSource.pitch".
template <float AudioSource::*Setting>
LineEnd AudioSetting(ScriptLine& line) {
    AudioSource& source = Source(line);
    // The member is a template argument, so each setting becomes an ordinary function that fits
    // ScriptWord::Run.
    source.*Setting = line.FloatQ(1);
    return LineEnd::Advance;
}

LineEnd AudioTime(ScriptLine& line) {
    AudioSource& source = Source(line);
    source.SetTime(line.FloatQ(1));
    return LineEnd::Advance;
}

LineEnd MonitorMemory(ScriptLine& line) {
    // Other kinds leave before Source is called, so they succeed even when there is no audio
    // source.
    if (line.Text(1) != "AudioSource") return LineEnd::Advance;
    AudioSource& source = Source(line);
    // The monitor goes on the module's own node, not on the object that carries the sound.
    line.Module.GetNode().Add<qz_SoundMonitor>().MonitorSound(source);
    return LineEnd::Advance;
}

// -- File downloads: local files of the asset folder, through their address.

LineEnd OpenDownload(ScriptLine& line) {
    line.Module.download.emplace(fmt::format("{}{}", kFileAddress, line.File(1)));
    return LineEnd::Advance;
}

LineEnd WaitForDownload(ScriptLine& line) {
    // Waiting is not a failure: the run ends at this line without an exception. Only an unopened
    // download fails.
    return Filled(line.Module.download).IsDone() ? LineEnd::Advance : LineEnd::EndRun;
}

LineEnd DisposeDownload(ScriptLine& line) {
    (void)Filled(line.Module.download);
    line.Module.download.reset();
    return LineEnd::Advance;
}

// -- Packed asset files: data only, checked whole before anything is taken from them.

LineEnd CreatePack(ScriptLine& line) {
    const std::string path = line.File(1);
    std::string error;
    // Loaded into a local first, so a failed load leaves the module's current pack alone.
    std::shared_ptr<const AssetPack> pack = AssetPack::Load(path, &error);
    if (!pack) {
        // The line is tried every frame, so the player hears of each file once.
        static std::set<std::string, std::less<>> told;
        // The insert reports true only for a path not yet in the set. The set lives as long as the
        // program, so a later script that names the same broken file gets no second warning.
        if (told.insert(path).second) LogWarning("The packed asset file {} can't be loaded: {}", path, error);
        FailLine();
    }
    line.Module.bundle = std::move(pack);
    return LineEnd::Advance;
}

LineEnd LoadFromPack(ScriptLine& line) {
    const AssetPack& pack = Filled(line.Module.bundle);
    // A name the pack lacks empties NewAsset, yet the script goes on; it is the next word that
    // copies the asset that fails.
    line.Module.NewAsset = pack.Template(line.Module.GetScene(), line.Text(1));
    return LineEnd::Advance;
}

LineEnd UnloadPack(ScriptLine& line) {
    (void)Filled(line.Module.bundle);
    // NewAsset is left as it is, so copies can still be placed after the pack is let go.
    line.Module.bundle.reset();
    return LineEnd::Advance;
}

// The caller must have checked NewAsset and field 1 already. A failure after Instantiate would
// leave a copy in the scene, and each retry of the line would add another.
void MakeAsset(ScriptLine& line, const Vec3& position, const Quat& rotation) {
    Node& copy = Instantiate(*line.Module.NewAsset, position, rotation);
    copy.SetName(line.Text(1));
    // Only the newest copy is remembered here; earlier ones stay in the scene.
    line.Module.AssetsObj = &copy;
}

LineEnd NewAsset(ScriptLine& line) {
    (void)Filled(line.Module.NewAsset);
    (void)line.Text(1);
    MakeAsset(line, Vec3(0), kNoRotation);
    return LineEnd::Advance;
}

LineEnd NewAsset2(ScriptLine& line) {
    (void)Filled(line.Module.NewAsset);
    (void)line.Text(1);
    // All fields are read before the copy is made, so a malformed number leaves nothing behind.
    // For "a:1:2:3:0:90:0" the position is (1, 2, 3) and the turn (0, 90, 0) in degrees.
    const Vec3 position = line.VectorQ(2);
    const Vec3 degrees = line.VectorQ(5);
    MakeAsset(line, position, Euler(degrees));
    return LineEnd::Advance;
}

// Handlers read fields by index and don't consult the Fields text, so a change to a handler's
// fields must be made in its entry too.
constexpr std::array kWords{
    ScriptWord{"PlaySound", PlaySound, "sound:object", "Plays a sound of PoseMode/Sounds/ once where the object is."},
    ScriptWord{"PlaySound2", PlaySound2, "sound:x:y:z", "Plays a sound of PoseMode/Sounds/ once at that point."},
    ScriptWord{"PlaySound3", PlaySound3, "sound:loop:object:volume",
               "Plays a sound of PoseMode/Sounds/ from the object, looping if asked; it is switched off once it ends."},
    ScriptWord{"PlaySound4", PlaySound4, "sound:loop:object:volume:pitch",
               "As PlaySound3, with a pitch; volume and pitch are plain numbers."},
    ScriptWord{"AddToThing.AudioSource", AddAudioSource, "object",
               "Gives the object a sound source of its own, which the AudioSource words then drive."},
    ScriptWord{"AudioSource.clip.ToDownload", ClipToDownload, "",
               "The sound source takes the finished download as its sound (an Ogg file)."},
    ScriptWord{"AudioSource.Play", AudioPlay, "", "Starts the sound source."},
    ScriptWord{"AudioSource.Stop", AudioStop, "", "Stops the sound source."},
    ScriptWord{"AudioSource.loop", AudioLoop, "on", "Makes the sound source loop, or not."},
    ScriptWord{"AudioSource.volume", AudioSetting<&AudioSource::Volume>, "volume", "Sets the sound source's volume."},
    ScriptWord{"AudioSource.pitch", AudioSetting<&AudioSource::Pitch>, "pitch", "Sets the sound source's pitch."},
    ScriptWord{"AudioSource.time", AudioTime, "seconds", "Moves the sound source to that moment of its sound."},
    ScriptWord{"Memory.Monitor", MonitorMemory, "kind",
               "With \"AudioSource\", the sound source is switched off once it stops playing; any other kind does "
               "nothing."},
    ScriptWord{"OpenDownload", OpenDownload, "file",
               "Starts fetching a file of the asset folder through its file address."},
    ScriptWord{"WaitForDownload.MMM", WaitForDownload, "", "Waits here until the download is done."},
    ScriptWord{"DisposeDownload", DisposeDownload, "", "Lets the download go."},
    ScriptWord{"AssetPack.CreateFromFile", CreatePack, "file",
               "Loads a packed asset file (pictures, meshes, clips and objects; data only). A damaged one fails the "
               "line."},
    ScriptWord{"AssetPack.LoadAsync", LoadFromPack, "object",
               "Takes the pack's object of that name as the one to copy; nothing if the pack has none."},
    ScriptWord{"AssetPack.Unload", UnloadPack, "", "Lets the pack go; objects already taken from it stay."},
    ScriptWord{"NewAsset", NewAsset, "name", "Places a copy of the pack's object at the world's origin, so named."},
    ScriptWord{"NewAsset2", NewAsset2, "name:x:y:z:rx:ry:rz",
               "Places a copy of the pack's object at that point and turn, so named."},
};

}  // namespace

// The span points into a static table, so it may be kept for the whole run of the program.
std::span<const ScriptWord> SoundWords() {
    return kWords;
}

}  // namespace zv
