#pragma once

#include <string>

#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"
#include "school/fwd.h"

namespace zv {

class NoteLockerScript;

/// The window in which she writes a note: a subject, a place and a time, each picked from a list of ten.
/// Game time stands still while it shows, so it moves in real time.
class NoteWindowScript : public Behaviour {
public:
    enum NoteSlot { kSubject = 1, kPlace, kTime };
    static constexpr int kSlots = 3, kChoices = 10;
    static constexpr std::string_view kUnknown = "??????????";

    WIRED(InputManagerScript, InputManager);
    /// The spot it is being written for.
    Ref<NoteLockerScript> NoteLocker;
    WIRED(PromptBarScript, PromptBar);
    WIRED(ZelvireScript, Zelvire);
    WIRED(ClockScript, Clock);
    WIRED(Node, SubHighlight);
    /// The list of choices for a slot.
    WIRED(Node, SubMenu);
    // From 1.
    Array<Ref<Sprite>> SlotHighlights;
    Array<Ref<Label>> SlotLabels, SubLabels;
    Array<std::string> OriginalText, Subjects, Locations, Times;
    Array<float> Hours;
    Array<bool> SlotsFilled = Array<bool>(kSlots + 1);
    int SubSlot = 1, MeetID = 0, Slot = kSubject;
    float Rotation = 0, TimeID = 0;
    int ID = 0;
    bool Selecting = false, Fade = false, Show = false;

    void Start() override;
    void Update() override;

    void Exit();
    void UpdateHighlights();
    void UpdateSubLabels();
    void CheckForCompletion();
    void DisableOptions();

private:
    void Choose();
    void CloseChoices();
    void Browse();
    void HandOver();
    void Pulse();
    bool AllFilled() const;
    const Array<std::string>& ChoicesOf(int slot) const;
};

}  // namespace zv
