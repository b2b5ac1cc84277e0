#pragma once

#include <string>
#include <string_view>

#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace zv {

/// The indices of a prompt bar's slots.
enum class Slot { A, B, X, Y, UpDown, LeftRight };

/// A text for each slot of the bar; those left out stay empty.
struct PromptTexts {
    std::string_view A{}, B{}, X{}, Y{}, UpDown{}, LeftRight{};
};

/// The bar along the bottom of the screen that says what the buttons do. It slides in real time.
class PromptBarScript : public Behaviour {
public:
    Array<Ref<Sprite>> Button;
    Array<Ref<zv::Label>> Label;
    WIRED(Panel, Panel);
    bool Show = false;

    void ClearButtons();
    /// Switches the panel on, and shows the glyphs of the slots that have a text.
    void UpdateButtons();

    /// Clears the bar, writes these texts and updates it, leaving `Show` alone. Every slot shows its own key again.
    void Write(const PromptTexts& texts);
    /// Until the next `Write`, the slot's glyph shows this key (by its sprite name) for the keyboard.
    void ShowKey(Slot slot, std::string keyboard);
    /// Writes and slides in: `PromptBar->Open({.A = "Accept", .B = "Exit", .UpDown = "Choose"})`.
    void Open(const PromptTexts& texts);
    /// Clears and slides out.
    void Close();

    void OnCreate() override;
    void Start() override { UpdateButtons(); }
    void Update() override;
};

/// The bar along the top of the screen while she aims her phone's camera.
class PhonePromptBarScript : public Behaviour {
public:
    WIRED(Panel, Panel);
    bool Show = false;

    void Start() override;
    void Update() override;
};

}  // namespace zv
