/*
 * Plays the love confession between suitor and rival from start to finish in a running school and
 * checks what it leaves behind. BeginConfession stops the clock and takes control from Zelvire and
 * the suitor; the test then pages through the dialogue with the A button until the scene disables
 * itself. After that the pair must be recorded as a couple, and time, movement and camera must be
 * back.
 */
#include "engine/ui/widgets.h"
#include "player/camera/orbit_camera.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/love/love_manager_script.h"
#include "school/student/student_identity.h"
#include "school/student/student_ids.h"
#include "school/time/clock_script.h"
#include "social/love/confession_scene_script.h"
#include "state/globals/dating_globals.h"
#include "support/school_test.h"

namespace zv {
namespace {

using ConfessionSceneTest = SchoolTest;

TEST_F(ConfessionSceneTest, FourPagesOneKissAndACoupleAfterwards) {
    EnterSchool();
    LoveManagerScript& love = The<LoveManagerScript>();
    ConfessionSceneScript& scene = The<ConfessionSceneScript>();
    ASSERT_FALSE(scene.IsEnabled());
    love.Suitor = Student(kSuitorID);
    love.Rival = Student(kVivedaID);
    love.BeginConfession();
    EXPECT_TRUE(Clock().StopTime);
    EXPECT_FALSE(Facet<ZelvireActions>(Zelvire()).CanMove);
    EXPECT_FALSE(Facet<Behaviour>(Student(kSuitorID)).IsEnabled());

    std::vector<std::string> pages;
    int kisses = 0;
    bool kissing = false;
    // Ten presses is a ceiling that makes a scene stuck in its dialogue fail instead of looping
    // on.
    for (int press = 0; press < 10 && scene.Phase <= 2; ++press) {
        ASSERT_TRUE(RunUntil(
            [&] {
                // Counts only the change from not kissing to kissing, so a kiss that lasts many
                // polls is one kiss.
                if (scene.Kissing && !kissing) ++kisses;
                kissing = scene.Kissing;
                return scene.Phase > 2 || (scene.ShowLabel && scene.Label->Alpha() == 1);
            },
            5));
        // The press on the last page moves Phase past 2; without leaving here the old label would
        // be stored as a fifth page.
        if (scene.Phase > 2) break;
        pages.push_back(scene.Label->Text);
        EXPECT_EQ(scene.Kissing || kisses > 0, pages.size() == 4) << pages.size();
        Press(Button::A);
    }
    ASSERT_EQ(pages.size(), 4);
    // Text is read from index 1, so pages[0] matches Text[1] and pages[3] matches Text[4].
    for (size_t page = 0; page < pages.size(); ++page) EXPECT_EQ(pages[page], scene.Text[page + 1]);
    EXPECT_EQ(kisses, 1);

    ASSERT_TRUE(RunUntil([&] { return !scene.IsEnabled(); }, 5));
    EXPECT_EQ(DatingGlobals::SuitorProgress, 2);
    EXPECT_EQ(Facet<StudentIdentity>(Student(kSuitorID)).CoupleID, kVivedaID);
    EXPECT_EQ(Facet<StudentIdentity>(Student(kVivedaID)).CoupleID, kSuitorID);
    EXPECT_FALSE(Clock().StopTime);
    EXPECT_TRUE(Facet<ZelvireActions>(Zelvire()).CanMove);
    EXPECT_TRUE(Facet<ZelvireScreen>(Zelvire()).OrbitCamera->IsEnabled());
    EXPECT_EQ(scene.Darkness->Alpha(), 0);
}

}  // namespace
}  // namespace zv
