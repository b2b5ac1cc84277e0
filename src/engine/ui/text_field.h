#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace zv {

class Widget;

/// Lets the player type into the label on its node, whose text is the value. While it has the focus, Backspace erases,
/// Ctrl+V pastes, Ctrl+C copies, and Enter or Escape gives the focus up.
class TextField : public Behaviour {
public:
    int MaxLetters = 64;
    /// The only characters that it takes; empty for all.
    std::string Allowed;
    /// The text can only be copied.
    bool ReadOnly = false;
    /// Keeps the keys from working as buttons meanwhile. A field for digits can do without.
    bool TakesKeyboard = true;
    /// Blinks after the text.
    Ref<Widget> Caret;

    bool HasFocus() const { return focused_; }
    void SetFocus(bool focused);
    /// Appends as much of `text` as it accepts.
    void Insert(std::string_view text);
    void EraseLast();

    void Update() override;
    void OnDisable() override { SetFocus(false); }

private:
    void ReadKeys();
    void PlaceCaret();

    bool focused_ = false;
    float erase_held_ = 0;
};

}  // namespace zv
