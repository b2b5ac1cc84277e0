/*
 * Checks that nothing a scene shows is covered by the on-screen touch controls. For each screen
 * size and scene, it touches the screen to bring up the controls, opens the screen to be tested,
 * and collects pixel rectangles from both canvases. Every shown widget is then compared with every
 * control.
 */
#include <functional>
#include <vector>

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "home/phone/pause_screen_script.h"
#include "home/scene_test.h"
#include "modes/mission/mission_mode_menu_script.h"

namespace zv {
namespace {

// A scene and the steps that bring up its fullest view; by default it is taken as it loads.
struct Crowded {
    const char* Scene;
    std::function<void()> Open = [] {};
};

class TouchClearanceTest : public SceneTest {
protected:
    /// The pixels that each widget below the node named `root` covers, on the canvas in front of that camera.
    std::vector<Rect> ShownUnder(const char* camera, const char* root) {
        std::vector<Rect> rects;
        // A null root leaves top empty, and then every widget on the canvas counts.
        const Ref<Node> top = root ? GetScene().Find(root) : Ref<Node>();
        const Canvas& canvas = *GetScene().Find(camera)->GetInChildren<Canvas>(Search::All);
        canvas.VisitShown([&](const Widget& widget, const Mat4& to_pixels, float alpha, const Rect& clip) {
            // Widgets that are almost invisible cannot crowd anything.
            if (alpha < 0.05f || (top && !widget.GetNode().IsWithin(*top))) return;
            const Vec2 a(to_pixels * Vec4(widget.Low(), 0, 1)), b(to_pixels * Vec4(widget.High(), 0, 1));
            // The transform may flip an axis, so the corners are sorted again before being cut to
            // the clip. A widget wholly outside the clip ends with low above high and is dropped.
            const Vec2 low = glm::max(glm::min(a, b), clip.Min()), high = glm::min(glm::max(a, b), clip.Max());
            if (low.x < high.x && low.y < high.y) rects.push_back(Rect{low.x, low.y, high.x - low.x, high.y - low.y});
        });
        return rects;
    }

    void OpenMissionWindow(int entry) {
        Press(Button::A);
        The<MissionModeMenuScript>().Selected = entry;
        Press(Button::A);
        RunSeconds(1);
    }
};

bool Overlap(const Rect& a, const Rect& b) {
    // Edges that only touch do not overlap: a box from 0 to 10 and one from 10 to 20 pass.
    return a.X < b.X + b.Width && b.X < a.X + a.Width && a.Y < b.Y + b.Height && b.Y < a.Y + a.Height;
}

TEST_F(TouchClearanceTest, NothingOnTheRoadLiesUnderTheOnScreenControls) {
    const std::vector<Crowded> screens = {
        {"WelcomeScene"},
        {"SponsorScene"},
        {"CalendarScene"},
        {"CalendarScene", [this] { Press(Button::Y), RunSeconds(2.5f); }},
        {"ChoiceScene"},
        {"TitleScene"},
        {"RavozaScene"},
        {"IntroScene"},
        {"PhoneScene"},
        {"AboutScene",
         [this] {
             // The panels slide in slowly, and come to rest.
             for (int panel = 0; panel < 4; ++panel) Press(Button::A);
             RunSeconds(8);
         }},
        {"HomeScene",
         [this] {
             // The stats, the widest page.
             Press(Button::Start);
             auto& phone = The<PauseScreenScript>();
             phone.Column = 1;
             phone.UpdateSelection();
             Press(Button::A);
             RunSeconds(1);
         }},
        {"MissionModeScene", [this] { OpenMissionWindow(MissionModeMenuScript::kRandomEntry); }},
        {"MissionModeScene", [this] { OpenMissionWindow(MissionModeMenuScript::kCustomEntry); }},
    };
    // One size is 16:9 and the other 20:9, as the wider screen lays things out differently. It is
    // set before Enter so that the scene starts with it.
    for (const glm::ivec2& size : {glm::ivec2(1280, 720), glm::ivec2(1600, 720)}) {
        Screen::SetSize(size);
        for (const Crowded& crowded : screens) {
            SCOPED_TRACE(testing::Message() << crowded.Scene << " at " << size.x);
            Enter(crowded.Scene, 2.2f);
            // A short touch makes the controls appear; it is lifted again before the screen is
            // opened.
            InputState::Current().SetFinger(1, {0.5f, 0.05f}, true);
            RunFrames(2);
            InputState::Current().SetFinger(1, {0.5f, 0.05f}, false);
            RunFrames(2);
            crowded.Open();
            const auto controls = ShownUnder("Touch Camera", nullptr);
            // Without visible controls the count below would be 0 and prove nothing.
            ASSERT_GT(controls.size(), 10u);
            int crowding = 0;
            for (const Rect& shown : ShownUnder("UI Camera", "WindowLayer")) {
                for (const Rect& control : controls) crowding += Overlap(shown, control);
            }
            EXPECT_EQ(crowding, 0);
        }
    }
    // The screen size outlives the scene, so it is put back for the tests that follow.
    Screen::SetSize({1280, 720});
}

}  // namespace
}  // namespace zv
