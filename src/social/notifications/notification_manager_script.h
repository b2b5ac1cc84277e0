#pragma once

#include "engine/scene/behaviour.h"

namespace zv {

enum class NotificationType {
    Bloody,
    Body,
    Insane,
    Armed,
    Snooping,
    Intrude,
    Late,
    Daro,
    Topic,
    Opinion,
    Complete,
    Exfiltrate,
    ClassSoon,
    ClassNow,
};

/// Posts the short notices at the top of the screen.
class NotificationManagerScript : public Behaviour {
public:
    void DisplayNotification(NotificationType type);
};

}  // namespace zv
