#include "content/day/features.h"
#include "content/day/school_day.h"
#include "player/zelvire/zelvire_script.h"
#include "social/notifications/notification_manager_script.h"
#include "social/subtitles/subtitle_script.h"

namespace zv {

void AddCaptions(SchoolDay& day) {
    ZelvireScript& zelvire = day.The<ZelvireScript>();
    zelvire.Subtitle = day.Add<SubtitleScript>("Subtitle");
    zelvire.NotificationManager = day.Add<NotificationManagerScript>("NotificationManager");
}

}  // namespace zv
