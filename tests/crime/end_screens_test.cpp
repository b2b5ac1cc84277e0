/*
 * Drives the game-over menu and the end-of-day account page in a staged school and measures where
 * their widgets land. Both tests work in canvas heights: CanvasY carries a point from a widget's
 * node into canvas space, while the menu test projects her head and feet through the figure camera
 * onto the same scale. The screens are switched on through their nodes, and frames have to run
 * before a size, position or texture is read back.
 */
#include "content/crime/account_page.h"
#include "crime/police/end_of_day_script.h"
#include "crime/police/heartbroken_script.h"
#include "crime/police/police_script.h"
#include "engine/render/camera.h"
#include "engine/scripting.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "school/time/clock_script.h"
#include "support/staged_school_test.h"

namespace zv {
namespace {

class EndScreens : public StagedSchoolTest {
protected:
    /// How high on the canvas a point of a widget's own node lies.
    static float CanvasY(const Widget& widget, const Vec3& local) {
        // Needs a Canvas on the widget's node or above it. Going through world space takes in the
        // offsets and scales of the nodes in between.
        const Node* canvas = &widget.GetNode();
        while (!canvas->Get<Canvas>()) canvas = canvas->Parent();
        return canvas->InverseTransformPoint(widget.GetNode().TransformPoint(local)).y;
    }
    AccountPage& OpenAccountAt(float hour) {
        // SetTime takes minutes, so an hour of 8 + 5/60 becomes 485. The clock is set before the
        // page's node is switched on.
        Clock().SetTime(hour * 60);
        Police().EndOfDay->GetNode().SetActive(true);
        RunFrames(3);
        return *Police().EndOfDay->GetNode().Get<AccountPage>();
    }
};

TEST_F(EndScreens, TheGameOverMenuLeavesHerWholeFigureClearWhicheverWaySheFaces) {
    for (const float yaw : {0.0f, 135.0f, 250.0f}) {
        SCOPED_TRACE(yaw);
        Stage({});
        PlaceHer(InCorridor(0), yaw);
        HeartbrokenScript& screen = *GetScene().FindFirst<HeartbrokenScript>(Search::All);
        screen.HeartbrokenCamera->SetActive(true);
        ASSERT_TRUE(Await([&] { return screen.Options.Last()->Alpha() >= 1; }, 20));

        const Camera& lens = *screen.FigureCamera;
        const auto on_canvas = [&](const Vec3& point) {
            // Viewport 0.5 is the canvas centre, height 0, and viewport 0 is the bottom edge,
            // -kHeight / 2.
            return (lens.WorldToViewport(point).y - 0.5f) * Canvas::kHeight;
        };
        const float crown = on_canvas(Facet<ZelvireRig>(Zelvire()).Head->Position() + kUp * 0.15f),
                    soles = on_canvas(Facet<ZelvireMethods>(Zelvire()).Position());
        const Label& lowest = *screen.Options.Last();
        // The crown, 0.15 above the head's node, has to stay under the lower edge of the last
        // entry.
        EXPECT_LT(crown, CanvasY(lowest, {0, -lowest.Extent().y / 2, 0}));
        EXPECT_GT(soles, -Canvas::kHeight / 2);
        EXPECT_LT(std::abs(lens.WorldToViewport(Facet<ZelvireRig>(Zelvire()).Head->Position()).x - 0.5f), 0.2f);
        Shot(fmt::format("game_over_menu_{}", yaw));
    }
    // The cursor steps 50 down an entry, and the entries not chosen shrink to half.
    HeartbrokenScript& screen = *GetScene().FindFirst<HeartbrokenScript>(Search::All);
    // Selected counts from one: 3 leaves Options[2] at full size while Options[0] shrinks.
    screen.Cursor->Selected = 3;
    RunSeconds(1);
    EXPECT_NEAR(screen.Cursor->GetNode().LocalPosition().y, 105, 0.5f);
    EXPECT_NEAR(screen.Options[0]->GetNode().LocalScale().x, 0.5f, 0.01f);
    EXPECT_NEAR(screen.Options[2]->GetNode().LocalScale().x, 1, 0.01f);
}

TEST_F(EndScreens, TheAccountsCardHugsItsParagraphUnderTheSkyOfTheHour) {
    Stage({});
    AccountPage& page = OpenAccountAt(8 + 5.0f / 60);
    EXPECT_EQ(page.Sky->Texture, page.Skies[0]);
    page.Paragraph->Text = "The police arrive at school.";
    RunFrames(2);
    const float short_card = page.Card->Size.y;
    page.Paragraph->Text.clear();
    for (int sentence = 0; sentence < 8; ++sentence)
        page.Paragraph->Text += "The police question every student again. ";
    RunFrames(2);
    EXPECT_GT(page.Card->Size.y, short_card + 100);
    EXPECT_GT(page.Card->Size.y, page.Paragraph->Extent().y);
    // The badge rides on the top edge.
    EXPECT_NEAR(page.Badge->LocalPosition().y, page.Card->GetNode().LocalPosition().y + page.Card->Size.y / 2, 0.01f);

    for (const auto& [hour, sky] : {std::pair{18.0f, 1}, std::pair{21.0f, 2}}) {
        Clock().SetTime(hour * 60);
        RunFrames(2);
        EXPECT_EQ(page.Sky->Texture, page.Skies[sky]) << hour;
    }
}

}  // namespace
}  // namespace zv
