#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"

namespace zv {

class DetectionCameraScript;

/// What has caught a watcher's attention.
enum class AlarmCause { None, Weapon, Item, Blood, Insanity, Body, Snooping, Trespassing, Stalking, Noise };

/// Shows how alarmed one watcher is: a pointer on the ring around her, and a badge that tells why. The badge hangs over
/// the watcher's head, or at the pointer's tip when that is off the screen.
class DetectionMarkerScript : public Behaviour {
public:
    /// After the cameras have moved.
    static constexpr int kOrder = 2000;

    Ref<Node> Target;
    /// The pointer's bar. Nothing shows while it is disabled or clear.
    WIRED(Widget, Tex);
    WIRED(Panel, Dial);
    WIRED(Node, Pointer);
    WIRED(Node, Badge);
    WIRED(Sprite, Gauge);
    WIRED(Sprite, Icon);
    WIRED(DetectionCameraScript, View);
    AlarmCause Cause = AlarmCause::Snooping;

    void OnCreate() override;
    void LateUpdate() override;

    /// The meter, which is full at 100.
    void ShowAlarm(float alarm);
    void Hide() { ShowAlarm(0); }

private:
    AlarmCause shown_cause_ = AlarmCause::None;
};

}  // namespace zv
