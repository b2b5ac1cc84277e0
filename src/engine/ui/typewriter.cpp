/*
 * Types a label out by raising its Revealed count in LateUpdate, with unscaled time paying for the
 * letters. text_ holds the text being typed; a label that differs from it counts as still typing,
 * and the next LateUpdate restarts it.
 */
#include "engine/ui/typewriter.h"

#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace zv {

bool Typewriter::IsTyping() const {
    const Label& label = *GetNode().Get<Label>();
    return label.Text != text_ || label.Revealed < std::ssize(label.Layout().Letters);
}

void Typewriter::Finish() {
    Label& label = *GetNode().Get<Label>();
    // Without this the next LateUpdate would see a new text and start over.
    text_ = label.Text;
    label.Revealed = Label::kAllLetters;
}

void Typewriter::Restart() {
    Label& label = *GetNode().Get<Label>();
    text_ = label.Text;
    label.Revealed = 0;
    wait_ = 0;
}

void Typewriter::LateUpdate() {
    Label& label = *GetNode().Get<Label>();
    if (label.Text != text_) Restart();
    if (!label.IsEnabled() || CharsPerSecond <= 0 || !IsTyping()) return;

    const auto& letters = label.Layout().Letters;
    // A slow frame reveals several letters: at 30 a second with no pauses, 0.09 s from a wait of
    // zero reveals three and leaves 0.01 s to wait.
    for (wait_ -= Time::UnscaledDelta(); wait_ < 0 && label.Revealed < std::ssize(letters); ++label.Revealed) {
        const auto next = static_cast<size_t>(label.Revealed) + 1;
        // The dots of "..." pause once, after the last.
        const bool word_ends = next == letters.size() || letters[next].Code <= ' ';
        wait_ += 1 / CharsPerSecond + (word_ends ? PauseAfter(letters[next - 1].Code) : 0);
    }
}

float Typewriter::PauseAfter(char32_t letter) const {
    if (letter == '.' || letter == '!' || letter == '?') return DelayOnPeriod;
    return letter == ',' ? DelayOnComma : 0;
}

}  // namespace zv
