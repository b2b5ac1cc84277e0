#pragma once

#include "engine/animation/fwd.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/fwd.h"
#include "engine/core/array.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"
#include "school/fwd.h"

namespace zv {

/// A laptop left open in the council room. Its video plays once, to whoever stands before it alone, and never again.
class LaptopScript : public Behaviour {
public:
    static constexpr const char* kVideoClip = "f02_scp_00";

    WIRED(Camera, LaptopCamera);
    WIRED(JukeboxScript, Jukebox);
    WIRED(ZelvireScript, Zelvire);
    /// What of the figure only moves while the video plays.
    WIRED(Node, Hair);
    WIRED(Node, LaptopScreen);
    WIRED(AudioSource, MyAudio);
    AudioClip ShutDown;
    WIRED(Node, SCP);
    bool React = false, Off = false;
    /// Seconds from the start, one for each subtitle.
    Array<float> Cues;
    Array<std::string> Subs;
    int FirstFrame = 0;
    float Timer = 0;
    WIRED(Label, EventSubtitle);

    void Start() override;
    void Update() override;

private:
    Animation& Video() const;
    void Play();
    void Follow();
    void Finish();
    bool Watched() const;
};

/// Keeps its object turned to the figure of the video.
class LookAtSCP : public Behaviour {
public:
    Ref<Node> SCP;

    void Start() override;
    void LateUpdate() override;
};

}  // namespace zv
