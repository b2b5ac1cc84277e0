/*
 * Carries out the script words that alter fixed parts of the school: menus, phone icons, the roof
 * fence, the delinquents and the doors. A handler finds its target in the scene or through the
 * bound protagonist, fails the line when it is missing, and otherwise changes it and advances. The
 * door words work on a list instead: they take every door at a point, and an empty list is no
 * failure.
 */
#include "modding/script/school_fixtures.h"

#include "crime/disposal/rooftop_script.h"
#include "crime/shrine/pray_script.h"
#include "engine/core/text.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/sprite.h"
#include "home/phone/debug_menu_script.h"
#include "home/phone/pause_screen_script.h"
#include "modding/editor/pose_mod.h"
#include "modding/script/cutscene_module.h"
#include "modding/script/routes.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/doors/door_script.h"
#include "school/manager/student_manager_script.h"
#include "school/staff/delinquent_manager_script.h"
#include "school/student/student_basics.h"

namespace zv {
namespace {

constexpr float kDimmedIcon = 0.5f;
constexpr Vec3 kDelinquentsAway{0, -50, 0};
// Index into the student manager's Students; OpenDoorAt names this student as the one who opens.
constexpr int kDoorStudent = 1;

/// The one of that type in the scene, or the line fails.
template <class T>
T& SceneHas(const ScriptLine& line) {
    const Ref<T> found = line.Module.GetScene().FindFirst<T>();
    if (!found) FailLine();
    return *found;
}

/// As the number format "0.000" writes it and reads it back.
float ToThreeDecimals(float value) {
    // For example, 1.23456 is written as "1.235" and read back as the float nearest to 1.235. If
    // the text can't be read back, the value is returned unrounded.
    return ParseFloat(fmt::format("{:.3f}", value)).value_or(value);
}

/// Every door whose world position, to three decimals, is the point of fields 1 to 3.
std::vector<DoorScript*> DoorsAt(const ScriptLine& line) {
    const Vec3 point = line.VectorQ(1);
    std::vector<DoorScript*> doors;
    for (DoorScript* door : line.Module.GetScene().FindAll<DoorScript>()) {
        const Vec3 at = door->GetNode().Position();
        // Exact comparison can work because the door's position has been through decimal text, as
        // a script's numbers have. The script's point is not rounded, so 1.2345 matches no door
        // while 1.235 can.
        if (ToThreeDecimals(at.x) == point.x && ToThreeDecimals(at.y) == point.y && ToThreeDecimals(at.z) == point.z) {
            doors.push_back(door);
        }
    }
    return doors;
}

RooftopScript& Roof(const ScriptLine& line) {
    RooftopScript& roof = SceneHas<RooftopScript>(line);
    // Both must be there before either changes.
    if (!roof.Fence || !roof.Railing) FailLine();
    return roof;
}

}  // namespace

LineEnd RemoveDebugMenu(ScriptLine& line) {
    // Takes away the script component only, whereas RemoveEastereggMenu destroys the menu's whole
    // object.
    SceneHas<DebugMenuScript>(line).DestroyComponent();
    return LineEnd::Advance;
}

LineEnd RemoveEastereggMenu(ScriptLine& line) {
    const Ref<Node>& menu = Facet<ZelvireScreen>(BoundZelvire(line)).EasterEggMenu;
    if (!menu) FailLine();
    menu->Destroy();
    return LineEnd::Advance;
}

LineEnd PhoneIconEnabled(ScriptLine& line) {
    PauseScreenScript& phone = *Facet<ZelvireScreen>(BoundZelvire(line)).PauseScreen;
    const int index = line.Int(1);
    // Valid indexes run from 0 to Size() - 1: with 10 icons, 9 is accepted and 10 fails the line.
    // An empty slot fails it too, before anything is dimmed.
    if (index < 0 || index >= phone.PhoneIcons.Size() || !phone.PhoneIcons[index]) FailLine();
    phone.PhoneIcons[index]->SetAlpha(kDimmedIcon);
    phone.UpdateSelection();
    return LineEnd::Advance;
}

LineEnd Fence(ScriptLine& line) {
    RooftopScript& roof = Roof(line);
    // The same as FenceSet with true; this word reads no field.
    roof.Fence->SetActive(true);
    roof.Railing->SetActive(true);
    return LineEnd::Advance;
}

LineEnd FenceSet(ScriptLine& line) {
    RooftopScript& roof = Roof(line);
    const bool up = line.Bool(1);
    roof.Fence->SetActive(up);
    roof.Railing->SetActive(up);
    return LineEnd::Advance;
}

LineEnd PrepDels(ScriptLine& line) {
    DelinquentManagerScript& manager = SceneHas<DelinquentManagerScript>(line);
    // Both references are taken out of the manager first, because the manager is destroyed before
    // the delinquents are moved.
    Node& delinquents = *manager.Delinquents;
    Node& panel = manager.Panel->GetNode();
    delinquents.SetActive(true);
    panel.Destroy();
    manager.DestroyComponent();
    delinquents.SetPosition(kDelinquentsAway);
    return LineEnd::Advance;
}

LineEnd OpenDoorAt(ScriptLine& line) {
    const Ref<qz_PoseMod>& editor = line.Module.mPoseMode;
    if (!editor || !editor->Turtle) FailLine();
    const Ref<StudentScript> opener = editor->Turtle->StudentManager->Students[kDoorStudent];
    // With no door at the point the loop does nothing and the line still advances.
    for (DoorScript* door : DoorsAt(line)) {
        // OpenDoor takes no argument, so the opener is set on the door before the call.
        door->Student = opener;
        door->OpenDoor();
    }
    return LineEnd::Advance;
}

LineEnd LockDoorAt(ScriptLine& line) {
    // Locking needs neither the editor nor a student, so this word also runs while no editor is
    // set.
    for (DoorScript* door : DoorsAt(line)) door->LockDoor();
    return LineEnd::Advance;
}

}  // namespace zv
