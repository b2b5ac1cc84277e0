#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"

namespace zv {

class DetectionCameraScript;

/// What has caught a watcher's attention.
enum class AlarmCause { None, Weapon, Item, Blood, Insanity, Body, Snooping, Trespassing, Stalking, Noise };

/// Shows how alarmed one watcher is: a pointer on the ring around her, and a badge that tells why. The badge hangs over
/// the watcher's head, or beside the pointer when that is off the screen.
class DetectionMarkerScript : public Behaviour {
public:
    /// After the cameras have moved.
    static constexpr int kOrder = 2000;

    Ref<Node> Target;
    /// The pointer's bar.
    WIRED(Widget, Tex);
    WIRED(Panel, Dial);
    /// The frame of the bar. Their parent turns.
    WIRED(Sprite, Pointer);
    WIRED(Node, Badge);
    WIRED(Sprite, Gauge);
    WIRED(Sprite, Icon);
    WIRED(DetectionCameraScript, View);
    AlarmCause Cause = AlarmCause::Snooping;
    /// Keeps it up, in red, after the meter has drained.
    bool Reacting = false;

    void OnCreate() override;
    void LateUpdate() override;

    /// The meter, which is full at 100.
    void ShowAlarm(float alarm);
    void Hide();

private:
    AlarmCause shown_cause_ = AlarmCause::None;
    bool shown_reacting_ = false;
};

}  // namespace zv
