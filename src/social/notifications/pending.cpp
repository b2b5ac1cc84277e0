// What is declared but not built yet.

#include "engine/core/diagnostics.h"
#include "social/notifications/notification_manager_script.h"

namespace zv {

// clang-format off
void NotificationManagerScript::DisplayNotification(NotificationType) { Pending("NotificationManagerScript::DisplayNotification"); }

// clang-format on

}  // namespace zv
