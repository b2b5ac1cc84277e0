#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/fwd.h"
#include "engine/core/array.h"
#include "engine/core/math.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"

namespace zv {

class ColorCorrection;
class CosmeticScript;
class NoiseAndGrain;

/// The friendship scene in her living room after the befriend call. It runs on the clock of its voice track, on the
/// camera, and drains the picture while she thinks of seizing her guest.
class LivingRoomCutsceneScript : public Behaviour {
public:
    // The phases.
    static constexpr int kDawn = 1, kPrologueOut = 2, kRoomIn = 3, kEstablishing = 4, kFriendship = 5, kProtesting = 6,
                         kBoom = 7, kFadeOut = 10;
    // Seconds of the voice track.
    static constexpr float kDarkeningFrom = 42, kSeizeFrom = 45, kDarkeningUntil = 54;
    static constexpr float kHoldClipsUntil = 166, kSceneEnds = 167;
    static constexpr const char* kProtestLine =
        "Wait, what are you doing?! That's not funny! Stop! Let me go! ...n...NO!!!";
    // The clips that the scene plays by name.
    static constexpr const char* kZelvireClip = "FriendshipZelvire";
    static constexpr const char* kRivalClip = "FriendshipRival";
    static constexpr const char* kRoomCameraClip = "LivingRoomCameraPan";
    static constexpr const char* kFriendshipCameraClip = "FriendshipCameraFlat";

    WIRED(ColorCorrection, ColorCorrection);
    WIRED(AmbientObscurance, Obscurance);
    WIRED(Vignette, Vignette);
    WIRED(NoiseAndGrain, Noise);
    WIRED(CosmeticScript, ZelvireCosmetic);
    WIRED(Renderer, ZelvireRenderer);
    WIRED(Renderer, RightEyeRenderer);
    WIRED(Renderer, LeftEyeRenderer);
    WIRED(Node, FriendshipCamera);
    WIRED(Node, LivingRoomCamera);
    WIRED(Node, CutsceneCamera);
    WIRED(Node, RightEye);
    WIRED(Node, LeftEye);
    WIRED(Panel, EliminationPanel);
    WIRED(Panel, Panel);
    WIRED(Sprite, SubDarknessBG);
    WIRED(Sprite, SubDarkness);
    WIRED(Sprite, Darkness);
    WIRED(Label, Subtitle);
    WIRED(AudioSource, Jukebox);
    WIRED(Node, Prologue);
    WIRED(Node, Zelvire);
    WIRED(Node, Rival);
    AudioClip DramaticBoom, RivalProtest;
    /// The voice track, which the camera's own source plays.
    AudioClip VoiceTrack;
    float AnimOffset = 0;
    /// Metres a frame that the whole camera rig drifts.
    float xOffset = 0, zOffset = 0;
    Array<std::string> Lines;
    /// When each line begins, in seconds of the voice track.
    Array<float> Times;

    Vec3 RightEyeOrigin, LeftEyeOrigin;
    float ShakeStrength = 0;
    float EyeShrink = 0;
    float Timer = 0;
    int Phase = kDawn;
    /// The next line; line 0 shows as the voice track starts.
    int ID = 1;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void RunPhase();
    void Befriend();
    void Darken(float time);
    void Brighten();
    void Seize();
    void PlaceCameraUnder(Node& pivot);
    void KidnapEnding();
    void PeacefulEnding();
    AudioSource& Voice();
};

}  // namespace zv
