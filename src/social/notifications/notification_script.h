#pragma once

#include <array>

#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "social/fwd.h"

namespace zv {

/// One notice. It fades after a while, or sooner when newer ones push it out.
class NotificationScript : public Behaviour {
public:
    Ref<NotificationManagerScript> NotificationManager;
    std::array<Ref<Sprite>, 2> Icon;
    WIRED(Panel, Panel);
    WIRED(Label, Label);
    bool Display = true;
    float Timer = 0;
    /// 1 for the day's first.
    int ID = 0;

    void OnCreate() override;
    void Update() override;
};

}  // namespace zv
