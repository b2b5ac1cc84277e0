/*
 * Plays the dialogue before the boss fight as a chain of stages run from Update. The wipe grows
 * and fades; after that UpdateLine ends the current line and asks for a portrait change,
 * UpdatePortraitChange advances LineID and makes the label, and UpdateLine then starts voice and
 * text together. StageLine poses the characters by LineID and AnimTimer, the time since the line
 * began. The last staged line or the 3 key starts the fight and sets Leave, after which Update
 * does nothing but clear the box away and wake the heroine.
 */
#include "modes/castle/text_box_script.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "engine/ui/typewriter.h"
#include "engine/ui/widgets.h"
#include "modes/castle/boss_cues.h"
#include "modes/castle/jukebox_script.h"
#include "modes/castle/zelmont_clips.h"
#include "modes/castle/zelmont_script.h"

namespace zv {

using namespace zelmont;

namespace {

constexpr float kPortraitSpeed = 10;
constexpr float kDriftSpeed = 1;
constexpr float kWipeGrowth = 0.1f, kWipeFull = 50;
constexpr float kBackgroundAlpha = 0.5f;
constexpr float kVoiceTail = 0.5f;
constexpr float kSlowTyping = 15;
constexpr float kCommaPause = 0.3f;
constexpr int kSpeakerCount = 2;
constexpr Color kHalfSeen{1, 1, 1, 0.5f};
constexpr Vec3 kToss{-100, 100, -200};
constexpr Vec3 kBossDescent{-34.675f, 7.5f, 2.8f};

void ScaleTowards(Node& node, float target, float speed) {
    node.SetLocalScale(MoveTowards(node.LocalScale(), Vec3(target), speed * Time::Delta()));
}

}  // namespace

void ZelvaniaTextBoxScript::Start() {
    Portrait->GetNode().SetLocalScale(0);
    Node& wipe = BloodWipe->GetNode();
    wipe.SetLocalScale({0, wipe.LocalScale().y, wipe.LocalScale().z});
    SpeakerLabel->Text.clear();
    Border->SetAlpha(0);
    BG->SetAlpha(0);
    // The box sleeps until its node is activated; the wipe then starts from width 0.
    GetNode().SetActive(false);
}

void ZelvaniaTextBoxScript::Update() {
    if (Leave) {
        UpdateLeaving();
        return;
    }
    UpdateWipe();
    if (BloodWipe && BloodWipe->Alpha() <= 0) UpdateLine();
    if (UpdatePortrait) UpdatePortraitChange();
    AnimTimer += Time::Delta();
    StageLine();
    if (Input::Pressed(Key::Digit3)) SkipDialogue();
}

void ZelvaniaTextBoxScript::UpdateLeaving() {
    Node& portrait = Portrait->GetNode();
    ScaleTowards(portrait, 0, kPortraitSpeed);
    if (portrait.LocalScale() != kZero) return;
    for (Picture* drifting : {&*Border, &*BG}) {
        Node& node = drifting->GetNode();
        node.SetLocalY(node.LocalPosition().y + kDriftSpeed * Time::Delta());
    }
    // Enabling her makes this test fail next time, so it runs once; the cutscene flags are cleared
    // before she updates again.
    if (!Zelmont->IsEnabled()) {
        Zelmont->EnterCutscene = Zelmont->Cutscene = false;
        Zelmont->SetEnabled(true);
    }
}

void ZelvaniaTextBoxScript::UpdateWipe() {
    // Once the fight has been skipped to, the wipe is gone.
    if (!BloodWipe) return;
    Node& wipe = BloodWipe->GetNode();
    Vec3 scale = wipe.LocalScale();
    // Growth by a factor cannot leave 0, so one frame time starts it. At 60 frames a second the
    // width then passes 50 after about 85 frames.
    if (scale.x == 0) {
        scale.x += Time::Delta();
    } else if (scale.x > kWipeFull) {
        BloodWipe->AddAlpha(-Time::Delta());
        Border->SetAlpha(std::min(1.0f, Border->Alpha() + Time::Delta()));
        BG->SetAlpha(kBackgroundAlpha);
    } else {
        scale.x *= 1 + kWipeGrowth;
    }
    wipe.SetLocalScale(scale);
}

void ZelvaniaTextBoxScript::UpdateLine() {
    if (Display) {
        // Between the lines the new label is not there until the portrait has turned.
        if (!NewLabelScript) return;
        AudioSource& voice = *GetNode().Get<AudioSource>();
        if (!NewLabelScript->IsEnabled()) {
            NewLabelScript->SetEnabled(true);
            voice.Play(Voices[LineID]);
            NewLineTimer = 0;
        } else {
            NewLineTimer += Time::Delta();
            // A 3 s voice holds its line for 3.5 s unless A is pressed.
            if (NewLineTimer > Voices[LineID].Length() + kVoiceTail || Input::Pressed(Button::A)) Display = false;
        }
    } else if (LineID < Lines.Size() - 1) {
        // LineID is not moved on here but when the new portrait is in place; the check against the
        // last index keeps that later step inside Lines.
        if (NewLabel) NewLabel->Destroy();
        NewLabel = nullptr;
        NewLabelScript = nullptr;
        NewTypewriter = nullptr;
        UpdatePortrait = Display = true;
        // The two speakers take turns: 1 gives 2, anything else gives 1.
        PortraitID = PortraitID == 1 ? kSpeakerCount : 1;
        SpeakerLabel->Text.clear();
    }
}

void ZelvaniaTextBoxScript::UpdatePortraitChange() {
    Node& portrait = Portrait->GetNode();
    // Grow splits the change in two: the old portrait shrinks to 0, the texture is swapped while
    // nothing shows, and the new one grows to 1.
    if (!Grow) {
        ScaleTowards(portrait, 0, kPortraitSpeed);
        if (portrait.LocalScale() != kZero) return;
        Portrait->Texture = Portraits[PortraitID];
        Grow = true;
    }
    ScaleTowards(portrait, 1, kPortraitSpeed);
    if (portrait.LocalScale() != kOne) return;
    SpeakerLabel->Text = SpeakerNames[PortraitID];
    UpdatePortrait = Grow = false;
    // AnimTimer starts over with the line, since the stage cues are timed by it.
    AnimTimer = 0;
    ++LineID;
    SpawnLabel();
}

void ZelvaniaTextBoxScript::SpawnLabel() {
    Node& label = Instantiate(*Label, NewLabelSpawnPoint);
    label.SetLocalPosition(kZero);
    label.SetLocalEulerAngles(kZero);
    label.SetLocalScale(1);
    NewLabel = label;
    NewTypewriter = label.Get<Typewriter>();
    NewLabelScript = label.Get<TextLabel>();
    NewLabelScript->Text = Lines[LineID];
    // Kept off until UpdateLine enables it on the next frame along with the voice.
    NewLabelScript->SetEnabled(false);
}

void ZelvaniaTextBoxScript::StageLine() {
    // While the portrait changes, LineID still names the line before and the typewriter is null,
    // so there is nothing to stage.
    if (!NewLabelScript) return;
    switch (LineID) {
        case 2:
            NewTypewriter->CharsPerSecond = kSlowTyping;
            NewTypewriter->DelayOnPeriod = 1.5f;
            if (AnimTimer < 0.5f) NewTypewriter->DelayOnComma = kCommaPause;
            break;
        case 3:
            StageLine3();
            break;
        case 5:
            StageLine5();
            break;
        case 6:
            StageLine6();
            break;
        default:
            break;
    }
}

void ZelvaniaTextBoxScript::StageLine3() {
    NewTypewriter->DelayOnComma = kCommaPause;
    NewTypewriter->DelayOnPeriod = 0.75f;
    Animation& heroine = *Zelmont->Character;
    // The pose is asked for during the first second; when its clip has finished, the idle takes
    // over.
    if (AnimTimer < 1) heroine.CrossFade(kCutsceneAction1Clip);
    if (heroine[kCutsceneAction1Clip].Finished()) heroine.CrossFade(kDramaticIdleClip);
}

void ZelvaniaTextBoxScript::StageLine5() {
    NewTypewriter->CharsPerSecond = kSlowTyping;
    Animation& heroine = *Zelmont->Character;
    // Timed from the line's start, so that the pose does not begin again once it has faded out and rewound.
    heroine.CrossFade(AnimTimer < heroine[kCutsceneAction2Clip].Length() ? kCutsceneAction2Clip : kDramaticIdleClip);
    if (AnimTimer > 4) BossCrossFade(Dracula, kBossDrinkClip);
    if (AnimTimer > 4.5f && Glass) Glass->GetInChildren<Renderer>()->GetMaterial(0).Tint = kHalfSeen;
    if (AnimTimer > 5 && BossFinished(Dracula, kBossDrinkClip)) BossCrossFade(Dracula, kBossIdleClip);
}

void ZelvaniaTextBoxScript::StageLine6() {
    Zelmont->Character->CrossFade(kDramaticIdleClip);
    if (AnimTimer < 1) NewTypewriter->DelayOnPeriod = 2.25f;
    if (AnimTimer > 1 && AnimTimer < 2) BossCrossFade(Dracula, kBossTossClip);
    // The glass loses its parent when tossed, so the test on Parent lets the force act once.
    if (AnimTimer > 1.4f && Glass && Glass->Parent()) {
        Glass->SetParent(nullptr);
        Rigidbody& body = *Glass->Get<Rigidbody>();
        body.UseGravity = true;
        body.AddForce(kToss);
    }
    // The upper limit of 6 s leaves the boss free for the descent's clip below.
    if (AnimTimer > BossClipLength(Dracula, kBossTossClip) + 2 && AnimTimer < 6) {
        BossCrossFade(Dracula, kBossIdleClip);
    }
    if (AnimTimer > 4) {
        NewTypewriter->DelayOnPeriod = 1;
        NewTypewriter->CharsPerSecond = kSlowTyping;
    }
    if (AnimTimer > 6 && AnimTimer < 9.5f) {
        BossEaseTo(Dracula, kBossDescent);
        BossCrossFade(Dracula, kBossFightIdleClip);
    }
    // Leave stops further staging from the next update, so the fight is started once.
    if (AnimTimer > 9.5f) {
        NewLabelScript->Text.clear();
        StartFight();
        Leave = true;
    }
}

void ZelvaniaTextBoxScript::StartFight() {
    SpeakerLabel->Text.clear();
    StartBossFight(Dracula);
    Jukebox->BossBattle();
}

void ZelvaniaTextBoxScript::SkipDialogue() {
    // The key may come before the first line's label exists; then there is none to remove.
    if (NewLabel) NewLabel->Destroy();
    if (NewLabelScript) NewLabelScript->Text.clear();
    StartFight();
    if (BloodWipe) BloodWipe->GetNode().Destroy();
    // The glass may still be in his hand when the toss is skipped, so it is removed here.
    if (Glass) Glass->Destroy();
    Leave = true;
}

}  // namespace zv
