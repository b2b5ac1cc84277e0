/*
 * Builds the screen that asks for another try after the heroine falls. The heroine's script
 * receives the black backdrop, the window and a fade, while the window's own script receives the
 * input, the pointer, a fade of its own and the ring for a choice.
 */
#include "content/castle/castle_effects.h"
#include "content/castle/castle_screens.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "modes/castle/try_again_script.h"
#include "modes/castle/zelmont_script.h"
#include "player/input/input_manager_script.h"

namespace zv {

void AddTryAgainWindow(CastleLevel& level) {
    ZelvaniaZelmontScript& heroine = level.Zelmont;
    heroine.Darkness = level.Screen.Overlay.Fade(kBlack.WithAlpha(0));

    const Ui black = level.Screen.Windows.Group("BlackBG");
    black.Fade(Color::Hex(0x120E1E));
    black.Picture("castle/emblem", {0, 330}, {150, 150}).SetAlpha(0.35f);
    black->SetActive(false);
    heroine.BlackBG = black.GetNode();

    const Ui window = level.Screen.Windows.Group("TryAgainWindow", {0, -20});
    window.Picture("castle/box", {}, {980, 420});
    window.Picture("castle/frame", {}, {1000, 440});
    window.Text("THE NIGHT CLAIMS YOU", {0, 120},
                text::kTitle.Sized(62).Outlined(6, palette::kInk).Colored(palette::kVermilion));
    window.Text("Will you rise again?", {0, 40}, text::kBody.Colored(palette::kPaper));
    window.Text("Retry", {-300, -80}, text::kHeading.Colored(palette::kPaper));
    window.Text("Title", {300, -80}, text::kHeading.Colored(palette::kPaper));
    // At -100 the pointer stands just right of Retry, at -300, and far from Title, at 300, so it
    // starts on Retry. The scale of -1 mirrors it.
    const Ui highlight = window.Group("Highlight", {-100, -80});
    highlight.Picture("castle/pointer", {}, {150, 75});
    highlight->SetLocalScale({-1, 1, 1});
    window.Hints({{Control::LeftRight, "Choose"}, {Control::A, "Accept"}}, {0, -170});
    heroine.TryAgainWindow = window.GetNode();

    auto& choice = window->Add<ZelvaniaTryAgainScript>();
    choice.InputManager = level.Screen.InputManager;
    choice.Highlight = highlight.GetNode();
    // A second clear fade, separate from the heroine's, so each script can darken the screen
    // without touching the other's.
    choice.Darkness = level.Screen.Overlay.Fade(kBlack.WithAlpha(0));

    // Both tweens last the same 0.5 as given here, in which the ring grows from 80 to 320 and
    // fades out.
    Node& effect = AddEffectTemplate(level.World, "ButtonEffect", 0.5f);
    effect.Add<Sprite>("Ring", Vec2(160)).Tint = palette::kGold;
    effect.Add<Tween>(Tween::Scale, Vec3(0.5f), Vec3(2), 0.5f);
    effect.Add<Tween>(Tween::Alpha, Vec3(1), Vec3(0), 0.5f);
    effect.Add<AudioSource>("castle_button").Playing();
    choice.ButtonEffect = effect;
}

}  // namespace zv
