#pragma once

#include <memory>
#include <string>

#include "engine/audio/fwd.h"
#include "engine/core/array.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"
#include "player/prompts/fwd.h"
#include "social/fwd.h"
#include "social/tasks/portrait_request.h"

namespace zv {

class GrowShrinkScript;

/// The window that offers a task, and the banner that says one is complete.
class TaskWindowScript : public Behaviour {
public:
    WIRED(DialogueWheelScript, DialogueWheel);
    WIRED(PromptBarScript, PromptBar);
    /// Inside the description panel, which is its parent.
    WIRED(Label, TaskDescLabel);
    WIRED(ZelvireScript, Zelvire);
    WIRED(Picture, Portrait);
    WIRED(Sprite, Icon);
    WIRED(Node, Window);
    /// The banner's own sound.
    WIRED(AudioSource, Sound);
    /// The banner, letter by letter; the last is watched as it falls.
    Array<Ref<GrowShrinkScript>> TaskCompleteLetters;
    /// By task id.
    Array<std::string> Descriptions;
    /// Sprite names, by task id.
    Array<std::string> Icons;

    /// The banner runs.
    bool TaskComplete = false;
    /// The task offered.
    int StudentID = 0;
    /// The next letter to show.
    int ID = 0;
    float TrueTimer = 0, Timer = 0;

    void Update() override;

    void UpdateWindow(int id);
    void GetPortrait(int id);
    void TaskCheck();

private:
    void UpdateOffer();
    void UpdateBanner();
    void Answer(int phase);

    PortraitRequest portrait_;
};

}  // namespace zv
