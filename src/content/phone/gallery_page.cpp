/*
 * Lays out the photo grid and puts it on the phone as the gallery page. AddPhotoGrid serves two
 * uses: with the corkboard flag it adds a backing card and stops before the hearts, and without it
 * the hearts are added. Slots count from 1 in the arrays and on the grid.
 */
#include "content/phone/phone_menu.h"
#include "content/phone/picture_pages.h"
#include "content/ui/interface.h"
#include "engine/render/texture.h"
#include "player/input/input_manager_script.h"
#include "player/phone/photographs.h"
#include "player/prompts/prompt_bar_script.h"

namespace zv {

PhotoGalleryScript& AddPhotoGrid(Ui page, bool corkboard) {
    constexpr int kSide = PhotoGalleryScript::kSide;
    const Vec2 photo_size{124, 66};
    const Interface& screen = InterfaceOf(page->GetScene());
    auto& gallery = page->Add<PhotoGalleryScript>();
    gallery.InputManager = screen.InputManager;
    gallery.PromptBar = screen.PromptBar;
    gallery.Corkboard = corkboard;
    gallery.NoPhoto = Texture::Named("phone/no-photo");

    const Ui tray = page.Group("Gallery");
    gallery.Gallery = tray.GetNode();
    if (corkboard) tray.Card({0, 10}, {1400, 790});
    tray.Ribbon("Photo Gallery", {0, 405}, 480);
    const Ui grid = tray.Group("Grid", {0, -10});
    grid->SetLocalScale(1.75f);

    // Splits a slot into a column and a row, both from 1. Slot 1 gives (1, 1), slot kSide gives
    // (kSide, 1), and slot kSide + 1 starts the next row at (1, 2).
    const auto place = [](int slot) {
        return Vec2(PhotoGalleryScript::PlaceOf((slot - 1) % kSide + 1, (slot - 1) / kSide + 1));
    };
    gallery.Photographs = {nullptr};
    for (int slot = 1; slot <= kPhotoSlots; ++slot) {
        grid.Sprite("White", place(slot), photo_size + 3.0f, palette::kInk);
        gallery.Photographs.Add(grid.Picture("", place(slot), photo_size));
        gallery.Photographs.Last()->Texture = gallery.NoPhoto;
    }
    const Ui highlight = grid.Group("Highlight", place(1));
    // The inverse scale cancels the grid's 1.75, so the frame measures 252 by 150 around a photo
    // that shows at 217 by 115.5.
    highlight.Cursor({}, {252, 150}).SetLocalScale(1 / 1.75f);
    gallery.Highlight = highlight.GetNode();
    // Moved to the front of the sibling list, so the photos made before it are drawn over the
    // frame.
    highlight->SetSiblingIndex(0);
    gallery.ViewPhoto = grid.Picture("", {}, photo_size);
    if (corkboard) return gallery;

    gallery.Hearts = {nullptr};
    for (int slot = 1; slot <= kPhotoSlots; ++slot) {
        gallery.Hearts.Add(grid.Sprite("Heart", place(slot) + Vec2(50, -20), Vec2(28), palette::kVermilion).GetNode());
    }
    return gallery;
}

PhotoGalleryScript& AddGalleryPage(PauseScreenScript& phone) {
    PhotoGalleryScript& gallery = AddPhotoGrid(AddSidewaysPage(phone, "PhotoGallery"), false);
    gallery.PauseScreen = phone;
    gallery.LoadingScreen = phone.LoadingScreen;
    phone.PhotoGallery = gallery;
    OfferPage(phone, PhonePage::Photos, [&phone, &gallery] {
        // The loading screen opens first and stays up while the GetPhotos routine runs.
        phone.OpenPage(*phone.LoadingScreen, false);
        phone.PromptBar->Open({.B = "Back", .UpDown = "Choose", .LeftRight = "Choose"});
        phone.StartRoutine(gallery.GetPhotos());
    });
    return gallery;
}

}  // namespace zv
