#pragma once

#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/input/fwd.h"

namespace zv {

class CalendarScript;

/// Fades one panel out and then the other in, and tells whether both are done.
bool SwapPanels(Panel& leaving, Panel& coming);

/// The calendar's two scrolling lists of challenges. It is enabled only while they show.
class ChallengeScript : public Behaviour {
public:
    WIRED(InputManagerScript, InputManager);
    WIRED(CalendarScript, Calendar);
    WIRED(Node, ViewButton);
    WIRED(Node, Arrows);
    Array<Ref<Node>> ChallengeList;
    /// How many each list holds.
    Array<int> Challenges;
    Array<Ref<Panel>> Panels;
    WIRED(Panel, ChallengePanel);
    WIRED(Panel, CalendarPanel);
    WIRED(Picture, LargeIcon);
    WIRED(Sprite, Shadow);

    bool Viewing = false;
    bool Switch = false;
    int List = 0;

    void ResetPanel();
    void Update() override;

private:
    void ShowList();
    void Scroll();
};

/// One challenge of a list, which stands out while it is in the middle of the screen.
class ChallengeIconScript : public Behaviour {
public:
    WIRED(Picture, LargeIcon);
    WIRED(Sprite, IconFrame);
    WIRED(Sprite, NameFrame);
    /// Only those that can be viewed have one.
    Ref<Picture> Icon;
    WIRED(Label, Name);
    float Dark = 0;

    void Start() override;
    void Update() override;

private:
    bool love_sick_ = false;
};

}  // namespace zv
