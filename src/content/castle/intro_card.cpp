/*
 * Builds the card that opens the castle level and gives its pieces to a ZelvaniaIntroScript on the
 * card's own node. The heroine, zombie spawner and jukebox are read from the level, so the steps
 * that fill those fields must run first.
 */
#include "content/castle/castle_screens.h"
#include "engine/ui/widgets.h"
#include "modes/castle/intro_script.h"
#include "modes/castle/jukebox_script.h"
#include "modes/castle/zelmont_script.h"

namespace zv {
namespace {

// Each half is centred 650 from the middle, so the left spans -1300 to 0 and the right 0 to 1300.
constexpr Vec2 kCurtain{1300, 1200};

}  // namespace

void AddIntroCard(CastleLevel& level) {
    const Ui card = level.Screen.Overlay.Group("IntroCard");
    auto& intro = card->Add<ZelvaniaIntroScript>();
    intro.Zelmont = level.Zelmont;
    intro.ZombieSpawner = level.ZombieSpawner;
    intro.Jukebox = level.Jukebox.GetNode();
    intro.LeaveTime = 2.2f;
    // Paper-theatre curtains meet in the middle, and part once the title has been read.
    intro.BlackLeft = card.Picture("castle/curtain", {-kCurtain.x / 2, 0}, kCurtain).GetNode();
    intro.BlackRight = card.Picture("castle/curtain", {kCurtain.x / 2, 0}, kCurtain).GetNode();
    intro.Triangle = card.Picture("castle/emblem", {0, 70}, {300, 300});
    intro.FinalStage = card.Text("THE LAST NIGHT", {0, -150},
                                 text::kTitle.Sized(80).Colored(palette::kGold).Outlined(7, palette::kInk));
    intro.Heartbreak = card.Text("A heart must break before dawn", {0, -235},
                                 text::kEntry.Colored(palette::kPaper).Outlined(5, palette::kInk));
}

}  // namespace zv
