/*
 * Plays a video on the laptop once and records that it has been seen. Update moves through three
 * states: waiting until Watched holds, following the sound while React is set, and shrinking the
 * screen once Off is set. The sound is the master clock for both the subtitles and the figure's
 * animation.
 */
#include "school/props/laptop_script.h"

#include <cmath>

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scripting.h"
#include "engine/ui/label.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "school/audio/jukebox_script.h"
#include "state/globals/school_globals.h"

namespace zv {
namespace {

constexpr int kCameraOffFrame = 2;
constexpr float kShrinkRate = 10, kShrunk = 0.1f;
constexpr float kHearingHeight = 3, kStandingHeight = 4, kStandingReach = 2, kSideMargin = 1;
constexpr float kEndMargin = 1, kAfterSeconds = 1, kDipWhilePlaying = 0.5f;

}  // namespace

Animation& LaptopScript::Video() const {
    return *SCP->Get<Animation>();
}

void LaptopScript::Start() {
    if (SchoolGlobals::SCP) {
        LaptopScreen->SetLocalScale(0);
        LaptopCamera->SetEnabled(false);
        SCP->SetActive(false);
        SetEnabled(false);
        return;
    }
    // Speed 0 holds the figure in its first pose until Play restarts the clip.
    ClipState& clip = Video().Play(kVideoClip);
    clip.Speed = 0;
    clip.Time = 0;
}

void LaptopScript::Update() {
    if (++FirstFrame == kCameraOffFrame) LaptopCamera->SetEnabled(false);
    if (Off) {
        Vec3 scale = LaptopScreen->LocalScale();
        // Easing never quite reaches zero, hence the cut-off at kShrunk. At 0.02 seconds a frame
        // the scale goes 1, 0.8, 0.64 and drops below 0.1 on the eleventh.
        scale = Lerp(scale, Vec3(0), Clamp01(kShrinkRate * Time::Delta()));
        LaptopScreen->SetLocalScale(scale);
        if (scale.x > kShrunk) return;
        LaptopScreen->SetLocalScale(0);
        Hair->SetActive(false);
        SetEnabled(false);
    } else if (React) {
        Follow();
    } else if (Watched()) {
        Play();
    }
}

bool LaptopScript::Watched() const {
    const Vec3 here = GetNode().Position();
    const Vec3 her = Facet<ZelvireMethods>(Zelvire).Position();
    // The point measured from has a fixed world height of 4, not the laptop's own. She must be
    // more than 1 but less than 2 away along x.
    return her.x > here.x + kSideMargin && Distance(her, Vec3(here.x, kStandingHeight, here.z)) < kStandingReach &&
           Facet<ZelvireMotion>(Zelvire).Followers == 0;
}

void LaptopScript::Play() {
    EventSubtitle->GetNode().SetLocalScale(1);
    ClipState& clip = Video().Restart(kVideoClip, 0);
    clip.Time = 0;
    clip.Speed = 1;
    LaptopCamera->SetEnabled(true);
    Hair->SetActive(true);
    Jukebox->Dip = kDipWhilePlaying;
    MyAudio->Play();
    React = true;
}

void LaptopScript::Follow() {
    MyAudio->Pitch = Time::Scale();
    const float height = std::abs(Facet<ZelvireMethods>(Zelvire).Position().y - GetNode().Position().y);
    MyAudio->Volume = height > kHearingHeight ? 0 : 1;
    // The last cue passed wins, so Cues must ascend. With cues at 0, 3 and 7 seconds, second 4
    // leaves the subtitle of entry 1.
    for (int cue = 0; cue < Cues.Size(); ++cue)
        if (MyAudio->Time() > Cues[cue]) EventSubtitle->Text = Subs[cue];

    ClipState& clip = Video().State(kVideoClip);
    // The second case catches a sound that has stopped and rewound to 0 without being seen inside
    // the end margin.
    const bool ending =
        MyAudio->Time() > MyAudio->Clip.Length() - kEndMargin || (!MyAudio->IsPlaying() && MyAudio->Time() == 0);
    if (!ending) {
        // Setting the time by hand at speed 0 keeps the figure in step with the sound, even when
        // that slows with the time scale.
        clip.Time = MyAudio->Time();
        clip.Speed = 0;
        return;
    }
    clip.Speed = 1;
    if (TimerPassed(Timer, kAfterSeconds)) Finish();
}

void LaptopScript::Finish() {
    MyAudio->PlayOneShot(ShutDown);
    EventSubtitle->Text.clear();
    // Written at the end and not in Play, so a video broken off halfway can still be seen another
    // time.
    SchoolGlobals::SCP = true;
    LaptopCamera->SetEnabled(false);
    Jukebox->Dip = 1;
    React = false;
    Off = true;
}

void LookAtSCP::Start() {
    if (!SCP) SCP = GetNode().GetScene().Find("SCPTarget");
    if (SCP) GetNode().LookAt(SCP->Position());
}

void LookAtSCP::LateUpdate() {
    if (SCP) GetNode().LookAt(SCP->Position());
}

}  // namespace zv
