/*
 * Gives the mission's referee its music, its spoken remarks with their subtitles and its game-over
 * sound, straight away while the day is being built. The jukebox's part is put off through
 * day.Later, so the jukebox is looked up only when that step runs. Mission music is thus held in
 * two places: the referee's list of clips, where the order of the table gives the index, and one
 * looping source under the jukebox's node.
 */
#include "content/day/school_day.h"
#include "content/mission/mission_parts.h"
#include "engine/audio/audio_source.h"
#include "modes/mission/mission_mode_script.h"
#include "school/audio/jukebox_script.h"
#include "social/subtitles/speaker.h"

namespace zv {
namespace {

/// By the referee's track number; 6 is never asked for.
constexpr const char* kTracks[] = {
    "music/mission_stealth_aftermath", "music/mission_stealth_shadows",
    "music/mission_stealth_corridors", "music/mission_stealth_lockers",
    "music/mission_pursuit_rooftop",   "music/mission_pursuit_stairwell",
    "music/mission_stealth_shadows",   "music/mission_exit",
};

}  // namespace

void AddMissionSound(SchoolDay& day, MissionModeScript& referee) {
    for (const char* track : kTracks) referee.StealthMusic.Add(AudioClip::Named(track));
    // Text and clip are made from the same line, so the subtitle cannot differ from what is
    // spoken.
    const auto remark = [](AudioClip& clip, std::string& text, const char* line) {
        text = line;
        clip = Speech(Speaker::Broker, line);
    };
    remark(referee.DaroAccomplished, referee.DaroAccomplishedText,
           "Well done. Walk out of the gate as if nothing happened.");
    remark(referee.DaroExfiltrate, referee.DaroExfiltrateText, "That's everything. Now leave through the front gate.");
    remark(referee.DaroObjective, referee.DaroObjectiveText, "The target is down, but you still have work to do.");
    remark(referee.DaroFailure, referee.DaroFailureText, "Sloppy. I expected better of you.");
    referee.GameOverSound = "mission_failed";

    // The jukebox fades its special tracks towards its volume while a special track plays.
    day.Later([&day] {
        auto& jukebox = day.The<JukeboxScript>();
        AudioSource& music = jukebox.GetNode().AddChild("MissionMode").Add<AudioSource>(kTracks[1]).Looping();
        // Silent and switched off from the start, so that adding the source does not itself start
        // the music.
        music.Volume = 0;
        music.SetEnabled(false);
        jukebox.MissionMode = music;
        jukebox.SpecialTracks.Add(jukebox.MissionMode);
    });
}

}  // namespace zv
