#pragma once

#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "home/fwd.h"
#include "player/input/fwd.h"

namespace zv {

/// The place before a piece of furniture, where its label shows and A opens its activity.
class HomeTriggerScript : public Behaviour {
public:
    WIRED(HomeCameraScript, HomeCamera);
    WIRED(Label, Label);
    bool FadeIn = false;
    int ID = 0;

    void Disable();

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// An activity's window, which fades in and out.
class HomeWindowScript : public Behaviour {
public:
    WIRED(Widget, Sprite);
    bool Show = false;

    void Start() override;
    void Update() override;
};

/// The fade over the home scene, and whatever follows once it is complete.
class HomeDarknessScript : public Behaviour {
public:
    WIRED(HomeZelvireScript, HomeZelvire);
    WIRED(HomeCameraScript, HomeCamera);
    WIRED(HomeExitScript, HomeExit);
    WIRED(Label, BasementLabel);
    WIRED(Sprite, Sprite);
    bool FadeSlow = false;
    bool FadeOut = false;

    /// Puts her and the camera on a floor, free to walk.
    void MoveTo(bool basement);

    void Start() override;
    void Update() override;

private:
    void Leave();
};

/// What every activity has: the hub, and a window of its own.
class HomeActivityScript : public Behaviour {
public:
    WIRED(InputManagerScript, InputManager);
    WIRED(HomeDarknessScript, HomeDarkness);
    WIRED(HomeZelvireScript, HomeZelvire);
    WIRED(HomeCameraScript, HomeCamera);
    WIRED(HomeWindowScript, HomeWindow);

protected:
    /// Its window is open and no fade is under way.
    bool TakesInput() const { return HomeWindow->Show && !HomeDarkness->FadeOut; }
    void HandBack();
    /// Closes the window and starts the fade that ends the activity.
    void FadeOut();
};

/// The menu at either door: to school, into town, or to the other floor.
class HomeExitScript : public HomeActivityScript {
public:
    enum Entry { kSchool = 1, kTown, kOtherFloor };

    WIRED(Node, Highlight);
    Array<Ref<Label>> Labels;
    int ID = kSchool;

    void Start() override;
    void Update() override;
};

/// The bed, which ends the night.
class HomeSleepScript : public HomeActivityScript {
public:
    void Update() override;
};

/// Shows the day and the hour.
class HomeClockScript : public Behaviour {
public:
    WIRED(Label, HourLabel);
    WIRED(Label, DayLabel);

    void Start() override;
};

/// A slow, uneasy zoom that the Z key switches.
class HomeZoomScript : public Behaviour {
public:
    WIRED(Node, ZelvireDestination);
    bool Zoom = false;

    void Update() override;
};

/// Tells whether she stands in its volume.
class HomeZelvireDetectorScript : public Behaviour {
public:
    bool ZelvireDetected = false;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace zv
