// Pinning photographs up and moving them about.

#include "engine/audio/audio_source.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "home/gallery/home_corkboard_script.h"
#include "home/gallery/photo_gallery_script.h"
#include "home/house/home_zelvire_script.h"
#include "player/prompts/prompt_bar_script.h"

namespace zv {
namespace {

const Vec2 kPhotoReach{4150, 2500}, kCursorReach{4788, 3122};
constexpr float kUnitsPerPixel = 8.66666f, kUnitsPerFrame = 86.66666f;
constexpr float kTurnSpeed = 100;

// Adds the mouse's movement and the stick's tilt, converted to board units, then clamps each axis
// to plus or minus reach. Ten pixels of mouse move the node about 87 units.
void Slide(Node& node, Vec2 pixels, Vec2 reach) {
    const Vec2 stick(Input::Value(Axis::Horizontal), Input::Value(Axis::Vertical));
    const Vec2 to = Vec2(node.LocalPosition()) + pixels * kUnitsPerPixel + stick * kUnitsPerFrame;
    node.SetLocalPosition(Vec3(glm::clamp(to, -reach, reach), 0));
}

// Undoes the photograph's turn, so that the point can be tested against half its upright size,
// edges included. The point must be in the space of the photograph's parent.
bool Covers(const Node& photograph, const Vec3& point) {
    const Vec2 within(Inverse(photograph.LocalRotation()) * (point - photograph.LocalPosition()));
    return glm::all(glm::lessThanEqual(glm::abs(within), photograph.Get<Sprite>()->Size / 2.0f));
}

}  // namespace

// The copy goes under CorkboardPanel, where HomeCursorScript searches. Setting both flags sends
// the next Update to UpdateMoving; UpdateViewing, which calls this, clears Viewing and refreshes
// the prompts.
void PhotoGalleryScript::Pin() {
    MovingPhotograph = Instantiate(*Photograph, CorkboardPanel);
    ShowTrimmed(*MovingPhotograph->GetInChildren<Picture>(), ViewPhoto->Texture);
    ViewPhoto->SetEnabled(false);
    Adjusting = Moving = true;
}

void PhotoGalleryScript::UpdateMoving() {
    const bool turning = Input::Held(MouseButton::Right);
    // Holding both buttons cancels out, since the difference is 1, 0 or -1.
    const float turn =
        kTurnSpeed * Time::Delta() * static_cast<float>(Input::Held(Button::LB) - Input::Held(Button::RB));
    MovingPhotograph->SetLocalRoll(MovingPhotograph->LocalEulerAngles().z + turn + (turning ? MouseDelta.x : 0));
    // While the right button is held the mouse only turns the photograph, but the stick still
    // slides it.
    Slide(*MovingPhotograph, turning ? Vec2(0) : MouseDelta, kPhotoReach);
    if (!Input::Pressed(Button::A)) return;

    // The pointer reappears on the photograph just placed, so it can be picked up again at once.
    Cursor->GetNode().SetLocalPosition(MovingPhotograph->LocalPosition()).SetActive(true);
    Moving = false;
    UpdateButtonPrompts();
    PlaySound("photo_pin");
}

void PhotoGalleryScript::UpdatePointing() {
    Node& pointer = Cursor->GetNode();
    Slide(pointer, MouseDelta, kCursorReach);
    if (Input::Pressed(Button::A) && Cursor->Photograph) {
        // Taken before the pointer is switched off, because HomeCursorScript::OnDisable clears
        // Cursor->Photograph.
        MovingPhotograph = Cursor->Photograph;
        pointer.SetActive(false);
        Moving = true;
    } else if (Input::Pressed(Button::B)) {
        pointer.SetLocalPosition(kZero).SetActive(false);
        Adjusting = false;
    } else if (Input::Pressed(Button::X) && Cursor->Photograph) {
        // Emptying the reference first makes the prompts below drop Adjust and Remove. The node is
        // also made inactive, so the cursor's search skips it even if it outlives this call.
        std::exchange(Cursor->Photograph, nullptr)->SetActive(false).Destroy();
    } else {
        return;
    }
    UpdateButtonPrompts();
}

void HomeCursorScript::Update() {
    Ref<Node> topmost;
    for (Node* pinned : PhotoGallery->CorkboardPanel->Children()) {
        // Later children overwrite earlier ones, and siblings are drawn in order, so the one left
        // is the one seen on top.
        if (pinned->IsActiveSelf() && Covers(*pinned, GetNode().LocalPosition())) topmost = pinned;
    }
    Highlight->SetActive(static_cast<bool>(topmost));
    // The frame and the prompts are touched only when the photograph under the pointer changes.
    if (topmost == Photograph) return;
    Photograph = topmost;
    if (topmost) Highlight->SetLocalPose(topmost->LocalPosition(), topmost->LocalRotation());
    PhotoGallery->UpdateButtonPrompts();
}

void HomeCursorScript::OnDisable() {
    Photograph = nullptr;
    if (Highlight) Highlight->SetActive(false);
}

void HomeCorkboardScript::Open() {
    HomeZelvire->GetNode().SetActive(false);
    CorkboardLabel->SetActive(false);
    PhotoGallery->LoadingScreen->SetActive(true);
    // Runs on this script because closing the board disables the gallery, and GetPhotos enables it
    // only at its end.
    StartRoutine(PhotoGallery->GetPhotos());
}

void HomeCorkboardScript::Update() {
    PhotoGalleryScript& gallery = *PhotoGallery;
    if (!TakesInput() || !Input::Pressed(Button::B)) return;
    // Closing during the load would let GetPhotos finish afterwards and enable the gallery again.
    if (gallery.Adjusting || gallery.Viewing || gallery.LoadingScreen->IsActiveSelf()) return;
    CorkboardLabel->SetActive(true);
    gallery.PromptBar->Close();
    gallery.SetEnabled(false);
    HandBack();
}

}  // namespace zv
