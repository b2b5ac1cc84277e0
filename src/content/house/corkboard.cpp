/*
 * Builds the photo gallery in two places: a grid with a loading card in the activity's window, and
 * a surface on the board itself for prints, highlight and cursor. One gallery script holds both,
 * and the hub's opener reaches it through the corkboard's script.
 */
#include "content/house/house.h"
#include "content/phone/picture_pages.h"
#include "home/gallery/home_corkboard_script.h"

namespace zv {

void AddPinnedPhotos(const House& house, Node& board, Label& label) {
    constexpr float kMetresPerUnit = 0.000142f;
    const Vec2 print_size{1500, 900};
    auto& corkboard = house.AddActivity<HomeCorkboardScript>(kCorkboard, board);
    const Ui window = *corkboard.HomeWindow;
    PhotoGalleryScript& gallery = AddPhotoGrid(window.Group("CorkboardGallery"), true);
    // Keeps the gallery from updating until something enables it.
    gallery.SetEnabled(false);
    const Ui cover = window.Card({0, 10}, {1400, 790});
    cover.Text("Loading...", {}, text::kHeading);
    gallery.LoadingScreen = cover->SetActive(false);
    corkboard.PhotoGallery = gallery;
    corkboard.CorkboardLabel = label.GetNode();
    house.Hub.Openers[kCorkboard] = [&corkboard] { corkboard.Open(); };

    // The pattern for a pinned print. Taking 110 off each side leaves a picture of 1390 by 790
    // with a white border of 55 all round.
    const Ui print = house.World.NewTemplate("Photograph");
    print->Add<Sprite>("White").Size = print_size;
    print.Picture("", {}, print_size - 110.0f);
    print.Sprite("Disc", {0, print_size.y / 2 - 40}, Vec2(130), palette::kVermilion);
    gallery.Photograph = print.GetNode();

    // At this scale a print of 1500 by 900 units measures about 21 by 13 cm on the board.
    const Ui cork = Ui(board.AddChild("Cork", {0, 0, 0.03f}, {0, 180, 0})).InWorld(kZero, kMetresPerUnit);
    gallery.CorkboardPanel = cork.Group("CorkboardPanel").GetNode();
    const Ui highlight = cork.Group("Highlight");
    // Drawn small and scaled up: 1500 / 6 + 24 is 274, times 6 is 1644, so the frame shows 72
    // units beyond each side of a print.
    highlight.Sprite("Frame", {}, print_size / 6.0f + 24.0f, palette::kVermilion).GetNode().SetLocalScale(6);
    const Ui pointer = cork.Group("Cursor");
    pointer.Sprite("Disc", {}, Vec2(260), palette::kInk);
    pointer.Sprite("Ring", {}, Vec2(220), palette::kPaper);
    gallery.Cursor = pointer->SetActive(false).Add<HomeCursorScript>();
    gallery.Cursor->PhotoGallery = gallery;
    gallery.Cursor->Highlight = highlight->SetActive(false);
}

}  // namespace zv
