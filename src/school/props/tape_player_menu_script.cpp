/*
 * Runs the tape deck's menu: browsing two shelves of tapes, then putting one in, playing it,
 * ejecting it and taking it out. Show and Listening choose between hidden, browsing and listening.
 * Within listening, Phase says which step Listen hands the frame to, from Insert on until TakeOut
 * leads back to browsing. The deck's animation clips are stepped by hand, and inserting, ejecting
 * and taking out last as long as their clips. Paused is no phase of its own: it is kPlaying with
 * the audio source stopped and the place kept in ResumeTime.
 */
#include "school/props/tape_player_menu_script.h"

#include <cmath>

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/camera/orbit_camera.h"
#include "player/input/input_manager_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/props/tape_player_script.h"
#include "state/globals/collectible_globals.h"

namespace zv {
namespace {

constexpr float kBrowseX = -26.2125f, kBrowseZ = 5.4125f, kListenX = -26.15f, kListenZ = 5.35f;
constexpr float kNearly = 1;
constexpr float kListShown = 0, kTimeBarShown = 0, kListGone = -956;
constexpr float kHighlightTop = 440, kRowStep = 80;
/// Play stays pressed this long before the key is seen to go down.
constexpr float kPressDelay = 0.1f;
constexpr float kEjectBeforeEnd = 1;
constexpr int kSlotA = 0, kSlotB = 1, kSlotUpDown = 4, kSlotLeftRight = 5;

constexpr std::string_view kInsertTape = "InsertTape", kPressPlay = "PressPlay", kPressEject = "PressEject";

/// The deck's clips are stepped by hand, a fixed amount a frame.
ClipState& Hold(Animation& animation, std::string_view clip, float time) {
    ClipState& state = animation.Play(clip);
    // At speed zero the clip moves only when its Time is changed by hand, which also lets it be
    // run backwards.
    state.Speed = 0;
    state.Time = time;
    return state;
}

}  // namespace

std::string TapeClock(float seconds) {
    const int minutes = static_cast<int>(seconds / 60);
    // Fractions are dropped: 66.9 seconds gives 1 minute and 6 seconds, or "01:06".
    const int rest = static_cast<int>(seconds - 60.0f * static_cast<float>(minutes));
    return fmt::format("{:02}:{:02}", minutes, rest);
}

bool TapePlayerMenuScript::Collected(int tape) const {
    return Category == kMysterious ? CollectibleGlobals::GetTapeCollected(tape)
                                   : CollectibleGlobals::GetBasementTapeCollected(tape);
}

void TapePlayerMenuScript::Start() {
    // Placed exactly at kListHidden, the list fails the "greater than" test in Update, so the
    // first hidden frame switches it and the time bar off.
    List->SetLocalX(kListHidden);
    TimeBar->SetLocalY(kTimeBarHidden);
    Subtitle->Text.clear();
    const Vec3 camera = TapePlayerCamera->Position();
    TapePlayerCamera->SetPosition({kListenX, camera.y, kListenZ});
}

void TapePlayerMenuScript::UpdateLabels() {
    const bool mysterious = Category == kMysterious;
    HeaderLabel->Text = mysterious ? "Mysterious Tapes" : "Basement Tapes";
    for (int tape = 1; tape <= TotalTapes; ++tape) {
        const bool listened =
            mysterious ? CollectibleGlobals::GetTapeListened(tape) : CollectibleGlobals::GetBasementTapeListened(tape);
        const bool collected = Collected(tape);
        TapeLabels[tape]->Text =
            collected ? fmt::format("{}{}", mysterious ? "Mysterious Tape " : "Basement Tape ", tape) : "?????";
        NewIcons[tape]->SetActive(collected && !listened);
    }
}

void TapePlayerMenuScript::WriteSlot(int slot, std::string_view text) {
    PromptBar->Label[slot]->Text = text;
}

void TapePlayerMenuScript::CheckSelection() {
    WriteSlot(kSlotA, Collected(Selected) ? "PLAY" : "");
    PromptBar->UpdateButtons();
}

void TapePlayerMenuScript::Slide(float list_x, float time_bar_y, float camera_x, float camera_z) {
    List->SetLocalX(EasedUnscaled(List->LocalPosition().x, list_x));
    TimeBar->SetLocalY(EasedUnscaled(TimeBar->LocalPosition().y, time_bar_y));
    const Vec3 camera = TapePlayerCamera->Position();
    TapePlayerCamera->SetPosition({EasedUnscaled(camera.x, camera_x), camera.y, EasedUnscaled(camera.z, camera_z)});
}

void TapePlayerMenuScript::Update() {
    if (!Show) {
        if (List->LocalPosition().x > kListHidden) {
            // Aims one unit beyond kListHidden. Easing only nears its target, so aiming at -955
            // itself might never end the slide, and the nodes would stay on.
            List->SetLocalX(EasedUnscaled(List->LocalPosition().x, kListGone));
            TimeBar->SetLocalY(EasedUnscaled(TimeBar->LocalPosition().y, kTimeBarHidden));
        } else {
            TimeBar->SetActive(false);
            List->SetActive(false);
        }
        return;
    }
    if (!Listening) {
        Slide(kListShown, kTimeBarHidden, kBrowseX, kBrowseZ);
        if (InputManager->TappedRight || InputManager->TappedLeft) {
            Category = Category == kMysterious ? kBasement : kMysterious;
            UpdateLabels();
            // The play slot must follow the shelf now shown, or it offers a tape that isn't there.
            CheckSelection();
        }
        if (InputManager->TappedUp || InputManager->TappedDown) {
            // Up from tape 1 asks for 0 and wraps to the last tape; down from the last wraps to 1.
            Selected = WrapCursor(Selected + (InputManager->TappedUp ? -1 : 1), 1, TotalTapes);
            // Rows count from 1: tape 1 sits at 360 and tape 10 at -360.
            Highlight->SetLocalY(kHighlightTop - kRowStep * static_cast<float>(Selected));
            return CheckSelection();
        }
        if (Input::Pressed(Button::A)) {
            if (Collected(Selected)) Insert();
        } else if (Input::Pressed(Button::B)) {
            Close();
        }
    } else {
        Listen();
    }

    // Listen may just have changed the phase, so it is tested again here: a tape that starts
    // ejecting is neither wound nor timed in the same frame.
    if (!Listening || Phase != kPlaying) {
        Label->Text = "00:00 / 00:00";
        Bar->SetFill(0);
        return;
    }
    Seek();
    ShowTime();
}

void TapePlayerMenuScript::Insert() {
    if (Category == kMysterious) {
        // A tape counts as listened to from the moment it goes in, however little of it is played.
        CollectibleGlobals::SetTapeListened(Selected, true);
    } else {
        CollectibleGlobals::SetBasementTapeListened(Selected, true);
    }
    NewIcons[Selected]->SetActive(false);
    Jukebox->SetActive(false);
    Listening = true;
    Phase = kInserting;
    for (const int slot : {kSlotA, kSlotB, kSlotUpDown}) WriteSlot(slot, "");
    PromptBar->UpdateButtons();
    Hold(*TapePlayer->GetNode().Get<Animation>(), kInsertTape, 0);
    TapePlayer->Tape->SetActive(true);
    if (TapePlayer->BasementLabel) TapePlayer->BasementLabel->SetActive(Category == kBasement);

    MyAudio->Clip = (Category == kMysterious ? Recordings : BasementRecordings)[Selected];
    MyAudio->SetTime(0);
    // A new tape starts at its beginning, whatever the last one was paused at.
    ResumeTime = 0;
    Timer = 0;
    // The total is rounded up, while the running time is cut down: a clip of 65.2 seconds shows a
    // length of "01:06".
    RoundedTime = std::ceil(MyAudio->Clip.Length());
    ClipLength = TapeClock(RoundedTime);
}

void TapePlayerMenuScript::Close() {
    ZelvireScript& zelvire = *TapePlayer->Zelvire;
    Facet<ZelvireScreen>(zelvire).HeartCamera->SetEnabled(true);
    Facet<ZelvireScreen>(zelvire).OrbitCamera->SetEnabled(true);
    TapePlayer->TapePlayerCamera->SetEnabled(false);
    TapePlayer->NoteWindow->SetActive(true);
    TapePlayer->PromptParent->SetLocalScale(1);
    PromptBar->Close();
    Facet<ZelvireActions>(zelvire).CanMove = true;
    TapePlayer->Prompt->SetEnabled(true);
    Facet<ZelvireScreen>(zelvire).HUD->SetAlpha(1);
    Time::SetScale(1);
    Show = false;
}

// Called each frame while Listening is set. One call does the work of one phase, and a change of
// phase takes effect in the next frame.
void TapePlayerMenuScript::Listen() {
    Slide(kListHidden, kTimeBarShown, kListenX, kListenZ);
    // Out of the way it goes off too, as the on-screen controls move its edge further in. It only nears its place.
    if (List->LocalPosition().x <= kListHidden + kNearly) List->SetActive(false);
    switch (Phase) {
        case kInserting: {
            ClipState& insert = TapePlayer->GetNode().Get<Animation>()->State(kInsertTape);
            insert.Time = std::min(insert.Time + kInsertStep, insert.Length());
            if (!insert.Finished()) return;
            // The key is held at the clip's start while the sound begins; Play brings it down.
            Hold(*TapePlayer->GetNode().Get<Animation>(), kPressPlay, 0);
            MyAudio->Play();
            PromptBar->Write({.A = "PAUSE", .B = "STOP", .LeftRight = "REWIND / FAST FORWARD"});
            Phase = kPlaying;
            return;
        }
        case kPlaying:
            return Play();
        case kEjecting:
            return Eject();
        case kTapeOut:
            return TakeOut();
        default:
            return;
    }
}

void TapePlayerMenuScript::Play() {
    Timer += kFrameStep;
    Animation& deck = *TapePlayer->GetNode().Get<Animation>();
    ClipState& press = deck.State(kPressPlay);
    // Read once, before A can restart the sound, so that the press that resumes can't also be
    // taken as a pause below.
    const bool playing = MyAudio->IsPlaying();
    if (!playing) {
        press.Time = std::max(press.Time - kFrameStep, 0.0f);
        if (Input::Pressed(Button::A)) {
            WriteSlot(kSlotA, "PAUSE");
            TapePlayer->Spin = true;
            // Pausing stops the source, so the place has to be set again from ResumeTime, which
            // winding may have moved meanwhile.
            MyAudio->SetTime(ResumeTime);
            MyAudio->Play();
        }
    } else if (Timer > kPressDelay) {
        press.Time = std::min(press.Time + kFrameStep, press.Length());
    }
    // Stop works paused too, as the bar offers it then.
    if (Input::Pressed(Button::B)) {
        Hold(deck, kPressEject, 0);
        MyAudio->Play(TapeStop);
        TapePlayer->Spin = false;
        for (const int slot : {kSlotA, kSlotB, kSlotLeftRight}) WriteSlot(slot, "");
        PromptBar->UpdateButtons();
        Subtitle->Text.clear();
        Phase = kEjecting;
        return;
    }
    // Until the key is right down there is no spin, no end test and no pausing, so an A press
    // while it goes down is ignored.
    if (!press.Finished()) return;
    TapePlayer->Spin = true;
    // A 66-second tape ejects at 65. If the recording is still sounding then, it isn't cut off,
    // and the stop sound is left out.
    if (MyAudio->Time() >= MyAudio->Clip.Length() - kEjectBeforeEnd) {
        Hold(deck, kPressEject, 0);
        TapePlayer->Spin = false;
        if (!MyAudio->IsPlaying()) MyAudio->Play(TapeStop);
        Subtitle->Text.clear();
        Phase = kEjecting;
    } else if (playing && Input::Pressed(Button::A)) {
        WriteSlot(kSlotA, "PLAY");
        TapePlayer->Spin = false;
        ResumeTime = MyAudio->Time();
        MyAudio->Stop();
    }
}

void TapePlayerMenuScript::Eject() {
    Animation& deck = *TapePlayer->GetNode().Get<Animation>();
    ClipState& eject = deck.State(kPressEject);
    eject.Time = std::min(eject.Time + kFrameStep, eject.Length());
    if (!eject.Finished()) return;
    // The insertion clip is put at its end, with the tape fully in, so that TakeOut can run it
    // backwards to zero.
    Hold(deck, kInsertTape, deck.State(kInsertTape).Length());
    // Both keys come up, or one held at the end would stay down.
    TapePlayer->FastForward = TapePlayer->Rewind = false;
    Phase = kTapeOut;
}

void TapePlayerMenuScript::TakeOut() {
    if (!Listening) return;
    ClipState& insert = TapePlayer->GetNode().Get<Animation>()->State(kInsertTape);
    insert.Time = std::max(insert.Time - kInsertStep, 0.0f);
    if (insert.Time > 0) return;
    TapePlayer->Tape->SetActive(false);
    List->SetActive(true);
    Jukebox->SetActive(true);
    Listening = false;
    Timer = 0;
    // PLAY needs no check here: the tape just taken out is still selected, and it had to be
    // collected to go in.
    PromptBar->Write({.A = "PLAY", .B = "BACK", .UpDown = "CHOOSE", .LeftRight = "CATEGORY"});
}

void TapePlayerMenuScript::Seek() {
    const bool forward = InputManager->DPadRight || Input::Held(Key::Right);
    const bool back = !forward && (InputManager->DPadLeft || Input::Held(Key::Left));
    TapePlayer->FastForward = forward;
    TapePlayer->Rewind = back;
    if (!forward && !back) return;
    const float step = forward ? kSeekStep : -kSeekStep;
    // Just short of the end, where a playing clip would stop and count as paused.
    const float last = std::max(MyAudio->Clip.Length() - kFrameStep, 0.0f);
    // At sixty frames a second this covers 100 seconds of tape each second. Both places move
    // because either may be in use: the source's while playing, ResumeTime while paused. Pausing
    // overwrites ResumeTime, so what it gathers during play is dropped.
    ResumeTime = std::clamp(ResumeTime + step, 0.0f, last);
    MyAudio->SetTime(std::clamp(MyAudio->Time() + step, 0.0f, last));
}

void TapePlayerMenuScript::ShowTime() {
    const float position = MyAudio->IsPlaying() ? MyAudio->Time() : ResumeTime;
    Bar->SetFill(position / MyAudio->Clip.Length());
    CurrentTime = TapeClock(position);
    Label->Text = fmt::format("{} / {}", CurrentTime, ClipLength);
    ShowSubtitle(position);
}

void TapePlayerMenuScript::ShowSubtitle(float position) {
    const Array<TapeCues>& shelf = Category == kMysterious ? Cues : BasementCues;
    const TapeCues& cues = shelf[Selected];
    // The last cue passed wins, so Times must rise, and Texts must match it entry by entry. With
    // cues at 0, 5 and 20, position 12 shows the second, and rewinding to 3 brings back the first.
    // Before the first cue the text stays as it was.
    for (int cue = 0; cue < cues.Times.Size(); ++cue) {
        if (cues.Times[cue] < position) Subtitle->Text = cues.Texts[cue];
    }
}

}  // namespace zv
