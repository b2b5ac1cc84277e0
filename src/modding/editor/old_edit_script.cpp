#include "modding/editor/old_edit_script.h"

#include <array>

#include "engine/animation/animation.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "modding/components/loop_animation.h"
#include "modding/editor/pose_mod.h"
#include "modding/editor/readouts.h"
#include "player/items/pick_up_script.h"

namespace zv {
namespace {

/// A key that adds a step to one component of the chosen transform's position or rotation.
struct EditKey {
    Key Released;
    bool Turns;
    int Component;
    float Sign;
};

constexpr std::array<EditKey, 12> kEditKeys = {{
    {Key::Digit8, false, 0, 1},
    {Key::Digit9, false, 1, 1},
    {Key::Digit0, false, 2, 1},
    {Key::I, false, 0, -1},
    {Key::O, false, 1, -1},
    {Key::P, false, 2, -1},
    {Key::Digit5, true, 0, 1},
    {Key::Digit6, true, 1, 1},
    {Key::Digit7, true, 2, 1},
    {Key::T, true, 0, -1},
    {Key::Y, true, 1, -1},
    {Key::U, true, 2, -1},
}};

constexpr float kRightColumn = 600, kFarRightColumn = 400;

/// The first key of the table released this frame.
const EditKey* ReleasedEditKey() {
    for (const EditKey& edit : kEditKeys) {
        if (Input::Released(edit.Released)) return &edit;
    }
    return nullptr;
}

/// Quaternion components change one at a time, and are not made unit again.
Quat Turned(Quat turn, const EditKey& edit) {
    constexpr std::array<float Quat::*, 3> kComponents = {&Quat::x, &Quat::y, &Quat::z};
    turn.*kComponents[edit.Component] += edit.Sign * qz_OldEditScript::kTurnStep;
    return turn;
}

Vec3 Moved(Vec3 place, const EditKey& edit) {
    place[edit.Component] += edit.Sign * qz_OldEditScript::kMoveStep;
    return place;
}

}  // namespace

void qz_OldEditScript::Start() {
    qz_bone = 0;
    Static = false;
    // A script word adds one without saying whose keys it hears.
    if (!PoseMode) PoseMode = GetScene().FindFirst<qz_PoseMod>();
    Restart();
}

void qz_OldEditScript::Restart() {
    // Its own object: holding whichever object the editor has in hand would throw that one's placement away.
    Node& object = GetNode();
    pos = object.Position();
    rot = object.Rotation();
    if (const Ref<qz_LoopAnimation> looping = object.Get<qz_LoopAnimation>()) looping->Loop = false;
    // A figure's animation sits on a node below its root.
    for (Animation* animation : object.GetAllInChildren<Animation>(Search::All)) animation->Stop();
    if (const Ref<PickUpScript> pickup = object.Get<PickUpScript>()) pickup->MyCollider = nullptr;
}

bool qz_OldEditScript::Listening() const {
    return PoseMode && PoseMode->EditAddedCurrent == GetNode().Name();
}

void qz_OldEditScript::Update() {
    if (Static) GetNode().SetRotation(rot).SetPosition(pos);
    if (!Listening()) return;
    const std::vector<Node*> entries = GetNode().Descendants(Search::All);
    const int count = static_cast<int>(entries.size());
    // The subtree may have shrunk since the last choice.
    qz_bone = std::min(qz_bone, count - 1);
    if (Input::Released(Key::Digit3)) {
        PoseMode->EditAddedCurrent.clear();
    } else if (Input::Released(Key::Digit1)) {
        qz_bone = qz_bone + 1 >= count ? 0 : qz_bone + 1;
        editTransform = entries[qz_bone];
    } else if (Input::Released(Key::Digit2)) {
        qz_bone = qz_bone - 1 < 0 ? count - 1 : qz_bone - 1;
        editTransform = entries[qz_bone];
    } else if (Input::Released(Key::Digit4)) {
        Static = !Static;
        pos = GetNode().Position();
        rot = GetNode().Rotation();
    }
    Nudge();
}

void qz_OldEditScript::Nudge() {
    const EditKey* edit = ReleasedEditKey();
    if (!edit) return;
    if (Static) {
        if (edit->Turns) {
            rot = Turned(rot, *edit);
        } else {
            pos = Moved(pos, *edit);
        }
        return;
    }
    if (!editTransform) return;
    if (edit->Turns) {
        editTransform->SetLocalRotation(Turned(editTransform->LocalRotation(), *edit));
    } else {
        editTransform->SetLocalPosition(Moved(editTransform->LocalPosition(), *edit));
    }
}

void qz_OldEditScript::LateUpdate() {
    if (!PoseMode || !PoseMode->ShowGUI || !Listening()) return;
    Scene& scene = GetScene();
    const float width = Screen::Size().x;
    const auto line = [&](float left, float y, std::string text) {
        editor::Readout(scene, width - left, y, width, std::move(text));
    };
    // Over the clock's card, from the top edge.
    editor::ReadoutCard(scene, width - kRightColumn, editor::kReadoutInset / 2, kRightColumn, editTransform ? 6 : 1);
    line(kRightColumn, 0, fmt::format("[] {}", qz_bone));
    if (!editTransform) return;
    const Quat turn = editTransform->LocalRotation();
    const Vec3 place = editTransform->Position();
    line(kRightColumn, 20, editTransform->Name());
    line(kRightColumn, 40, fmt::format("rx {}", turn.x));
    line(kRightColumn, 60, fmt::format("ry {}", turn.y));
    line(kRightColumn, 80, fmt::format("rz {}", turn.z));
    line(kRightColumn, 100, fmt::format("rw {}", turn.w));
    line(kFarRightColumn, 40, fmt::format("px {:.3f}", place.x));
    line(kFarRightColumn, 60, fmt::format("py {:.3f}", place.y));
    line(kFarRightColumn, 80, fmt::format("pz {:.3f}", place.z));
}

}  // namespace zv
