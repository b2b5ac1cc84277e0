/*
 * Gives a student a muttering voice and holds her twintails stiff. Update works by distance: out
 * of earshot it gives up the shared subtitle, and within it she mutters on a timer or, while
 * hunting, repeats one line whenever the last clip is gone. Done silences her for good, but
 * LateUpdate keeps stiffening the hair.
 */
#include "crime/bodies/broken_script.h"

#include "engine/render/particle_system.h"
#include "engine/scripting.h"
#include "engine/ui/label.h"
#include "school/audio/audio_clip_player.h"

namespace zv {
namespace {

constexpr float kEarshot = 5;
constexpr float kMutterInterval = 5;

void KeepStiff(Node& tail, const Vec3& angles) {
    tail.SetEulerAngles({angles.x, tail.EulerAngles().y, angles.z});
}

}  // namespace

void BrokenScript::Start() {
    PermanentAngleR = TwintailR->EulerAngles();
    PermanentAngleL = TwintailL->EulerAngles();
}

void BrokenScript::Update() {
    if (Done) return;
    const float distance = GetNode().DistanceTo(*Zelvire);
    if (distance >= kEarshot) return ReleaseSubtitle();

    holds_subtitle_ = true;
    // Full size beside her and nothing at the edge of earshot: at 2 metres the scale is 0.6.
    Subtitle->GetNode().SetLocalScale(1 - distance / kEarshot);
    if (Hunting) {
        if (!std::exchange(Began, true)) Speak("Do it.", DoIt);
        // On the first hunting frame the line above has just filled VoiceClip, so the chant waits
        // for that clip to go.
        if (!VoiceClip) Speak("...kill...kill...kill...", KillKillKill);
        return;
    }
    if (!VoiceClip) Subtitle->Text.clear();
    if (!TimerPassed(Timer, kMutterInterval)) return;
    Timer = 0;
    Speak(MutterTexts[ID], Mutters[ID]);
    ID = WrapCursor(ID + 1, 1, Mutters.Size() - 1);
}

void BrokenScript::LateUpdate() {
    KeepStiff(*TwintailR, PermanentAngleR);
    KeepStiff(*TwintailL, PermanentAngleL);
}

void BrokenScript::OnDestroy() {
    if (GetScene().IsClosing()) return;
    FallSilent();
    if (Veil) Veil->Stop();
}

void BrokenScript::Speak(std::string_view text, const AudioClip& clip) {
    if (VoiceClip) VoiceClip->Destroy();
    Subtitle->Text = text;
    VoiceClip = AudioClipPlayer::PlayAttached(clip, GetNode(), 1, kEarshot);
}

void BrokenScript::FallSilent() {
    Done = true;
    if (VoiceClip) VoiceClip->Destroy();
    ReleaseSubtitle();
}

void BrokenScript::ReleaseSubtitle() {
    // Blanks the label only if she held it, or she would wipe another speaker's line.
    if (!std::exchange(holds_subtitle_, false)) return;
    Subtitle->Text.clear();
    Subtitle->GetNode().SetLocalScale(0);
}

}  // namespace zv
