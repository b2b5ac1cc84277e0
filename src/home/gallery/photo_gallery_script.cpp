/*
 * Runs the photograph grid, shared by the phone and the corkboard. GetPhotos fills the slots and
 * then enables the gallery, after which Update passes each frame to one mode: selecting, viewing,
 * pointing or moving. The flags Viewing, Adjusting and Moving choose the mode, and
 * UpdateButtonPrompts reads the same flags, so it must be called after they change. Which
 * photographs exist, and which show Ravoza, is kept in PlayerGlobals by slot, counted from 1.
 */
#include "home/gallery/photo_gallery_script.h"

#include "engine/audio/audio_source.h"
#include "engine/render/texture.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "home/gallery/home_corkboard_script.h"
#include "home/phone/pause_screen_script.h"
#include "player/input/input_manager_script.h"
#include "player/phone/photographs.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "social/tasks/task_manager_script.h"
#include "state/globals/player_globals.h"
#include "state/globals/task_globals.h"

namespace zv {
namespace {

constexpr float kSanityFromPhoto = 20;
constexpr float kPhoneZoom = 6.5f, kCorkboardZoom = 5.8f;
constexpr float kTrayAwayY = 1000;

void Glide(Node& node, const Vec3& position, float scale) {
    node.SetLocalPosition(EasedUnscaled(node.LocalPosition(), position));
    node.SetLocalScale(EasedUnscaled(node.LocalScale(), Vec3(scale)));
}

}  // namespace

void ShowTrimmed(Picture& picture, std::shared_ptr<Texture> texture) {
    // Keeps the middle of the texture and cuts the longer side. A 200 by 100 texture in a square
    // picture of 100 gives a fit of (0.5, 1), so u runs from 0.25 to 0.75 and v from 0 to 1.
    const Vec2 fit = picture.Size / Vec2(texture->Width(), texture->Height());
    const Vec2 kept = fit / std::max(fit.x, fit.y);
    picture.UvMin = 0.5f - kept / 2.0f;
    picture.UvMax = 0.5f + kept / 2.0f;
    picture.Texture = std::move(texture);
}

Routine PhotoGalleryScript::GetPhotos() {
    for (int slot = 1; slot <= kPhotoSlots; ++slot) {
        if (!PlayerGlobals::GetPhoto(slot)) continue;
        co_await NextFrame();
        if (const std::shared_ptr<Texture> photo = Texture::Load(PhotoPath(slot))) {
            ShowTrimmed(*Photographs[slot], photo);
        } else {
            // A slot marked as filled whose image doesn't load is cleared, so it isn't tried again
            // next time.
            Forget(slot);
        }
    }
    ViewPhoto->SetEnabled(false);
    ShowHearts(true);
    LoadingScreen->SetActive(false);
    if (!Corkboard) PauseScreen->Sideways = true;
    UpdateButtonPrompts();
    // Comes last, so that the first Update finds the slots filled and the loading screen gone.
    SetEnabled(true);
    GetNode().SetActive(true);
}

bool PhotoGalleryScript::HoldsPhoto() const {
    return Photographs[CurrentIndex()]->Texture != NoPhoto;
}

// Zelvire is set only at school, so elsewhere this is false whatever the slot holds.
bool PhotoGalleryScript::OffersUse() const {
    return Zelvire && HoldsPhoto() && PlayerGlobals::GetRavozaPhoto(CurrentIndex());
}

void PhotoGalleryScript::Forget(int slot) {
    ShowTrimmed(*Photographs[slot], NoPhoto);
    PlayerGlobals::SetPhoto(slot, false);
    PlayerGlobals::SetRavozaPhoto(slot, false);
    TaskGlobals::SetKittenPhoto(slot, false);
    // Called after the kitten flag is cleared, so that the tasks are judged without this
    // photograph.
    if (TaskManager) TaskManager->UpdateTaskStatus();
}

void PhotoGalleryScript::ShowHearts(bool shown) {
    for (int slot = 1; slot < Hearts.Size(); ++slot) {
        Hearts[slot]->SetActive(shown && PlayerGlobals::GetPhoto(slot) && PlayerGlobals::GetRavozaPhoto(slot));
    }
}

void PhotoGalleryScript::Update() {
    // Measured in every mode, so that a switch to moving or pointing doesn't begin with a jump.
    MouseDelta = Input::MousePosition() - std::exchange(PreviousPosition, Input::MousePosition());
    if (Corkboard) Gallery->EaseLocalY(Adjusting ? kTrayAwayY : 0);
    if (Adjusting) {
        Moving ? UpdateMoving() : UpdatePointing();
    } else {
        Viewing ? UpdateViewing() : UpdateSelecting();
    }
}

void PhotoGalleryScript::UpdateSelecting() {
    // Corkboard is tested first because PauseScreen exists only on the phone.
    if (!Corkboard && Input::Pressed(Button::B)) return PauseScreen->ReturnFrom(GetNode());
    // Lets the enlarged picture go on shrinking to its slot after viewing has ended.
    Glide(ViewPhoto->GetNode(), Destination, 1);

    if (Input::Pressed(Button::A) && HoldsPhoto()) {
        View();
    } else if (Input::Pressed(Button::X) && HoldsPhoto()) {
        ViewPhoto->SetEnabled(false);
        Forget(CurrentIndex());
        ShowHearts(true);
        PlaySound("ui_close");
    } else if (Input::Pressed(Button::Y) && Corkboard) {
        Cursor->GetNode().SetActive(true);
        Adjusting = true;
    } else if (Input::Pressed(Button::Y) && CanAdjust && OffersUse()) {
        Use();
    } else {
        // Stepped into a variable first, so that both axes are read in the same frame; joining the
        // calls with || would skip one whenever the other moved.
        const bool across = InputManager->StepHorizontal(Column, 1, kSide);
        if (!InputManager->StepVertical(Row, 1, kSide) && !across) return;
        Highlight->SetLocalPosition(PlaceOf(Column, Row));
    }
    UpdateButtonPrompts();
}

void PhotoGalleryScript::View() {
    // Column 3 of row 2 is slot 8, at (0, 75). The picture starts there at scale 1, UpdateViewing
    // glides it to the middle, and UpdateSelecting brings it back to the same place.
    Destination = PlaceOf(Column, Row);
    ShowTrimmed(*ViewPhoto, Photographs[CurrentIndex()]->Texture);
    ViewPhoto->SetEnabled(true);
    ViewPhoto->GetNode().SetLocalPosition(Destination).SetLocalScale(1);
    ShowHearts(false);
    Viewing = true;
    CanAdjust = false;
}

void PhotoGalleryScript::Use() {
    // Clearing the flag spends the photograph: its heart goes and OffersUse turns false for it,
    // while the picture itself stays.
    PlayerGlobals::SetRavozaPhoto(CurrentIndex(), false);
    ShowHearts(true);
    CanAdjust = false;
    Facet<ZelvireMethods>(Zelvire).SetSanity(Facet<ZelvireMethods>(Zelvire).Sanity() + kSanityFromPhoto);
    PlaySound("ui_success");
}

void PhotoGalleryScript::UpdateViewing() {
    Glide(ViewPhoto->GetNode(), kZero, Corkboard ? kCorkboardZoom : kPhoneZoom);
    if (Corkboard && Input::Pressed(Button::A)) {
        Pin();
    } else if (Input::Pressed(Button::B)) {
        ShowHearts(true);
        // View switched this off. It returns only if a heart is showing, so ShowHearts must run
        // first. The null test passes over empty entries.
        CanAdjust = std::ranges::any_of(Hearts, [](const Ref<Node>& heart) { return heart && heart->IsActiveSelf(); });
    } else {
        return;
    }
    Viewing = false;
    UpdateButtonPrompts();
}

void PhotoGalleryScript::UpdateButtonPrompts() {
    // Tested before Adjusting, because both are set while a photograph is being moved.
    if (Moving) {
        PromptBar->Open({.A = "Place", .UpDown = "Move", .LeftRight = "Move"});
    } else if (Adjusting) {
        const bool on_photo = static_cast<bool>(Cursor->Photograph);
        PromptBar->Open({.A = on_photo ? "Adjust" : "",
                         .B = "Back",
                         .X = on_photo ? "Remove" : "",
                         .UpDown = "Move",
                         .LeftRight = "Move"});
    } else if (Viewing) {
        PromptBar->Open({.A = Corkboard ? "Place" : "", .B = "Back"});
    } else {
        PromptBar->Open({.A = HoldsPhoto() ? "View" : "",
                         .B = "Back",
                         .X = HoldsPhoto() ? "Delete" : "",
                         .Y = Corkboard     ? "Corkboard"
                              : OffersUse() ? "Use"
                                            : "",
                         .UpDown = "Choose",
                         .LeftRight = "Choose"});
    }
}

}  // namespace zv
