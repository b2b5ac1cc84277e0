/*
 * Makes portraits of its object in two ways. On screen, TakeScreenshotFromDisplay borrows the main
 * camera, LateUpdate asks for the capture, and a later Update crops the file and calls Restore;
 * StillProcessing turns further requests away until then. Off screen, a camera that Start creates
 * renders one frame into a texture, which is written without touching the main camera. Both ways
 * share Aim for the view and NextPortraitPath for the file.
 */
#include "modes/effects/screen_shot_component.h"

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scripting.h"
#include "engine/storage/assets.h"
#include "modes/effects/screen_utilities.h"

namespace zv {
namespace {

/// The centred square of at most `side` pixels that lies within the picture.
Image CentredSquare(const Image& picture, int side) {
    const int width = std::min(side, picture.Width()), height = std::min(side, picture.Height());
    // A 1920 x 1080 picture with side 512 gives left 704 and top 284. If the picture is only 400
    // high, the result is 512 x 400.
    const int left = (picture.Width() - width) / 2, top = (picture.Height() - height) / 2;
    Image square(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) square.At(x, y) = picture.At(left + x, top + y);
    }
    return square;
}

}  // namespace

std::string ScreenShotComponent::NextPortraitPath() {
    // The search starts at 1 on each call, so a gap in the numbers is filled first. The name is
    // not reserved until a file is written under it.
    for (int number = 1;; ++number) {
        std::string path = fmt::format("{}/RandomPortrait_{}.png", kFolder, number);
        if (!Assets::Exists(path)) return path;
    }
}

void ScreenShotComponent::Start() {
    CameraObject = GetScene().NewNode("TextureCamera");
    CameraComponent = CameraObject->Add<Camera>();
    // Kept off so that it draws only during RenderOffScreen.
    CameraComponent->SetEnabled(false);
}

void ScreenShotComponent::OnDestroy() {
    if (CameraObject) CameraObject->Destroy();
}

// Puts the eye in front of the object at head height and turns it back: with the default values it
// is 0.5 ahead and 1.5 up.
void ScreenShotComponent::Aim(Node& eye) const {
    const Node& self = GetNode();
    const Vec3 head = self.Position() + Vec3(0, CameraHeight, 0);
    eye.SetPosition(head + self.Forward() * CameraLength);
    eye.LookAt(head);
}

void ScreenShotComponent::SwitchOrbit(bool on) {
    Camera* main = Camera::Main(GetScene());
    if (!main) return;
    if (const Ref<MouseOrbitAndZoom> orbit = main->GetNode().Get<MouseOrbitAndZoom>()) orbit->SetEnabled(on);
}

bool ScreenShotComponent::TakeScreenshotFromDisplay() {
    if (StillProcessing) return false;
    Camera* main = Camera::Main(GetScene());
    // Thrown before StillProcessing is set, so a failed request does not block the next one.
    if (!main) throw Error("ScreenShotComponent: there is no main camera.");
    StillProcessing = true;
    // An earlier portrait's file must never pass for this one's.
    ScreenshotPath.clear();
    Node& eye = main->GetNode();
    // The view must be saved before Aim moves the camera, as Restore has nothing else to go by.
    backupCameraPosition = eye.Position();
    backupCameraRotation = eye.Rotation();
    backupOrthographic = main->Orthographic;
    backupOrthographicSize = main->OrthographicSize;
    // The orbit script is switched off so that it does not move the camera away from the aimed
    // view.
    SwitchOrbit(false);
    Aim(eye);
    ResMultiplier = 1;
    main->Orthographic = true;
    // With the default CameraOrthoFOV this is 0.2 * 1.40625 = 0.28125.
    main->OrthographicSize = CameraOrthoFOV * kDisplaySizeFactor;
    ReadyForScreenshot = true;
    return true;
}

void ScreenShotComponent::Restore() {
    // Without a main camera there is no view to put back, but the flags are still cleared so that
    // a new request can start.
    if (Camera* main = Camera::Main(GetScene())) {
        main->GetNode().SetPosition(backupCameraPosition).SetRotation(backupCameraRotation);
        main->Orthographic = backupOrthographic;
        main->OrthographicSize = backupOrthographicSize;
    }
    StillProcessing = false;
    captured_in_ = 0;
}

void ScreenShotComponent::Update() {
    // The capture of the request's frame is known from the next frame on.
    if (!StillProcessing || captured_in_ == 0 || Time::Frame() <= captured_in_) return;
    if (!Screen::WasCaptured(ScreenshotPath)) {
        LogError("ScreenShotComponent: the portrait {} could not be written.", ScreenshotPath);
        return Restore();
    }
    const std::optional<Image> picture = Image::Load(ScreenshotPath);
    // The cropped square replaces the full capture under the same name. Restore follows whether or
    // not this succeeds.
    if (!picture || !Assets::Write(ScreenshotPath, CentredSquare(*picture, kSquare).EncodePng()))
        LogError("ScreenShotComponent: the portrait {} could not be cropped.", ScreenshotPath);
    Restore();
}

void ScreenShotComponent::LateUpdate() {
    // The key is read before the flag is tested, so a press is captured in the same frame.
    if (Input::Pressed(Key::O)) TakeScreenshotFromDisplay();
    if (!ReadyForScreenshot) return;
    ReadyForScreenshot = false;
    ScreenshotPath = NextPortraitPath();
    // The capture is taken at the screen's own size, so the multiplier stays 1.
    Assets::MakeFolder(kFolder);
    Screen::Capture(ScreenshotPath);
    captured_in_ = Time::Frame();
    SwitchOrbit(true);
}

void ScreenShotComponent::TakeScreenshot() {
    if (!CameraObject || !CameraComponent) {
        LogError("ScreenShotComponent: Cannot access TextureCamera.");
        return;
    }
    // The call returns before the portrait exists; the routine writes it after the next frame has
    // begun.
    StartRoutine(RenderOffScreen());
}

Routine ScreenShotComponent::RenderOffScreen() {
    Camera& eye = *CameraComponent;
    eye.Target = Texture::RenderTarget(TextureWidth, TextureHeight);
    eye.Orthographic = true;
    eye.OrthographicSize = CameraOrthoFOV;
    eye.OcclusionCulling = false;
    Aim(*CameraObject);
    eye.SetEnabled(true);
    // The camera is on just across this wait, which gives it a frame to draw into the target
    // before Read.
    co_await NextFrame();
    eye.SetEnabled(false);
    Image picture = eye.Target->Read();
    // Full alpha makes the saved picture opaque, whatever alpha the rendering left in the target.
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) picture.At(x, y).a = 255;
    }
    // Numbered only now, so that another portrait taken meanwhile keeps its own file.
    const std::string path = NextPortraitPath();
    if (!Assets::Write(path, picture.EncodePng())) LogError("ScreenShotComponent: {} could not be written.", path);
}

}  // namespace zv
