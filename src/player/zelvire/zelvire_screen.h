/*
 * Holds the cameras, image effects and interface parts that ZelvireScript switches and fades,
 * along with the pause screen that decides whether her frame runs at all.
 */
#pragma once

#include "player/zelvire/zelvire_basics.h"

namespace zv {

/// Her cameras and the screen.
struct ZelvireScreen {
    WIRED(Camera, MainCamera);
    WIRED(Camera, HeartCamera);
    WIRED(OrbitCamera, OrbitCamera);
    WIRED(ShoulderCameraScript, ShoulderCamera);
    WIRED(CameraEffectsScript, CameraEffects);
    WIRED(ColorCorrection, ColorCorrection);
    WIRED(ColorCorrection, ZelvireColorCorrection);
    WIRED(SelectiveGrayscale, SelectGrayscale);
    WIRED(HighlightEffect, HighlightingR);
    WIRED(AmbientObscurance, Obscurance);
    WIRED(DepthOfField, DepthOfField);
    WIRED(Vignette, Vignette);
    WIRED(ScreenBlur, Blur);
    WIRED(Panel, HUD);
    WIRED(HeartRateMonitor, HeartRate);
    WIRED(PromptBarScript, PromptBar);
    // Left Alt switches this off in Update, ahead of the pause test, so the key works while the
    // menu is open.
    WIRED(Node, CinematicCamera);
    WIRED(Node, ProgressBar);
    Ref<SplashCameraScript> SplashCamera;
    Ref<Panel> DetectionPanel;
    // IsPaused reads this screen's Show flag; while it is set, Update fades her sound and does
    // nothing else.
    WIRED(PauseScreenScript, PauseScreen);
    WIRED(WeaponMenuScript, WeaponMenu);
    Ref<StruggleBarScript> StruggleBar;
    WIRED(LocationScript, Location);
    WIRED(MusicCreditScript, MusicCredit);
    Ref<Node> EasterEggMenu;
};

}  // namespace zv
