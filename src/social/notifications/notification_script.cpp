/*
 * Keeps a notice up until its time is over or newer ones crowd it, then fades it and destroys its
 * node.
 */
#include "social/notifications/notification_script.h"

#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "social/notifications/notification_manager_script.h"
#include "state/globals/mission_mode_globals.h"

namespace zv {
namespace {

constexpr float kShownSeconds = 4;
constexpr int kNewerOnesAllowed = 2;
constexpr float kPushedOutFadeSpeed = 3;

}  // namespace

void NotificationScript::OnCreate() {
    if (!MissionModeGlobals::MissionMode) return;
    for (const Ref<Sprite>& icon : Icon) icon->Tint = kWhite;
    Label->Tint = kWhite;
}

void NotificationScript::Update() {
    // With two newer ones allowed, notice 1 is pushed out when the fourth is posted, as 4 > 1 + 2.
    // This is worked out anew each frame, so a notice already fading slowly speeds up when it is
    // crowded.
    const bool pushed_out = NotificationManager->NotificationsSpawned > ID + kNewerOnesAllowed;
    if (Display) {
        Display = !TimerPassed(Timer, kShownSeconds) && !pushed_out;
    } else if (Panel->FadeTo(0, pushed_out ? kPushedOutFadeSpeed : 1)) {
        GetNode().Destroy();
    }
}

}  // namespace zv
