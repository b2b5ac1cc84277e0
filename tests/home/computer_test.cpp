#include "engine/ui/widgets.h"
#include "home/house/home_camera_script.h"
#include "home/house/home_hub.h"
#include "home/house/home_internet_script.h"
#include "home/house/home_zelvire_script.h"
#include "home/scene_test.h"
#include "state/globals/event_globals.h"
#include "state/globals/home_globals.h"

namespace zv {
namespace {

class ComputerTest : public SceneTest {
protected:
    HomeInternetScript& Board() { return The<HomeInternetScript>(); }

    /// Opens the editor with every field filled, the rival's name as the portrait grid would write it.
    void WriteAPost() {
        EventGlobals::Event2 = true;
        HomeGlobals::Night = true;
        Enter("HomeScene", 1.1f);
        The<HomeZelvireScript>().GetNode().SetPosition(
            The<HomeCameraScript>().Triggers[kComputer]->GetNode().Position());
        RunSeconds(0.2f);
        Press(Button::A);
        RunSeconds(0.5f);
        Press(Button::A);
        Board().Student = 7;
        Board().PostLabels[1]->Text = "Viveda Orizane";
        for (int field = 2; field <= 3; ++field) {
            Tap(Key::Right);
            Press(Button::A);
            Press(Button::A);
        }
        ASSERT_TRUE(Board().PostLabel->IsActiveSelf());
    }
};

TEST_F(ComputerTest, APostSentFromAnOpenListLeavesNoListOverTheFeed) {
    WriteAPost();
    Press(Button::A);
    ASSERT_TRUE(Board().ShowMenu);
    Press(Button::X);
    EXPECT_TRUE(Board().PostSequence);
    EXPECT_FALSE(Board().ShowMenu);
    RunSeconds(1);
    EXPECT_LT(Board().Menu->LocalScale().x, 0.01f);
}

// A skips two seconds, and one press can carry the timer over the whole scroll.
TEST_F(ComputerTest, HerPostShowsEvenWhenTheScrollIsSkipped) {
    WriteAPost();
    Press(Button::X);
    ASSERT_TRUE(Board().PostSequence);
    Board().Timer = 0.99f;
    Press(Button::A);
    EXPECT_GT(Board().Timer, 3);
    EXPECT_TRUE(Board().ZelvirePost->IsActiveSelf());
}

}  // namespace
}  // namespace zv
