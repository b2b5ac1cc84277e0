/*
 * Shows one line at a time, picks its voice and lowers the jukebox while it speaks. UpdateLabel
 * chooses a line and starts the timer; Update counts it down, then clears the label and restores
 * the music. CurrentClip ties the playing voice to the methods that cut it off or measure it.
 */
#include "social/subtitles/subtitle_script.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/babble.h"
#include "engine/scripting.h"
#include "engine/ui/label.h"
#include "school/audio/audio_clip_player.h"
#include "school/audio/jukebox_script.h"
#include "social/subtitles/speaker.h"
#include "social/subtitles/subtitle_lines.h"
#include "social/subtitles/task_givers.h"

namespace zv {
namespace {

constexpr float kVoiceDip = 0.5f;
constexpr float kVoiceNear = 5, kVoiceFar = 10;

}  // namespace

void SubtitleScript::Start() {
    // A line shown before Start runs, with a duration, is kept.
    if (Timer == 0) Label->Text.clear();
}

void SubtitleScript::Update() {
    // A line shown with a duration of 0 leaves Timer at 0, so it returns here every frame and
    // never times out.
    if (Timer <= 0 || !Approach(Timer, 0)) return;
    Jukebox->Dip = 1;
    Label->Text.clear();
}

void SubtitleScript::UpdateLabel(SubtitleType type, int id, float duration, bool male) {
    Timer = duration;
    const std::span<const SubtitleLine> choices = Lines->Choices(type, id);
    if (choices.empty()) return;
    const SubtitleLine& line = choices.size() == 1 ? choices.front() : Random::Pick(choices);
    Label->Text = line.Text;
    if (!line.Voice) return;

    // A voice hurries rather than outlast its words.
    const float seconds = duration > 0 ? std::min(duration, ReadingTime(line.Text)) : 0;
    // With a reading time of 3, a duration of 2 gives a voice of 2 seconds and a duration of 5
    // gives one of 3. A duration of 0 passes 0, which leaves the length to the text.
    PlayVoice(Speech(line.AnyStudent && male ? Speaker::Boy : *line.Voice, line.Text, seconds));
}

void SubtitleScript::PlayVoice(const AudioClip& clip) {
    if (CurrentClip) CurrentClip->Destroy();
    Jukebox->Dip = kVoiceDip;
    PlayClip(clip);
}

// Unlike PlayVoice, it neither stops the voice before it nor lowers the music. CurrentClip then
// refers to the new clip only, so Skip can't cut off the earlier one.
void SubtitleScript::PlayClip(const AudioClip& clip) {
    if (!clip) return;
    const Vec3 feet = Zelvire->Position();
    CurrentClip = AudioClipPlayer::PlayAttached(clip, feet + GetNode().Up(), *Zelvire, kVoiceNear, kVoiceFar, feet.y);
    CurrentClip->SetName("TempAudio");
}

void SubtitleScript::Skip() {
    Label->Text.clear();
    if (CurrentClip) CurrentClip->Destroy();
}

float SubtitleScript::CurrentClipLength() const {
    return CurrentClip ? CurrentClip->Get<AudioSource>()->Clip.Length() : 0;
}

// UpdateLabel picks at random among these same choices, so the longest of them leaves time for
// whichever is picked.
float SubtitleScript::ClipLength(SubtitleType type, int id) const {
    float longest = 0;
    for (const SubtitleLine& line : Lines->Choices(type, id)) longest = std::max(longest, ReadingTime(line.Text));
    return longest;
}

float SubtitleScript::GetClipLength(int student_id, int task_phase) const {
    const TaskGiver* giver = FindTaskGiver(student_id);
    return giver ? ClipLength(giver->Line, task_phase) : 0;
}

float SubtitleScript::GetClubClipLength(ClubType club, int club_phase) const {
    if (club == ClubType::MartialArts) return ClipLength(SubtitleType::ClubMartialArtsDaro, club_phase);
    return club == ClubType::Occult ? ClipLength(SubtitleType::ClubOccultDaro, club_phase) : 0;
}

}  // namespace zv
