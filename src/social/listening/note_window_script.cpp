/*
 * Lets the player fill the three slots of a note and hands the result to the locker that opened
 * it. While Show is set, Update eases the window in and passes input to Browse, which moves
 * between slots, or to Choose, which picks from the current slot's list; Selecting says which.
 * Finishing and cancelling both go through Exit, after which the window, still active, eases away
 * and then switches itself off.
 */
#include "social/listening/note_window_script.h"

#include "engine/input/input.h"
#include "engine/render/image_effects.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/input/input_manager_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/time/clock_script.h"
#include "social/listening/note_locker_script.h"
#include "state/globals/event_globals.h"

namespace zv {
namespace {

const Vec3 kTuckedAway{455, -965, 0};
// The target lies one degree past the resting roll. Easing towards -90 itself would only creep
// nearer, and the test in Update that switches the window off might never be met.
constexpr float kTuckedRoll = -90, kTuckTarget = -91;
constexpr float kEaseRate = 10;
// Row 1 gives 1 * -100 + 550 = 450, the same as the rest height, and row 10 gives -450.
constexpr float kHighlightTop = 550, kHighlightStep = -100, kHighlightRest = 450;
constexpr float kShrunk = 0.1f;
constexpr float kPulseStep = 0.016666668f, kPulseTop = 0.5f;
// Choose asks for more than kChoosable, so a label greyed to the same 0.5 can't be picked.
constexpr float kChoosable = 0.5f, kGreyed = 0.5f;
/// From these hours on, each time choice is too late to offer.
constexpr float kTooLate[NoteWindowScript::kChoices + 1] = {0,     7.25f, 7.5f,  7.75f, 8,    8.25f,
                                                            15.5f, 16,    16.5f, 17,    17.5f};

/// Real time, since game time stands still.
float Ease() {
    return Clamp01(kEaseRate * Time::UnscaledDelta());
}

}  // namespace

void NoteWindowScript::Start() {
    SubMenu->SetLocalScale(0);
    GetNode().SetLocalPosition(kTuckedAway).SetLocalEulerAngles({0, 0, kTuckedRoll});
    Rotation = kTuckedRoll;
    // Kept so that cancelling in Browse can put the first captions back.
    for (int slot = 1; slot <= kSlots; ++slot) OriginalText[slot] = SlotLabels[slot]->Text;
    UpdateHighlights();
    UpdateSubLabels();
}

void NoteWindowScript::Update() {
    Node& window = GetNode();
    if (!Show) {
        if (Rotation > kTuckedRoll) {
            window.SetLocalPosition(Lerp(window.LocalPosition(), kTuckedAway, Ease()));
            Rotation = Lerp(Rotation, kTuckTarget, Ease());
            window.SetLocalEulerAngles({0, 0, Rotation});
        } else {
            window.SetActive(false);
        }
        return;
    }
    window.SetLocalPosition(Lerp(window.LocalPosition(), Vec3(0), Ease()));
    Rotation = Lerp(Rotation, 0.0f, Ease());
    window.SetLocalEulerAngles({0, 0, Rotation});

    if (Selecting) {
        Choose();
    } else {
        Browse();
    }
    // Browse may have closed the window in this same frame.
    if (Show) Pulse();
}

void NoteWindowScript::Choose() {
    SubMenu->SetLocalScale(Lerp(SubMenu->LocalScale(), Vec3(1), Ease()));
    if (InputManager->TappedDown) SubSlot = SubSlot == kChoices ? 1 : SubSlot + 1;
    if (InputManager->TappedUp) SubSlot = SubSlot == 1 ? kChoices : SubSlot - 1;
    SubHighlight->SetLocalY(static_cast<float>(SubSlot) * kHighlightStep + kHighlightTop);

    if (Input::Pressed(Button::A)) {
        const Label& choice = *SubLabels[SubSlot];
        // Tests the label rather than the list of choices, since the greying and the unknown mask
        // exist only on the label. A refused press leaves the list open.
        if (choice.Alpha() > kChoosable && !choice.Text.empty() && choice.Text != kUnknown) {
            SlotLabels[Slot]->Text = choice.Text;
            SlotsFilled[Slot] = true;
            // Times and Hours must run in parallel, as the text shown comes from one and the hour
            // handed over from the other.
            if (Slot == kTime) TimeID = Hours[SubSlot];
            if (Slot == kPlace) MeetID = SubSlot;
            CloseChoices();
        }
    } else if (Input::Pressed(Button::B)) {
        CloseChoices();
    }
}

void NoteWindowScript::CloseChoices() {
    // Browse blanked the X caption when the list opened; this brings it back if all three slots
    // are filled, after a cancel too.
    CheckForCompletion();
    Selecting = false;
    SubSlot = 1;
    SubHighlight->SetLocalY(kHighlightRest);
}

void NoteWindowScript::Browse() {
    SubMenu->SetLocalScale(Lerp(SubMenu->LocalScale(), Vec3(0), Ease()));
    if (SubMenu->LocalScale().x <= kShrunk) SubMenu->SetLocalScale(0);
    if (InputManager->TappedDown) {
        Slot = Slot == kSlots ? 1 : Slot + 1;
        UpdateHighlights();
    }
    if (InputManager->TappedUp) {
        Slot = Slot == 1 ? kSlots : Slot - 1;
        UpdateHighlights();
    }

    if (Input::Pressed(Button::A)) {
        // The zv:: is needed because the member Slot hides the enum of the same name.
        PromptBar->Label[static_cast<int>(zv::Slot::X)]->Text.clear();
        PromptBar->UpdateButtons();
        Selecting = true;
        UpdateSubLabels();
    } else if (Input::Pressed(Button::B)) {
        Slot = kSubject;
        for (int slot = 1; slot <= kSlots; ++slot) {
            SlotLabels[slot]->Text = OriginalText[slot];
            SlotsFilled[slot] = false;
        }
        Exit();
    } else if (Input::Pressed(Button::X) && AllFilled()) {
        HandOver();
    }
}

void NoteWindowScript::HandOver() {
    NoteLockerScript& spot = *NoteLocker;
    spot.MeetID = MeetID;
    spot.MeetTime = TimeID;
    spot.Prompt->Withdraw();
    spot.CanLeaveNote = false;
    spot.NoteLeft = true;
    // Only the tenth subject makes the note succeed; place and time have no say. UpdateSubLabels
    // masks that row until EventGlobals::Event1 is set.
    spot.Success = SlotLabels[kSubject]->Text == Subjects[kChoices];
    Exit();
}

void NoteWindowScript::Pulse() {
    Sprite& highlight = *SlotHighlights[Slot];
    // The steps count frames, not seconds: about thirty up to 0.5 and thirty back to 0.
    if (Fade) {
        highlight.AddAlpha(-kPulseStep);
        if (highlight.Alpha() <= 0) Fade = false;
    } else {
        highlight.AddAlpha(kPulseStep);
        if (highlight.Alpha() >= kPulseTop) Fade = true;
    }
}

void NoteWindowScript::Exit() {
    Facet<ZelvireScreen>(Zelvire).Blur->SetEnabled(false);
    Facet<ZelvireActions>(Zelvire).CanMove = true;
    Show = false;
    Facet<ZelvireScreen>(Zelvire).HUD->SetAlpha(1);
    Time::SetScale(1);
    for (const zv::Slot slot : {zv::Slot::A, zv::Slot::B, zv::Slot::X, zv::Slot::UpDown}) {
        PromptBar->Label[static_cast<int>(slot)]->Text.clear();
    }
    PromptBar->Show = false;
    PromptBar->UpdateButtons();
}

void NoteWindowScript::UpdateHighlights() {
    for (int slot = 1; slot <= kSlots; ++slot) SlotHighlights[slot]->SetAlpha(0);
}

const Array<std::string>& NoteWindowScript::ChoicesOf(int slot) const {
    if (slot == kPlace) return Locations;
    return slot == kTime ? Times : Subjects;
}

void NoteWindowScript::UpdateSubLabels() {
    const Array<std::string>& choices = ChoicesOf(Slot);
    for (ID = 1; ID <= kChoices; ++ID) {
        SubLabels[ID]->Text = choices[ID];
        // Undoes the greying left by an earlier list of times.
        SubLabels[ID]->SetAlpha(1);
    }
    if (Slot == kSubject && !EventGlobals::Event1) SubLabels[kChoices]->Text = kUnknown;
    if (Slot == kTime) DisableOptions();
}

void NoteWindowScript::DisableOptions() {
    for (ID = 1; ID <= kChoices; ++ID) {
        // At 7.5 rows 1 to 3 are greyed (0, 7.25, 7.5) and row 4, with 7.75, stays open. Row 1 has
        // the limit 0 and so is greyed from the start of the day.
        if (Clock->HourTime >= kTooLate[ID]) SubLabels[ID]->SetAlpha(kGreyed);
    }
}

bool NoteWindowScript::AllFilled() const {
    return SlotsFilled[kSubject] && SlotsFilled[kPlace] && SlotsFilled[kTime];
}

void NoteWindowScript::CheckForCompletion() {
    if (!AllFilled()) return;
    PromptBar->Label[static_cast<int>(zv::Slot::X)]->Text = "Finish";
    PromptBar->UpdateButtons();
}

}  // namespace zv
