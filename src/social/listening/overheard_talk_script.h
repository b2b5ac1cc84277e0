#pragma once

#include <string>

#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"
#include "school/fwd.h"
#include "social/subtitles/speaker.h"

namespace zv {

class SpyScript;

/// Two students' talk at their hangout, which she hears from its spy spot. It offers the spot while they stand
/// there together, and ends the spying when the talk is over or they have gone.
class OverheardTalkScript : public Behaviour {
public:
    struct TalkLine {
        /// 0 or 1, into `Speakers`.
        int Speaker = 0;
        std::string Text;
    };

    WIRED(StudentManagerScript, StudentManager);
    WIRED(ZelvireScript, Zelvire);
    WIRED(ClockScript, Clock);
    WIRED(SpyScript, Spy);
    WIRED(Label, EventSubtitle);
    /// Their student ids, and how each sounds.
    Array<int> Speakers;
    Array<zv::Speaker> Voices;
    Array<TalkLine> Lines;
    /// The hours between which they may be found there.
    float From = 0, Until = 0;
    /// The next line; past the last one the talk is over for the day.
    int Line = 0;
    float Timer = 0;
    bool Talking = false;
    /// She is listening at the spot, and so the subtitle is ours.
    bool Heard = false;

    void Update() override;

private:
    bool TogetherThere() const;
    void Speak();
    void Overhear(bool heard);
    void EndTalk();
};

}  // namespace zv
