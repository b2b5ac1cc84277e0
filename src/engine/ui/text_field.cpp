/*
 * Edits the text of the label on the same node, always at its end. Update reads the keys while the
 * field has the focus, then places the caret. Typed and pasted text both go through Insert, which
 * filters it letter by letter. The label holds the only copy of the value, so its length is
 * counted anew each time.
 */
#include "engine/ui/text_field.h"

#include "engine/input/input.h"
#include "engine/platform/clipboard.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace zv {
namespace {

constexpr float kRepeatDelay = 0.4f;
constexpr float kRepeatInterval = 0.05f;

int LetterCount(std::string_view text) {
    return static_cast<int>(DecodeUtf8(text).size());
}

}  // namespace

void TextField::SetFocus(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    if (!ReadOnly) Input::SetTyping(focused, TakesKeyboard);
}

void TextField::Insert(std::string_view text) {
    std::string& value = GetNode().Get<Label>()->Text;
    while (!text.empty() && LetterCount(value) < MaxLetters) {
        const std::string_view letter = FirstLetters(text, 1);
        text.remove_prefix(letter.size());
        // Drops line breaks and other control characters. The cast matters: bytes of letters
        // beyond ASCII could otherwise be negative and fail the test.
        const bool printable = static_cast<unsigned char>(letter.front()) >= ' ';
        if (printable && (Allowed.empty() || Allowed.find(letter) != std::string::npos)) value += letter;
    }
}

void TextField::EraseLast() {
    std::string& value = GetNode().Get<Label>()->Text;
    // Cuts a whole letter, however many bytes it has. On an empty text the count is -1, for which
    // FirstLetters gives an empty view.
    value.resize(FirstLetters(value, LetterCount(value) - 1).size());
}

void TextField::Update() {
    if (focused_) ReadKeys();
    if (Caret) PlaceCaret();
}

void TextField::ReadKeys() {
    const bool control = Input::Held(Key::LeftControl) || Input::Held(Key::RightControl);
    // Copying comes before the check for ReadOnly, so it works in such a field too.
    if (control && Input::Pressed(Key::C)) WriteClipboard(GetNode().Get<Label>()->Text);
    if (ReadOnly) return;
    if (control && Input::Pressed(Key::V)) Insert(ReadClipboard());
    Insert(Input::TypedText());

    erase_held_ = Input::Held(Key::Backspace) ? erase_held_ + Time::UnscaledDelta() : 0;
    // The first press erases at once. After 0.4 seconds, taking the interval off again makes the
    // next erasure due 0.05 seconds later, with at most one a frame.
    if (erase_held_ > kRepeatDelay) {
        erase_held_ -= kRepeatInterval;
        EraseLast();
    } else if (Input::Pressed(Key::Backspace)) {
        EraseLast();
    }
    if (TakesKeyboard && (Input::Pressed(Key::Return) || Input::Pressed(Key::Escape))) SetFocus(false);
}

void TextField::PlaceCaret() {
    // Shown for the first 0.6 of each second, in unscaled time.
    Caret->SetEnabled(focused_ && !ReadOnly && Repeat(Time::UnscaledNow(), 1) < 0.6f);
    Caret->GetNode().SetLocalX(GetNode().Get<Label>()->High().x + Caret->Size.x);
}

}  // namespace zv
