#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// A developer's tool for square portraits of the object it sits on, numbered "PackagedAssets/RandomPortrait_N.png"
/// from 1 and never overwritten. The key O shoots one from the main camera; `TakeScreenshot` renders one off screen.
class ScreenShotComponent : public Behaviour {
public:
    static constexpr std::string_view kFolder = "PackagedAssets";
    /// The main camera's orthographic size is the off-screen one times this, for the screen's proportions.
    static constexpr float kDisplaySizeFactor = 1.40625f;
    static constexpr int kSquare = 512;

    float CameraLength = 0.5f;
    float CameraOrthoFOV = 0.2f;
    float CameraHeight = 1.5f;
    int TextureWidth = 512;
    int TextureHeight = 512;
    Ref<Node> CameraObject;
    Ref<Camera> CameraComponent;
    bool StillProcessing = false;
    bool ReadyForScreenshot = false;
    Vec3 backupCameraPosition;
    Quat backupCameraRotation;
    bool backupOrthographic = false;
    float backupOrthographicSize = 0;
    std::string ScreenshotPath;
    int ResMultiplier = 1;

    /// False while a portrait is still being processed.
    bool TakeScreenshotFromDisplay();
    bool IsReadyToScreenshotDisplay() const { return !StillProcessing; }
    void TakeScreenshot();
    /// The first "RandomPortrait_N.png" that does not exist yet.
    static std::string NextPortraitPath();

    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Aim(Node& eye) const;
    void SwitchOrbit(bool on);
    void Restore();
    Routine RenderOffScreen();

    /// The frame whose end captures the screen for the present request; 0 when none is waiting.
    int64_t captured_in_ = 0;
};

}  // namespace zv
