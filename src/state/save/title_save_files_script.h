#pragma once

#include <functional>

#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"

namespace zv {

class InputManagerScript;

/// Shows one save slot: its figures, or that it is empty.
/// One slot's display. It has no logic of its own: what it shows, and its marker, are as the scene set them.
class TitleSaveDataScript : public Behaviour {
public:
    /// The slot counts as empty while this is shown.
    WIRED(Node, EmptyFile);
    WIRED(Node, Data);
    WIRED(Label, Kills);
    WIRED(Label, Mood);
    WIRED(Label, Alerts);
    WIRED(Label, Week);
    WIRED(Label, Day);
    WIRED(Label, Rival);
    WIRED(Label, Rep);
    WIRED(Label, Club);
    WIRED(Label, Friends);
    int ID = 0;
};

/// The title's panel of three save slots, which slides in while `Show` is set.
class TitleSaveFilesScript : public Behaviour {
public:
    static constexpr int kSlotCount = 3;
    static constexpr float kAwayX = 1050;

    WIRED(InputManagerScript, InputManager);
    WIRED(Node, Highlight);
    Array<Ref<TitleSaveDataScript>> SaveDatas;  ///< By slot number, from 1.
    /// Called when a used slot is chosen: the title menu then sets its `FadeOut` and `Fading`.
    std::function<void()> Chosen;
    bool Show = false;
    int ID = 1;

    static float SlotY(int id) { return 700 - 350 * static_cast<float>(id); }
    bool IsSlotEmpty() const;

    void Start() override;
    void Update() override;

private:
    void UpdateHighlight();
};

}  // namespace zv
