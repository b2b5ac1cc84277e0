#pragma once

#include <deque>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets.h"

namespace zv {

/// A card at the top of the screen that shows the game's notices one after another, such as a damaged file of the
/// player's or a save that failed. It counts real time, so that a paused game shows them too.
class NoticeCardScript : public Behaviour {
public:
    static constexpr float kShowSeconds = 6;

    WIRED(Panel, Panel);
    WIRED(Label, Text);

    void Start() override;
    void Update() override;

private:
    std::deque<std::string> queue_;
    float shown_for_ = 0;
};

}  // namespace zv
