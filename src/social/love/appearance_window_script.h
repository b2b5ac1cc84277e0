#pragma once

#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"
#include "school/fwd.h"

namespace zv {

/// The window in which she restyles the suitor, row by row; his new look is stored and worn from the next day.
class AppearanceWindowScript : public Behaviour {
public:
    WIRED(StudentManagerScript, StudentManager);
    WIRED(InputManagerScript, InputManager);
    WIRED(PromptBarScript, PromptBar);
    WIRED(ZelvireScript, Zelvire);
    WIRED(Node, Highlight);
    WIRED(Node, Window);
    /// By row, from 1; entry 0 is unused.
    Array<Ref<Node>> Checks;
    /// 1 to 9, or 11 for done.
    int Selected = 1;
    /// Set once A is let go, so that the press that opened the window chooses nothing.
    bool Ready = false;
    /// Set by the dialogue wheel to open it.
    bool Show = false;

    static constexpr int kRows = 9, kDone = 11;

    void Start() override;
    void Update() override;

    /// Opens it with its buttons on the bar.
    void Open();
    void UpdateHighlight();
    /// Closes it without finishing.
    void Exit();

private:
    void Choose();
    void Toggle(int row);
    void Finish();
};

}  // namespace zv
