#pragma once

#include <string>

#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"
#include "social/fwd.h"
#include "state/enums.h"

namespace zv {

/// The window in which she confirms joining or quitting a club, or taking part in today's activity; and the
/// panel that describes the activity while it runs.
class ClubWindowScript : public Behaviour {
public:
    WIRED(ClubManagerScript, ClubManager);
    WIRED(PromptBarScript, PromptBar);
    WIRED(ZelvireScript, Zelvire);
    WIRED(Node, ActivityWindow);
    WIRED(Node, ClubDaro);
    WIRED(Node, Window);
    WIRED(Node, Warning);
    /// By `ClubType`.
    Array<std::string> ActivityDescs, ClubNames, ClubDescs;
    std::string MedAtmosphereDesc, LowAtmosphereDesc;
    WIRED(Label, ActivityLabel);
    WIRED(Label, BottomLabel);
    WIRED(Label, ClubName);
    WIRED(Label, ClubDesc);
    bool PerformingActivity = false, Activity = false, Quitting = false;
    float Timer = 0;
    ClubType Club = ClubType::None;

    void Start() override;
    void Update() override;

    /// Fills the window for `Club`, in the mode that `Quitting` or `Activity` says, and opens it.
    void UpdateWindow();

private:
    void Accept();
    void Decline();
    /// Hands her answer back to the leader, who speaks the line of `phase`.
    void Answer(int phase);
    void ScaleActivityPanel();
};

}  // namespace zv
