/*
 * Creates the nodes an activity needs and files them with the hub under the activity's number.
 * Each table has one slot per activity, so a second call for the same activity replaces the hub's
 * entry.
 */
#include "content/house/house.h"

#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "player/input/input_manager_script.h"

namespace zv {

// Makes the floating sign, then leaves the zone to the other overload. The label is returned so
// that a second activity can share it.
Label& House::AddTrigger(HomeActivity activity, const Vec3& foot, Vec2 size, const char* text,
                         const Vec3& label_at) const {
    const Ui sign = Ui(World.NewNode("ActivityLabel", label_at)).InWorld({}, 0.0036f, true);
    sign->Get<WorldCanvas>()->ShowsThroughWalls = true;
    Label& label = sign.Text(text, {}, text::kHud.Sized(56).Outlined(7, palette::kInk));
    AddTrigger(activity, foot, size, label);
    return label;
}

void House::AddTrigger(HomeActivity activity, const Vec3& foot, Vec2 size, Label& label) const {
    Node& node = World.NewNode(fmt::format("HomeTrigger{}", static_cast<int>(activity)), foot);
    // Raised by one unit, the 2 m high box stands on the floor instead of sinking halfway into it;
    // size.y is its depth along z.
    node.Add<BoxCollider>(Vec3(size.x, 2, size.y), kUp).AsZone();
    auto& trigger = node.Add<HomeTriggerScript>();
    trigger.HomeCamera = Hub;
    trigger.Label = label;
    trigger.ID = activity;
    Hub.Triggers[activity] = trigger;
}

void House::AddSpot(HomeActivity activity, const Vec3& from, const Vec3& towards) const {
    Hub.Destinations[activity] = World.NewNode("CameraSpot", from);
    Hub.Targets[activity] = World.NewNode("CameraTarget", towards);
}

HomeWindowScript& House::AddWindow(HomeActivity activity) const {
    Panel& panel = Screen.Windows.Panel("HomeWindow");
    auto& window = panel.GetNode().Add<HomeWindowScript>();
    window.Sprite = panel;
    Hub.HomeWindows[activity] = window;
    return window;
}

void House::Wire(HomeActivityScript& script, HomeActivity activity) const {
    script.InputManager = Screen.InputManager;
    script.HomeDarkness = Darkness;
    script.HomeZelvire = Zelvire;
    script.HomeCamera = Hub;
    script.HomeWindow = AddWindow(activity);
    // A placeholder that does nothing when called, yet makes the slot count as usable. An activity
    // with an opener of its own assigns it after AddActivity.
    Hub.Openers[activity] = [] {};
}

}  // namespace zv
