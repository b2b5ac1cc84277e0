#include "content/ui/hint_row.h"
#include "content/ui/interface.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite.h"
#include "player/prompts/prompt_bar_script.h"
#include "support/engine_test.h"

namespace zv {
namespace {

// Her heart monitor is 330 units wide in the bottom right corner; the prompt bar between the corners stays clear of
// it at 16:9 however many hints it has, and a short bar keeps its full size.
using HintRowTest = EngineTest;

TEST_F(HintRowTest, ALongPromptBarStaysClearOfTheCardsInTheBottomCorners) {
    const glm::ivec2 screen = Screen::Size();
    Screen::SetSize({1280, 720});
    PromptBarScript& bar = InterfaceOf(GetScene()).PromptBar;
    const HintRow& row = *bar.GetNode().GetInChildren<HintRow>();
    const auto half_width = [&] { return row.Plate->Size.x * row.GetNode().LocalScale().x / 2; };

    bar.Open({.A = "Confirm", .B = "Back", .UpDown = "Change"});
    RunFrames(2);
    EXPECT_EQ(row.GetNode().LocalScale().x, 1);

    bar.Open({.A = "Confirm",
              .B = "Back",
              .X = "Page Down",
              .Y = "Page Up",
              .UpDown = "Change",
              .LeftRight = "Increase/Decrease"});
    RunFrames(2);
    EXPECT_LE(half_width(), Canvas::Width() / 2 - 330);
    Screen::SetSize(screen);
}

}  // namespace
}  // namespace zv
