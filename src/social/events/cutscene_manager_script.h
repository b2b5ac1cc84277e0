#pragma once

#include "crime/fwd.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/fwd.h"
#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"
#include "school/fwd.h"

namespace zv {

/// After the class in which the rival is caught with the answers: a few words over a black screen, the counselor's
/// verdict on the meter of the day's account, and she is gone from school for the day.
class CutsceneManagerScript : public Behaviour {
public:
    /// The steps of `Phase`.
    enum Phases { kDarkens = 1, kSpeaks, kListens, kHandsOver, kLectures, kClears, kEnds };
    /// The last of the lines, which run from the starting `Line`.
    static constexpr int kLastLine = 2;

    WIRED(StudentManagerScript, StudentManager);
    WIRED(CounselorScript, Counselor);
    WIRED(PromptBarScript, PromptBar);
    WIRED(EndOfDayScript, EndOfDay);
    WIRED(PortalScript, Portal);
    WIRED(Sprite, Darkness);
    WIRED(Label, Subtitle);
    /// By `Line`, from 1.
    Array<AudioClip> Voice;
    Array<std::string> Text;
    int Phase = kDarkens;
    int Line = 1;

    void OnCreate() override;
    void Update() override;

    /// The counselor's lecture is over and the screen may clear.
    bool WaitsForLecture() const;

private:
    void HandOver();
    void End();

    Ref<AudioSource> source_;
};

}  // namespace zv
