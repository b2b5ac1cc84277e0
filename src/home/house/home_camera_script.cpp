/*
 * Moves the camera about the house and opens the activity at the trigger where she stands. Start
 * sets up the room from the saved state: lights, music, triggers and prisoner. From then on
 * LateUpdate eases the camera toward Destination and the point it looks at toward Target; HeadFor
 * only changes those two goals. Open takes control from her and calls the activity's opener, and
 * HandBack returns it. ID, the current activity, indexes Openers and HomeWindows.
 */
#include "home/house/home_camera_script.h"

#include "engine/audio/audio_source.h"
#include "engine/render/image_effects.h"
#include "engine/render/light.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "home/house/home_hub.h"
#include "home/house/home_zelvire_script.h"
#include "home/road/love_sick.h"
#include "state/globals/game_globals.h"
#include "state/globals/home_globals.h"
#include "state/globals/school_globals.h"
#include "state/globals/student_globals.h"
#include "state/globals/task_globals.h"
#include "state/globals/zelvania_globals.h"

namespace zv {

void HomeCameraScript::Start() {
    Button->SetAlpha(0);
    Arrive();
    SetTimeOfDay();
    SetPrisoner();
    // Must follow SetTimeOfDay, which may start the jukeboxes that this stops and gives another
    // clip.
    if (GameGlobals::LoveSick) LoveSickColorSwap();
    Time::SetScale(1);
}

void HomeCameraScript::SetTimeOfDay() {
    const bool night = HomeGlobals::Night;
    for (Node* light : {&*CeilingLight, &*RavozaLight, &*NightLight, &*ComputerScreen}) light->SetActive(night);
    DayLight->GetNode().SetActive(!night);
    if (night) {
        Triggers[kCharmDrawer]->Disable();
        BasementJukebox->Clip = NightBasement;
        RoomJukebox->Clip = NightRoom;
        PlayMusic();
        CharmMangaLabel->Text = "Read Manga";
    } else {
        BasementJukebox->Play();
        RoomJukebox->Play();
        // Night closes only the charm drawer; day closes these four instead.
        for (const int activity : {kBed, kComputer, kConsole, kMangaShelf}) Triggers[activity]->Disable();
    }
}

void HomeCameraScript::SetPrisoner() {
    const int victim = SchoolGlobals::KidnapVictim;
    // A victim who is neither arrested nor dead stays as the scene has them. Otherwise the ropes,
    // the victim and the trigger go, and the tripod goes too if nobody was taken.
    if (victim != 0 && !StudentGlobals::GetStudentArrested(victim) && !StudentGlobals::GetStudentDead(victim)) return;
    RopeGroup->SetActive(false);
    Victim->SetActive(false);
    if (victim == 0) Tripod->SetActive(false);
    Triggers[kPrisoner]->Disable();
}

void HomeCameraScript::LoveSickColorSwap() {
    TurnWidgetsRed(GetScene(), [&](const Widget& widget) {
        const Node& node = widget.GetNode();
        return IsBlack(widget) || node.IsWithin(*PauseScreen) || node.IsWithin(*PromptBarPanel);
    });
    DayLight->Tint = kWhite.Shaded(0.5f);
    HomeDarkness->Sprite->Tint = kBlack;
    for (AudioSource* jukebox : {&*BasementJukebox, &*RoomJukebox}) {
        // PlayMusic leaves a playing jukebox alone, so each must be stopped for the new clip to
        // start.
        jukebox->Stop();
        jukebox->Clip = HomeLoveSick;
    }
    LoveSickCamera->SetActive(true);
    PlayMusic();
}

void HomeCameraScript::PlayMusic() {
    if (ZelvaniaGlobals::DraculaDefeated) return;
    if (!BasementJukebox->IsPlaying()) BasementJukebox->Play();
    if (!RoomJukebox->IsPlaying()) RoomJukebox->Play();
}

void HomeCameraScript::HeadFor(int activity) {
    Destination = Destinations[activity];
    Target = Targets[activity];
}

// Jumps straight to the goals, where LateUpdate would glide there from wherever the scene put the
// camera.
void HomeCameraScript::Arrive() {
    Focus->SetPosition(Target->Position());
    GetNode().SetPosition(Destination->Position());
}

void HomeCameraScript::HandBack(HomeWindowScript& window) {
    HeadFor(kWalkingAtHome);
    HomeZelvire->CanMove = true;
    HomeZelvire->GetNode().SetActive(true);
    window.Show = false;
}

void HomeCameraScript::LateUpdate() {
    const bool upstairs = HomeZelvire->IsUpstairs();
    // The camera's walking place mirrors her: at x = 2 she puts it at x = -2.
    if (upstairs) Destinations[kWalkingAtHome]->SetX(-HomeZelvire->GetNode().Position().x);
    Focus->EasePosition(Target->Position());
    GetNode().EasePosition(Destination->Position());
    // Comes after both moves, so that the camera aims from this frame's position at this frame's
    // focus.
    GetNode().LookAt(Focus->Position());

    // CanMove is false while an activity is open, so the same button can't open a second one. The
    // name is qualified because Button is a member here.
    if (ID >= kFrontExit && ID <= kPrisoner && HomeZelvire->CanMove && Input::Pressed(zv::Button::A)) Open();
    UpdateVignette(upstairs);
    Button->FadeTo(ID != kWalkingAtHome && Openers[ID] && HomeZelvire->CanMove ? 1 : 0, 10);
    UpdateMusic(upstairs);
    ReadDeveloperKeys();
}

void HomeCameraScript::Open() {
    // Refusing before anything changes leaves her free to walk on.
    if (!Openers[ID]) {
        PlaySound("ui_refuse");
        return;
    }
    HeadFor(ID);
    if (HomeWindows[ID]) HomeWindows[ID]->Show = true;
    HomeZelvire->CanMove = false;
    PlaySound("ui_open");
    // Called last, so an opener can override the camera goals, window and movement set above.
    Openers[ID]();
}

void HomeCameraScript::UpdateVignette(bool upstairs) {
    const float free = IsFree() ? 1 : 0;
    const float depth = upstairs ? 1 : 5;
    // Using the depth as the speed makes a full fade take one game second on either floor: 1 at 1
    // a second, or 5 at 5.
    Approach(Vignette->Intensity, free * depth, depth);
    Approach(Vignette->ChromaticAberration, free);
    Approach(Vignette->Blur, free);
}

void HomeCameraScript::UpdateMusic(bool upstairs) {
    const bool leaving = HomeDarkness->FadeOut;
    // Downstairs, torturing leaves both volumes as they are, but leaving the house still fades
    // them out.
    if (!leaving && !upstairs && Torturing) return;
    // The two jukeboxes crossfade as she changes floor, and both head for 0 when she leaves.
    Approach(RoomJukebox->Volume, !leaving && upstairs ? 1 : 0);
    Approach(BasementJukebox->Volume, !leaving && !upstairs ? 1 : 0);
}

void HomeCameraScript::ReadDeveloperKeys() {
    if (Input::Pressed(Key::Y)) TaskGlobals::SetTaskStatus(kConsoleTask, 1);
    if (Input::Pressed(Key::BackQuote)) {
        HomeGlobals::Night = !HomeGlobals::Night;
        // Night is applied only in Start, so the scene has to load again to show the change.
        Scenes::Reload();
    }
    if (Input::Pressed(Key::Equals)) Time::SetScale(Time::Scale() + 1);
    // From the 1 that Start sets, steps of one stop at 1, so this key can't bring the game to a
    // standstill.
    if (Input::Pressed(Key::Minus) && Time::Scale() > 1) Time::SetScale(Time::Scale() - 1);
}

}  // namespace zv
