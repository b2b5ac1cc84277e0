#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/fwd.h"
#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"
#include "school/fwd.h"

namespace zv {

class Animation;
class StoredUniformScript;

/// The walk to school: the street scrolls by while Ravoza and Rinaka talk in a window, line by line, and then the
/// loading scene takes over.
class WalkToSchoolManagerScript : public Behaviour {
public:
    WIRED(PromptBarScript, PromptBar);
    /// She has no table row: her looks are the uniform stored for the school, her outdoor shoes among its textures.
    WIRED(StoredUniformScript, Zelvire);
    WIRED(Animation, ZelvireAnimation);
    WIRED(CosmeticScript, Ravoza);
    WIRED(CosmeticScript, Rival);
    WIRED(Sprite, Darkness);
    /// Two strips of street, each 160 m long, scrolled in a loop.
    Array<Ref<Node>> Neighborhood;
    WIRED(Node, Window);

    WIRED(Node, RivalNeck);
    WIRED(Node, RivalHead);
    WIRED(Node, RivalEyeR);
    WIRED(Node, RivalEyeL);
    WIRED(Node, RivalJaw);
    WIRED(Node, RivalLipL);
    WIRED(Node, RivalLipR);
    WIRED(Node, RavozaNeck);
    WIRED(Node, RavozaHead);
    WIRED(Node, RavozaEyeR);
    WIRED(Node, RavozaEyeL);
    WIRED(Node, RavozaJaw);
    WIRED(Node, RavozaLipL);
    WIRED(Node, RavozaLipR);
    WIRED(Node, ZelvireNeck);
    WIRED(Node, ZelvireHead);
    WIRED(Node, ZelvireEyeR);
    WIRED(Node, ZelvireEyeL);

    float ScrollSpeed = 1;
    float LipStrength = 0.0001f;
    float TimerLimit = 0.1f;
    float TalkSpeed = 10;
    float Timer = 0;
    float MouthExtent = 5;
    float MouthTarget = 0;
    float MouthTimer = 0;

    // Degrees of local yaw.
    float RivalNeckTarget = 0, RivalHeadTarget = 0, RivalEyeRTarget = 0, RivalEyeLTarget = 0;
    float RavozaNeckTarget = 0, RavozaHeadTarget = 0, RavozaEyeRTarget = 0, RavozaEyeLTarget = 0;
    float ZelvireNeckTarget = 0, ZelvireHeadTarget = 0;

    bool ShowWindow = false;
    /// Keeps the scene black at the end instead of going on to school.
    bool Debugging = false;
    bool FadeOut = false;
    bool Ending = false;
    bool Talk = false;

    WIRED(Typewriter, Typewriter);
    WIRED(Label, NameLabel);
    WIRED(AudioSource, MyAudio);
    Array<AudioClip> Speech;
    Array<std::string> Lines;
    /// True where Rinaka speaks the line, false for Ravoza.
    Array<bool> Speakers;
    int ID = 0;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void UpdateNameLabel();
    /// Closes the dialogue; the scene then fades out.
    void End();

private:
    void Scroll();
    void ShowDialogue();
    void ShowLine();
    void TurnHeads();
    void MoveMouth();

    /// The eyes' own yaw at rest, which the looks are measured from: right and left, the rival's then Ravoza's.
    Array<float> eye_rest_ = Array<float>(4);
    /// Degrees that the speaker's jaw stands open.
    float mouth_open_ = 0;
    /// The lips' local height at rest: left and right, the rival's then Ravoza's.
    Array<float> lip_rest_ = Array<float>(4);
};

}  // namespace zv
