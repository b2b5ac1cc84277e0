/*
 * Declares the state that the title screen's menu, its looks and its camera share. Start chooses
 * the look by the saved mode and Update runs the cursor, the panels and the fades. LateUpdate then
 * adjusts the figure's bones in the dark look. The looks work on the wired sprites, sounds and
 * figures, while the plain fields below carry the progress from one frame to the next.
 */
#pragma once

#include "engine/audio/fwd.h"
#include "engine/core/array.h"
#include "engine/render/environment.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/input/fwd.h"
#include "player/prompts/fwd.h"

namespace zv {

class AmbientObscurance;
class Animation;
class ColorCorrection;
class Renderer;
class SelectiveGrayscale;
class TitleSaveFilesScript;
class TitleSponsorScript;

/// The title screen's menu and its three looks. It sits on the camera.
class TitleMenuScript : public Behaviour {
public:
    // The order is that of the rows on screen. A value places the cursor and picks the label in
    // ColoredLabels, so a new entry must be added to both, and to SelectionCount.
    enum Entry { kContinue, kLoad, kNewGame, kMissionMode, kSponsors, kSettings, kCredits, kExtras, kQuit };

    WIRED(ColorCorrection, ColorCorrection);
    WIRED(InputManagerScript, InputManager);
    WIRED(TitleSaveFilesScript, SaveFiles);
    WIRED(SelectiveGrayscale, Grayscale);
    WIRED(TitleSponsorScript, Sponsors);
    WIRED(PromptBarScript, PromptBar);
    WIRED(AmbientObscurance, SSAO);
    Array<Ref<Sprite>> MediumSprites, LightSprites, DarkSprites;
    WIRED(Label, Subtitle);
    /// Begins with the entries' labels, in order.
    Array<Ref<Label>> ColoredLabels;
    WIRED(Node, VictimHead);
    WIRED(Node, RightHand);
    WIRED(Animation, LoveSickZelvire);
    WIRED(Node, BloodProjector);
    WIRED(Node, LoveSickLogo);
    WIRED(Node, BloodCamera);
    WIRED(Animation, Zelvire);
    WIRED(Node, Knife);
    WIRED(Node, Logo);
    WIRED(Node, Sun);
    WIRED(AudioSource, LoveSickMusic);
    WIRED(AudioSource, CuteMusic);
    WIRED(AudioSource, DarkMusic);
    Array<Ref<Renderer>> ZelvireEye;
    Sky CuteSkybox, DarkSkybox;
    WIRED(Node, Highlight);
    Array<Ref<Node>> Spine, Arm;
    WIRED(Sprite, Darkness);

    // The sprites' own colours, read at the start and used again for each return to the cute look.
    Color MediumColor, LightColor, DarkColor;
    bool LoveSick = false;
    // The direction of a running fade; it has effect only while Fading is set.
    bool FadeOut = false;
    bool Turning = false;
    // True from the outset, so the screen opens with a fade in.
    bool Fading = true;
    int SelectionCount = 9;
    int Selected = kContinue;
    float InputTimer = 0;
    float FadeSpeed = 1;
    float LateTimer = 0;
    float RotationY = 0;
    float RotationZ = 0;
    // Seconds towards the dark look in the normal mode, but the rate of the camera's move in the
    // love-sick one.
    float Timer = 0;

    void TurnCute();
    void TurnDark();
    void TurnLoveSick();

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void SetDarkness(bool dark);
    void Paint(const Color& medium, const Color& light, const Color& dark, const Color& labels);
    void WeighPose(float weight);
    void CreepCloser();
    void UpdatePanels();
    void UpdateMenu();
    void Choose();
    void UpdateFade();
    void Leave();
};

}  // namespace zv
