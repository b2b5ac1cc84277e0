/*
 * Holds the state shared by the code that runs the scene's phases and the code that dresses the
 * figures. Data keeps the choices as numbers that index the wired arrays, Phase names the running
 * step, and Selected is the highlighted row of the current menu. Data is empty until OnCreate
 * fills it, and the other methods read it without a check.
 */
#pragma once

#include <optional>
#include <string>
#include "engine/audio/audio_clip.h"
#include "engine/audio/fwd.h"
#include "engine/core/array.h"
#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "home/road/range_int.h"
#include "player/input/fwd.h"

namespace zv {

/// A new game's first scene: the player shapes Ravoza's looks and picks the school's uniforms.
class CustomizationScript : public Behaviour {
public:
    struct CustomizationData {
        RangeInt SkinColor, Hairstyle, HairColor, EyeColor, Eyewear, FacialHair, MaleUniform, FemaleUniform;
    };
    // The order matters, because MoveCamera compares phases with < to choose its view.
    enum Stage {
        kLeaving,
        kAsking,
        kQuestionFading,
        kShaping,
        kShapingFading,
        kConfirmingLooks,
        kLooksConfirmed,
        kDressing,
        kDressingFading,
        kConfirmingUniforms,
        kUniformsConfirmed,
        // The refusals stand after the normal sequence. As a high value, kBackToDressing keeps the
        // camera on the pair, while MoveCamera has to exclude kBackToShaping by name.
        kBackToDressing = 99,
        kBackToShaping,
    };

    WIRED(InputManagerScript, InputManager);
    WIRED(Renderer, ZelvireRenderer);
    WIRED(Renderer, RavozaRenderer);
    WIRED(Renderer, EyeR);
    WIRED(Renderer, EyeL);
    WIRED(AudioSource, MyAudio);
    WIRED(Node, UniformHighlight);
    WIRED(Node, ApologyWindow);
    WIRED(Node, ZelvireHead);
    WIRED(Node, RavozaHead);
    WIRED(Node, Highlight);
    WIRED(Node, Zelvire);
    WIRED(Node, Ravoza);
    // A section that has passed the end is moved back by two section lengths, which suits a pair
    // laid end to end.
    Array<Ref<Node>> Corridor;
    WIRED(Panel, CustomizePanel);
    WIRED(Panel, UniformPanel);
    WIRED(Panel, FinishPanel);
    WIRED(Panel, GenderPanel);
    WIRED(Panel, WhitePanel);
    WIRED(Label, FacialHairStyleLabel);
    WIRED(Label, FemaleUniformLabel);
    WIRED(Label, MaleUniformLabel);
    WIRED(Label, SkinColorLabel);
    WIRED(Label, HairStyleLabel);
    WIRED(Label, HairColorLabel);
    WIRED(Label, EyeColorLabel);
    WIRED(Label, EyeWearLabel);
    WIRED(Node, LoveSickCamera);
    WIRED(Sprite, Black);
    WIRED(Sprite, White);
    // Indexed by the chosen number as it stands, without subtracting 1.
    Array<TexturePtr> FemaleUniformTextures, MaleUniformTextures, FaceTextures, SkinTextures;
    /// Element 0 stands for none.
    Array<Ref<Node>> FacialHairstyles, Hairstyles, Eyewears;
    Array<MeshPtr> FemaleUniforms, MaleUniforms;
    TexturePtr FemaleFace;
    AudioClip LoveSickIntro, LoveSickLoop;
    float ScrollSpeed = 0;

    std::optional<CustomizationData> Data;
    bool Apologize = false;
    bool LoveSick = false;
    bool FadeOut = false;
    // Runs for the apology window alone, and returns to 0 when the window has left.
    float Timer = 0;
    int Selected = 1;
    Stage Phase = kAsking;
    // UpdateColor and UpdateEyes set these for StoreResult. Start calls both, so the names are
    // there even if the player changes nothing.
    std::string HairColorName, EyeColorName;

    // Each shows the chosen value, on the figure and on its label.
    void UpdateSkin();
    void UpdateHairStyle();
    void UpdateColor();
    void UpdateEyes();
    void UpdateEyewear();
    void UpdateFacialHair();
    void UpdateMaleUniform();
    void UpdateFemaleUniform();

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void UpdatePhase();
    void Ask();
    void Leave();
    void Shape();
    void Dress();
    void Confirm(Stage accepted, Stage refused, Node& highlight);
    void MoveHighlight(Node& highlight, int rows);
    // Returns whether there was a tap, so that the caller refreshes the figure only then.
    bool Adjust(RangeInt& value);
    void MoveCamera();
    void UpdateFade();
    void UpdateApology();
    void StoreResult() const;
};

}  // namespace zv
