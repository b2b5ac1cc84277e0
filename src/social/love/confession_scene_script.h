#pragma once

#include <string>

#include "engine/audio/fwd.h"
#include "engine/core/array.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"
#include "school/fwd.h"

namespace zv {

class Bloom;
class ParticleSystem;

/// The suitor's confession to the rival under the myth tree, told in four pages; afterwards they are a couple.
/// The love manager switches it on once both wait at the tree.
class ConfessionSceneScript : public Behaviour {
public:
    /// Where the camera stands for each page, from 1; entry 0 is unused.
    Array<Ref<Node>> CameraDestinations;
    WIRED(StudentManagerScript, StudentManager);
    WIRED(PromptBarScript, PromptBar);
    WIRED(JukeboxScript, Jukebox);
    WIRED(ZelvireScript, Zelvire);
    WIRED(ClockScript, Clock);
    WIRED(Bloom, BloomEffect);
    Ref<StudentScript> Suitor, Rival;
    WIRED(ParticleSystem, MythBlossoms);
    WIRED(Node, HeartBeatCamera);
    WIRED(Node, ConfessionBG);
    WIRED(Node, MainCamera);
    WIRED(Node, RivalSpot);
    WIRED(Node, KissSpot);
    /// The narration by page, from 1; entry 0 is unused.
    Array<std::string> Text;
    WIRED(Sprite, Darkness);
    WIRED(Label, Label);
    WIRED(Panel, Panel);
    WIRED(AudioSource, MyAudio);
    bool ShowLabel = false;
    bool Kissing = false;
    int TextPhase = 1;
    int Phase = 1;
    float Timer = 0;

    static constexpr int kPages = 4;

    void Update() override;

private:
    void FadeIn();
    void Pages();
    void NextPage();
    void StartKiss();
    void FadeOut();
    void Return();
    void GoTo(const Node& destination);

    bool kissed_ = false;
};

}  // namespace zv
