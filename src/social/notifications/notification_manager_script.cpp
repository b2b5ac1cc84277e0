/*
 * Turns events into notices stacked under one scrolling parent, and announces the class bells as
 * the clock passes them. NotificationsSpawned ties it together: it places each new notice, sets
 * how far the parent scrolls and numbers the notices, which compare their ID with it to know when
 * to leave.
 */
#include "social/notifications/notification_manager_script.h"

#include "engine/audio/audio_source.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_state.h"
#include "school/time/clock_script.h"
#include "social/notifications/notification_script.h"
#include "state/globals/conversation_globals.h"

namespace zv {
namespace {

constexpr float kArrivalY = 0.60275f;
constexpr float kSpacing = 0.049f;
// Easing slows down as it nears its goal, so the last thousandth is not chased.
constexpr float kScrolledEnough = 0.001f;

struct Message {
    const char* Text;
    const char* Icon;
};

/// In the order of NotificationType.
constexpr Message kNotificationMessages[] = {
    {"Visibly Bloody", "NoticeWarning"}, {"Near Body", "NoticeWarning"},        {"Visibly Insane", "NoticeWarning"},
    {"Visibly Armed", "NoticeWarning"},  {"Visibly Snooping", "NoticeWarning"}, {"Intruding", "NoticeWarning"},
    {"Late For Class", "NoticeBell"},    {"Learned New Daro", "NoticeTalk"},    {"Learned New Topic", "NoticeTalk"},
    {"Learned Opinion", "NoticeTalk"},   {"Mission Complete", "Star"},          {"Leave School", "Star"},
    {"Class Begins Soon", "NoticeBell"}, {"Class Begins Now", "NoticeBell"},
};

// Must stay in ascending order, because Phase walks through it once and looks at one bell at a
// time.
constexpr std::pair<float, NotificationType> kClassBells[] = {
    {8.4f, NotificationType::ClassSoon},
    {8.5f, NotificationType::ClassNow},
    {13.4f, NotificationType::ClassSoon},
    {13.5f, NotificationType::ClassNow},
};

}  // namespace

void NotificationManagerScript::Update() {
    const float scrolled = -kSpacing * static_cast<float>(NotificationsSpawned);
    if (NotificationParent->LocalPosition().y > scrolled + kScrolledEnough) NotificationParent->EaseLocalY(scrolled);

    // Phase counts from 1, so after the fourth bell it is 5 and nothing more is announced.
    if (Phase > std::ssize(kClassBells)) return;
    const auto& [hour, type] = kClassBells[Phase - 1];
    if (Clock->HourTime <= hour) return;
    DisplayNotification(type);
    ++Phase;
}

void NotificationManagerScript::PassBells(float hour) {
    while (Phase <= std::ssize(kClassBells) && kClassBells[Phase - 1].first < hour) ++Phase;
}

void NotificationManagerScript::DisplayNotification(NotificationType type) {
    if (Facet<ZelvireState>(Zelvire).Egg) return;
    Node& node = Instantiate(*Notification, NotificationParent);
    // The offset cancels the parent's scroll. With three notices posted the parent rests at -0.147
    // and the fourth is placed 0.147 higher, so it appears at 0.60275; the count then rises and
    // the stack moves down by 0.049.
    node.SetLocalPose({0, kArrivalY + kSpacing * static_cast<float>(NotificationsSpawned), 0}, kNoRotation);
    NotificationScript& notice = *node.Get<NotificationScript>();
    const Message& message = kNotificationMessages[static_cast<int>(type)];
    notice.NotificationManager = this;
    notice.Label->Text = message.Text;
    for (const Ref<Sprite>& icon : notice.Icon) icon->SetSpriteName(message.Icon);
    notice.ID = ++NotificationsSpawned;
    GetNode().Get<AudioSource>()->Play();
}

void NotificationManagerScript::DiscoverTopic(int topic) {
    if (ConversationGlobals::GetTopicDiscovered(topic)) return;
    ConversationGlobals::SetTopicDiscovered(topic, true);
    DisplayNotification(NotificationType::Topic);
}

// The topic comes first, so its notice is posted before the opinion's. An opinion already known
// posts nothing further.
void NotificationManagerScript::LearnOpinion(int topic, int student_id) {
    DiscoverTopic(topic);
    if (ConversationGlobals::GetTopicLearnedByStudent(topic, student_id)) return;
    DisplayNotification(NotificationType::Opinion);
    ConversationGlobals::SetTopicLearnedByStudent(topic, student_id, true);
}

}  // namespace zv
