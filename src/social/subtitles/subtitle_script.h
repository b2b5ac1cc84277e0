#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "school/fwd.h"
#include "social/subtitles/subtitle_type.h"
#include "state/enums.h"

namespace zv {

class SubtitleLines;

/// The one line at the bottom of the screen that shows what anyone at school says, and the voice that goes with it.
class SubtitleScript : public Behaviour {
public:
    WIRED(JukeboxScript, Jukebox);
    /// Voices play at her.
    WIRED(Node, Zelvire);
    WIRED(Label, Label);
    /// The label above it, "EventSubtitle", which scripted scenes write for themselves.
    WIRED(Label, EventSubtitle);
    std::shared_ptr<const SubtitleLines> Lines;

    /// The temporary node of the voice that is speaking.
    Ref<Node> CurrentClip;
    /// 0 while no line is showing.
    float Timer = 0;

    void Start() override;
    void Update() override;

    /// Shows a line of that kind and variant, and speaks it if the kind is voiced. With a duration of 0 it stays until
    /// it is replaced. `male` picks the voice for lines that any student may say.
    void UpdateLabel(SubtitleType type, int id, float duration, bool male = false);
    void PlayClip(const AudioClip& clip);
    /// Empties the label and cuts the voice off.
    void Skip();

    /// Of the voice that is speaking; 0 if none is.
    float CurrentClipLength() const;
    /// How long that line takes to say.
    float ClipLength(SubtitleType type, int id) const;
    /// 0 for a student who has no task to give.
    float GetClipLength(int student_id, int task_phase) const;
    /// 0 for a club whose leader has no introduction.
    float GetClubClipLength(ClubType club, int club_phase) const;

private:
    void PlayVoice(const AudioClip& clip);
};

}  // namespace zv
