#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/array.h"
#include "engine/core/math.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"

namespace zv {

/// The mind of a broken student: she mutters to whoever comes near, and her hair hangs stiff.
class BrokenScript : public Behaviour {
public:
    /// Paired, from 1.
    Array<std::string> MutterTexts;
    Array<AudioClip> Mutters;
    AudioClip KillKillKill, DoIt;
    Ref<Node> TwintailR, TwintailL;
    /// Dark smoke that hides her end.
    Ref<ParticleSystem> Veil;
    Vec3 PermanentAngleR{0}, PermanentAngleL{0};

    Ref<Node> Zelvire;
    Ref<Label> Subtitle;
    /// The line being spoken.
    Ref<Node> VoiceClip;
    bool Hunting = false, Began = false, Done = false;
    float Timer = 0;
    /// The next mutter.
    int ID = 1;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    /// Ends her muttering for good.
    void FallSilent();

private:
    void Speak(std::string_view text, const AudioClip& clip);
    void ReleaseSubtitle();

    /// The subtitle is shared, so she sizes it only while she is within earshot.
    bool holds_subtitle_ = false;
};

}  // namespace zv
