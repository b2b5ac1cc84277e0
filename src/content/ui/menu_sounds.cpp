/*
 * Plays menu clicks from this frame's input, but only while the prompt bar shows and the matching
 * button glyph is enabled.
 */
#include "content/ui/menu_sounds.h"

#include "engine/audio/audio_source.h"
#include "player/input/input_manager_script.h"
#include "player/prompts/prompt_bar_script.h"

namespace zv {

void MenuSounds::Update() {
    if (!PromptBar->Show) return;
    const auto offers = [&](Slot slot) { return PromptBar->Button[slot]->IsEnabled(); };
    const InputManagerScript& taps = *InputManager;
    // Both directions share one test, so tapping two at once still makes a single move sound.
    if ((offers(Slot::UpDown) && (taps.TappedUp || taps.TappedDown)) ||
        (offers(Slot::LeftRight) && (taps.TappedLeft || taps.TappedRight))) {
        PlaySound("ui_move");
    }
    if (offers(Slot::A) && Input::Pressed(Button::A)) PlaySound("ui_accept");
    if (offers(Slot::B) && Input::Pressed(Button::B)) PlaySound("ui_back");
}

}  // namespace zv
