#include "crime/traps/pickpocket_minigame_script.h"
#include "driver/registry.h"
#include "driver/scripted_input.h"
#include "engine/scene/scene.h"

namespace zv {
namespace {

constexpr Button kAsked[] = {Button::A, Button::B, Button::X, Button::Y};
// A button is asked for within a second of the last.
constexpr int kWaitFrames = 90;

void Press(Driver& driver, Button button) {
    SetScripted(button, true);
    driver.RunFrames(1);
    SetScripted(button, false);
    driver.RunFrames(1);
}

/// `answer [wrong]`: waits for the timed-press minigame to ask for a button, then presses it, or another.
const Keyword<Action> kAnswer("answer", [](Words& words) -> Action {
    return [wrong = words.Take("wrong")](Driver& driver) {
        const auto asked = [&driver] {
            const Ref<PickpocketMinigameScript> game = driver.GetScene().FindFirst<PickpocketMinigameScript>();
            return game && game->Show ? game->ButtonID : 0;
        };
        for (int frame = 0; frame < kWaitFrames && asked() == 0; ++frame) driver.RunFrames(1);
        const int id = asked();
        if (id == 0) throw ScriptError("no button was asked for");
        Press(driver, kAsked[wrong ? id % std::size(kAsked) : id - 1]);
    };
});

}  // namespace
}  // namespace zv
