#pragma once

#include "engine/core/array.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"
#include "school/fwd.h"

namespace zv {

/// The cassette deck in the broadcasting room: its prompt opens the tape menu, and its keys and spools move with it.
class TapePlayerScript : public Behaviour {
public:
    /// Degrees a frame that a key of the deck moves, and how far down it goes.
    static constexpr float kKeyStep = 1.6666666f, kKeyDown = 6.25f;

    WIRED(TapePlayerMenuScript, TapePlayerMenu);
    WIRED(PromptBarScript, PromptBar);
    WIRED(ZelvireScript, Zelvire);
    WIRED(PromptScript, Prompt);
    WIRED(Node, RWButton);
    WIRED(Node, FFButton);
    WIRED(Camera, TapePlayerCamera);
    /// The two spools.
    Array<Ref<Node>> Rolls;
    WIRED(Node, NoteWindow);
    WIRED(Node, Tape);
    /// Shown on the cassette for a basement tape, so that the two shelves look apart in the deck.
    Ref<Node> BasementLabel;
    /// The other prompts' markers, hidden while the menu covers the screen.
    WIRED(Node, PromptParent);

    bool FastForward = false, Rewind = false, Spin = false;
    /// Spool turns a second, at sixty frames a second.
    float SpinSpeed = 1;

    void Start() override;
    void Update() override;

private:
    void OpenMenu();
    void MoveKey(Node& key, bool down);
};

}  // namespace zv
