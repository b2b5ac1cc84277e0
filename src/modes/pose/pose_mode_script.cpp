/*
 * Drives the pose window as a small state machine. While Show is set, Update opens the window,
 * moves the cursor and hands the frame to the handler of the one list whose flag is set; that
 * handler acts on the selected row or passes the flag to another list. With Show off, Update only
 * shrinks the window and waits for a pending placement. Most changes of list end in Tail, and
 * Region remembers which list posing came from.
 */
#include "modes/pose/pose_mode_script.h"

#include "engine/animation/animation.h"
#include "engine/render/particle_system.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "modes/pose/bone_sets_script.h"
#include "player/input/input_manager_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "state/globals/pose_mode_globals.h"

namespace zv {
namespace {

// Both enums number the rows as UpdateLabels writes them.
enum ActionRow { kPose = 1, kRePosition, kCustomize, kPerform, kStopAnimation };
enum PoseRow { kScaleZ = 9, kPoseDegree = 10, kReset = 11 };
constexpr int kRoot = 1;
constexpr float kClosedScale = 0.1f, kOpenRate = 10;
/// Metres, degrees and scale a second at degree 1.
constexpr float kMoveRate = 0.1f, kTurnRate = 36, kScaleRate = 0.1f;
constexpr float kHeld = 0.5f;
constexpr int kSlotA = static_cast<int>(Slot::A), kSlotX = static_cast<int>(Slot::X),
              kSlotY = static_cast<int>(Slot::Y);

}  // namespace

void PoseModeScript::Start() {
    GetNode().SetLocalScale(0);
    Panel->SetEnabled(false);
}

void PoseModeScript::Update() {
    if (!Show) return Close();
    Node& window = GetNode();
    float scale = window.LocalScale().x;
    Ease(scale, 1, kOpenRate);
    window.SetLocalScale(scale);
    // The step may leave Selected one outside the list for a moment. UpdateHighlight mends that
    // before a handler below uses it as a row or index.
    if (InputManager->TappedUp) {
        --Selected;
        UpdateHighlight();
    }
    if (InputManager->TappedDown) {
        ++Selected;
        UpdateHighlight();
    }
    // Just one handler runs in a frame, so the press of A that opens a list isn't also taken as a
    // choice in it.
    if (ChoosingAction) {
        ChooseAction();
    } else if (ChoosingBodyRegion) {
        ChooseBodyRegion();
    } else if (ChoosingBone) {
        ChooseBone();
    } else if (Posing) {
        PoseBone();
    } else if (Customizing) {
        Customize();
    } else if (Animating) {
        Animate();
    }
}

void PoseModeScript::Close() {
    Node& window = GetNode();
    // Easing only nears 0, so below 0.1 the window snaps shut. The panel's enabled flag makes that
    // happen once.
    if (window.LocalScale().x > kClosedScale) {
        float scale = window.LocalScale().x;
        Ease(scale, 0, kOpenRate);
        window.SetLocalScale(scale);
    } else if (Panel->IsEnabled()) {
        window.SetLocalScale(0);
        Panel->SetEnabled(false);
    }
    // Placing is handled here because BeginPlacing hides the window. Update gets here in a later
    // frame than the press that chose the row, so that press doesn't place the student at once.
    if (Placing && Input::Pressed(Button::A)) Place();
}

void PoseModeScript::Tail() {
    // The order matters: the labels set Limit, and the highlight is then fitted to it.
    UpdateLabels();
    Selected = 1;
    UpdateHighlight();
}

void PoseModeScript::ChooseAction() {
    if (Input::Pressed(Button::A)) {
        switch (Selected) {
            case kPose:
                ChoosingAction = false;
                ChoosingBodyRegion = true;
                // No Tail is needed, as the cursor is already on row 1, the row just chosen.
                UpdateLabels();
                break;
            case kRePosition:
                BeginPlacing();
                break;
            case kCustomize:
                ChoosingAction = false;
                Customizing = true;
                Tail();
                break;
            case kPerform:
                PromptBar->Label[kSlotX]->Text = "Page Down";
                PromptBar->Label[kSlotY]->Text = "Page Up";
                PromptBar->UpdateButtons();
                // The array and AnimID must be ready before Tail, whose labels read both.
                CreateAnimationArray();
                ChoosingAction = false;
                Animating = true;
                Tail();
                break;
            case kStopAnimation:
                Facet<StudentBody>(Student).CharacterAnimation->Stop();
                break;
            default:
                break;
        }
    } else if (Input::Pressed(Button::B)) {
        Exit();
    }
}

void PoseModeScript::BeginPlacing() {
    PromptBar->ClearButtons();
    PromptBar->Label[kSlotA]->Text = "Place";
    PromptBar->UpdateButtons();
    Marker->EmissionEnabled = true;
    Marker->Play();
    // She can walk while the marker is out; Place puts the student wherever the marker is then.
    Facet<ZelvireActions>(Zelvire).CanMove = true;
    Placing = true;
    // ChoosingAction stays set, so the window later reopens on the action list.
    Show = false;
    Selected = 1;
    UpdateHighlight();
}

void PoseModeScript::Place() {
    Facet<Behaviour>(Student).GetNode().SetPosition(Marker->GetNode().Position());
    Marker->EmissionEnabled = false;
    Placing = false;
    PromptBar->ClearButtons();
    PromptBar->Show = false;
}

void PoseModeScript::ChooseBodyRegion() {
    if (Input::Pressed(Button::A)) {
        // Refuses the Hair row, which is dimmed for a male student.
        if (Dimmed(Selected)) return;
        ChoosingBodyRegion = false;
        if (Selected == kRoot) {
            // The root is the student's own node, so the bone list is skipped. Selected is 1
            // already and serves as the first row of the pose list.
            Bone = Facet<Behaviour>(Student).GetNode();
            RememberPose();
            Posing = true;
            UpdateLabels();
        } else {
            ChoosingBone = true;
            Region = Selected;
            Tail();
        }
    } else if (Input::Pressed(Button::B)) {
        ChoosingBodyRegion = false;
        ChoosingAction = true;
        Region = kRoot;
        Tail();
    }
}

void PoseModeScript::ChooseBone() {
    if (Input::Pressed(Button::A)) {
        // Region 1 has no set, so region 9 is set 8; its row 5, Jaw, is element 5. The cursor
        // moves on to the pose list unchanged, so posing starts on the same row number.
        Bone = Facet<StudentBody>(Student).BoneSets->BoneSet(Region - 1)[Selected];
        ChoosingBone = false;
        Posing = true;
        RememberPose();
        UpdateLabels();
    } else if (Input::Pressed(Button::B)) {
        ChoosingBone = false;
        ChoosingBodyRegion = true;
        // Region must be 1 whenever the region list is open: choosing Root doesn't set it, and
        // PoseBone goes back by it.
        Region = kRoot;
        Tail();
    }
}

void PoseModeScript::PoseBone() {
    if (HeldHorizontal() && Selected <= kScaleZ) {
        CalculateValue();
        const float step = Time::Delta() * static_cast<float>(Value * Degree);
        // Row 5 gives (5 - 1) % 3 = 1, the Y axis, and lies in 4 to 6, so it turns the bone. At
        // Degree 10 that is 360 degrees a second.
        const int axis = (Selected - 1) % 3;
        Vec3 change(0);
        if (Selected <= 3) {
            change[axis] = step * kMoveRate;
            Bone->SetLocalPosition(Bone->LocalPosition() + change);
        } else if (Selected <= 6) {
            change[axis] = step * kTurnRate;
            Bone->Rotate(change);
        } else {
            change[axis] = step * kScaleRate;
            Bone->SetLocalScale(Bone->LocalScale() + change);
        }
    }
    if (Selected == kReset && Input::Pressed(Button::A)) ResetPose();
    if (Selected == kPoseDegree) StepDegree();
    if (Input::Pressed(Button::B)) {
        // Root was reached straight from the region list, any other bone from its bone list, so B
        // returns to whichever it was.
        Posing = false;
        (Region == kRoot ? ChoosingBodyRegion : ChoosingBone) = true;
        Tail();
    }
}

void PoseModeScript::StepDegree() {
    if (const int tap = Tapped()) {
        // The degree stops at its ends instead of wrapping. Staying at 1 or more means it never
        // cancels or reverses a step.
        Degree = std::clamp(Degree + tap, 1, kMostDegree);
        UpdateLabels();
    }
}

void PoseModeScript::Animate() {
    if (Input::Pressed(Button::X)) {
        // Offset may now be out of range; UpdateHighlight settles it and redraws the rows.
        Offset += kRows;
        UpdateHighlight();
    } else if (Input::Pressed(Button::Y)) {
        Offset -= kRows;
        UpdateHighlight();
    } else if (Input::Pressed(Button::A)) {
        // An empty list has nothing to play.
        if (!AnimationArray.HasIndex(Offset + Selected) || Offset + Selected < 1) return;
        Animation& animation = *Facet<StudentBody>(Student).CharacterAnimation;
        animation.Stop();
        animation.CrossFade(AnimationArray[Offset + Selected]);
    } else if (Input::Pressed(Button::B)) {
        // The page hints belong to this list alone.
        PromptBar->Label[kSlotX]->Text.clear();
        PromptBar->Label[kSlotY]->Text.clear();
        PromptBar->UpdateButtons();
        Animating = false;
        ChoosingAction = true;
        Tail();
    }
}

// Called only from the action list, so that is the list shown on reopening.
void PoseModeScript::Exit() {
    PromptBar->ClearButtons();
    PromptBar->Show = false;
    Facet<ZelvireActions>(Zelvire).CanMove = true;
    Show = false;
    Selected = 1;
    UpdateHighlight();
}

// There is one saved pose for all bones. It is taken when a bone is chosen, so Reset undoes the
// changes made since then and can't reach a bone left earlier.
void PoseModeScript::RememberPose() {
    PoseModeGlobals::PosePosition = Bone->LocalPosition();
    PoseModeGlobals::PoseRotation = Bone->LocalEulerAngles();
    PoseModeGlobals::PoseScale = Bone->LocalScale();
}

void PoseModeScript::ResetPose() {
    Bone->SetLocalPosition(PoseModeGlobals::PosePosition);
    Bone->SetLocalEulerAngles(PoseModeGlobals::PoseRotation);
    Bone->SetLocalScale(PoseModeGlobals::PoseScale);
}

bool PoseModeScript::HeldHorizontal() const {
    return std::abs(Input::Value(Axis::Horizontal)) > kHeld || std::abs(Input::Value(Axis::DpadX)) > kHeld ||
           Input::Held(Key::Right) || Input::Held(Key::Left);
}

// Call this only when HeldHorizontal is true: with nothing held the last branch would give -1. The
// stick goes before the pad and the pad before the keys; with both keys held, right wins.
void PoseModeScript::CalculateValue() {
    if (const float stick = Input::Value(Axis::Horizontal); std::abs(stick) > kHeld) {
        Value = stick > kHeld ? 1 : -1;
    } else if (const float pad = Input::Value(Axis::DpadX); std::abs(pad) > kHeld) {
        Value = pad > kHeld ? 1 : -1;
    } else {
        Value = Input::Held(Key::Right) ? 1 : -1;
    }
}

int PoseModeScript::Tapped() const {
    return InputManager->TappedRight ? 1 : InputManager->TappedLeft ? -1 : 0;
}

void PoseModeScript::CreateAnimationArray() {
    // An empty element 0 makes the first clip element 1, like the rows; AnimID leaves it out of
    // the count.
    AnimationArray = {""};
    for (std::string& name : Facet<StudentBody>(Student).CharacterAnimation->ClipNames()) {
        AnimationArray.Add(std::move(name));
    }
    AnimID = AnimationArray.Size() - 1;
}

}  // namespace zv
