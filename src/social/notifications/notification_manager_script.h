#pragma once

#include "engine/scene/behaviour.h"
#include "player/fwd.h"
#include "school/fwd.h"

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

/// Posts the short notices that stack up on the screen, the class bells' among them.
class NotificationManagerScript : public Behaviour {
public:
    WIRED(ZelvireScript, Zelvire);
    WIRED(ClockScript, Clock);
    /// It scrolls down, so that each notice arrives in the same place.
    WIRED(Node, NotificationParent);
    /// A template.
    WIRED(Node, Notification);
    int NotificationsSpawned = 0;
    /// The next class bell to announce, from 1.
    int Phase = 1;

    void Update() override;

    void DisplayNotification(NotificationType type);
    /// Spends the bells up to that hour unannounced: a lesson that leaps the clock has already begun.
    void PassBells(float hour);
    /// Stores a topic of conversation as discovered and says so, unless she knew it already.
    void DiscoverTopic(int topic);
    /// The same, and then that student's opinion of it.
    void LearnOpinion(int topic, int student_id);
};

}  // namespace zv
