/*
 * Checks that subtitles exist and have lengths, that notices leave on time, and that lines shown
 * together are stacked. The stacking tests give the stack two cloned labels in place of its own,
 * so that no event writes to the lines being measured. The notice test keeps references to what it
 * posted and reads them as false once the notice is gone.
 */
#include "engine/ui/widgets.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_school.h"
#include "school/student/student_basics.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"
#include "social/notifications/notification_manager_script.h"
#include "social/notifications/notification_script.h"
#include "social/subtitles/subtitle_lines.h"
#include "social/subtitles/subtitle_script.h"
#include "social/subtitles/subtitle_stack_script.h"
#include "support/staged_school_test.h"

namespace zv {
namespace {

/// Two subtitle lines of the stack's own, out of the events' reach, which size theirs every frame.
struct OwnLines {
    // The references point into the staged scene and are good only as long as that scene stands.
    SubtitleStackScript& Stack;
    Label& First;
    Label& Second;
};

class CaptionsTest : public StagedSchoolTest {
protected:
    OwnLines StageTwoLines() {
        Stage({});
        SubtitleStackScript& stack = *GetScene().FindFirst<SubtitleStackScript>(Search::All);
        const Node& shared = stack.Labels[0]->GetNode();
        // The clones share the parent of the label they copy, so their local heights can be
        // compared with BaseY directly.
        Label& first = *Instantiate(shared, *shared.Parent()).Get<Label>();
        Label& second = *Instantiate(shared, *shared.Parent()).Get<Label>();
        stack.Labels = {first, second};
        return {stack, first, second};
    }
};

/// Shows the text on both lines at full size.
void ShowOnBoth(const OwnLines& lines, const char* text) {
    for (Label* label : {&lines.First, &lines.Second}) {
        label->Text = text;
        label->GetNode().SetLocalScale(1.0f);
    }
}

TEST_F(CaptionsTest, EveryKindOfSubtitleHasLines) {
    const SubtitleLines lines = SubtitleLines::Load();
    // Walks the kinds by number, so their values must run from 0 without gaps. A new kind without
    // lines fails here under its number.
    for (int kind = 0; kind < kSubtitleTypeCount; ++kind)
        EXPECT_FALSE(lines.All(static_cast<SubtitleType>(kind)).empty()) << "kind " << kind;
}

TEST_F(CaptionsTest, TaskLinesAreShownForAsLongAsTheGiversOwnLinesTakeToRead) {
    Stage({6});
    const SubtitleScript& subtitle = *Facet<ZelvireSchool>(Zelvire()).Subtitle;
    StudentScript& student = Student(6);
    // The number in a line's name is not always the giver's id: student 35 uses Task34Line. Id 34
    // therefore has no task line, throws below, and has a clip length of 0.
    for (const auto& [id, line] : {std::pair{6, SubtitleType::Task6Line}, {35, SubtitleType::Task34Line}}) {
        // One staged student is given other ids in turn, and gets the real one back before the
        // lengths are checked.
        Facet<StudentIdentity>(student).StudentID = id;
        EXPECT_EQ(Facet<StudentMethods>(student).TaskLineResponseType(), line) << id;
    }
    Facet<StudentIdentity>(student).StudentID = 34;
    EXPECT_THROW(Facet<StudentMethods>(student).TaskLineResponseType(), Error);
    Facet<StudentIdentity>(student).StudentID = 6;
    for (int phase = 0; phase < 6; ++phase) {
        EXPECT_GT(subtitle.GetClipLength(35, phase), 0) << phase;
        EXPECT_GT(subtitle.GetClipLength(6, phase), 0) << phase;
    }
    EXPECT_EQ(subtitle.GetClipLength(34, 0), 0);
}

TEST_F(CaptionsTest, ANoticeStaysFourSecondsUnlessThreeNewerOnesPushItOut) {
    Stage({});
    auto& manager = The<NotificationManagerScript>();
    const auto post = [&] {
        manager.DisplayNotification(NotificationType::Topic);
        // Takes the last child as the new notice, which relies on notices being appended under
        // their parent.
        return manager.NotificationParent->Children().back()->Get<NotificationScript>();
    };
    // The two are posted in this order. With two more behind them the first has three newer
    // notices and is pushed out, while the second has two and lives out its time.
    const Ref<NotificationScript> first = post(), second = post();
    post();
    post();
    RunSeconds(0.5f);
    EXPECT_FALSE(first);
    // The second notice is now 3.9 seconds old and still fully opaque. At 4.5 it is half faded,
    // and at 5.1 it is gone, so the fade takes about a second after the fourth.
    RunSeconds(3.4f);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Panel->Alpha(), 1);
    RunSeconds(0.6f);
    ASSERT_TRUE(second);
    EXPECT_NEAR(second->Panel->Alpha(), 0.5f, 0.05f);
    RunSeconds(0.6f);
    EXPECT_FALSE(second);
}

// Two talks heard at once stack their subtitles from the same place upwards; when one ends the other moves down.
TEST_F(CaptionsTest, TalksHeardAtOnceStackTheirSubtitles) {
    const OwnLines lines = StageTwoLines();
    const auto& [stack, first, second] = lines;
    ShowOnBoth(lines, "Did you hear that?");
    RunFrames(1);
    EXPECT_EQ(first.GetNode().LocalPosition().y, stack.BaseY);
    EXPECT_GE(second.GetNode().LocalPosition().y, stack.BaseY + first.Extent().y) << "over the first";
    // Scale decides whether a line takes up room: the text is still set, yet the other line moves
    // down.
    first.GetNode().SetLocalScale(0.0f);
    RunFrames(1);
    EXPECT_EQ(second.GetNode().LocalPosition().y, stack.BaseY);
}

// A player's cutscene may put a line where it likes: the stack leaves it there, and stacks the others without it.
TEST_F(CaptionsTest, ALineMovedByAnotherKeepsItsPlace) {
    const OwnLines lines = StageTwoLines();
    const auto& [stack, moved, other] = lines;
    // The stack first gets a frame to place both lines itself, so the move that follows is plainly
    // someone else's.
    RunFrames(1);
    constexpr float kScriptY = 300;
    moved.GetNode().SetLocalPosition({0, kScriptY, 0});
    ShowOnBoth(lines, "Meet me at the fountain");
    RunFrames(2);
    EXPECT_EQ(moved.GetNode().LocalPosition().y, kScriptY);
    EXPECT_EQ(other.GetNode().LocalPosition().y, stack.BaseY) << "stacked as if the moved line were not there";
}

}  // namespace
}  // namespace zv
