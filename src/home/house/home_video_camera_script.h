#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "home/fwd.h"

namespace zv {

/// The video camera in the basement, with which she records the prisoner's plea.
class HomeVideoCameraScript : public Behaviour {
public:
    WIRED(HomeDarknessScript, HomeDarkness);
    WIRED(HomeZelvireScript, HomeZelvire);
    WIRED(HomeCameraScript, HomeCamera);
    /// She looks into the lens while it records, and the tape waits while she is speaking.
    WIRED(HomePrisonerChanScript, HomePrisonerChan);
    WIRED(HomePrisonerScript, HomePrisoner);
    /// A button to hold, like those at school: its panel, its ring and its text.
    WIRED(Panel, Prompt);
    WIRED(Sprite, Circle);
    WIRED(Label, PromptLabel);
    WIRED(Label, Subtitle);
    bool AudioPlayed = false;
    float Timer = 0;

    void Update() override;

private:
    /// Tells whether the ring has been held empty.
    bool UpdatePrompt();
    void PlayTape();
};

}  // namespace zv
