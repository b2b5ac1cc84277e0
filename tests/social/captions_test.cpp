#include "engine/ui/widgets.h"
#include "social/notifications/notification_manager_script.h"
#include "social/notifications/notification_script.h"
#include "social/subtitles/subtitle_lines.h"
#include "support/staged_school_test.h"

namespace zv {
namespace {

using CaptionsTest = StagedSchoolTest;

TEST_F(CaptionsTest, EveryKindOfSubtitleHasLines) {
    const SubtitleLines lines = SubtitleLines::Load();
    for (int kind = 0; kind < kSubtitleTypeCount; ++kind)
        EXPECT_FALSE(lines.All(static_cast<SubtitleType>(kind)).empty()) << "kind " << kind;
}

TEST_F(CaptionsTest, ANoticeStaysFourSecondsUnlessThreeNewerOnesPushItOut) {
    Stage({});
    auto& manager = The<NotificationManagerScript>();
    const auto post = [&] {
        manager.DisplayNotification(NotificationType::Topic);
        return manager.NotificationParent->Children().back()->Get<NotificationScript>();
    };
    const Ref<NotificationScript> first = post(), second = post();
    post();
    post();
    RunSeconds(0.5f);
    EXPECT_FALSE(first);
    RunSeconds(3.4f);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Panel->Alpha(), 1);
    RunSeconds(0.6f);
    ASSERT_TRUE(second);
    EXPECT_NEAR(second->Panel->Alpha(), 0.5f, 0.05f);
    RunSeconds(0.6f);
    EXPECT_FALSE(second);
}

}  // namespace
}  // namespace zv
