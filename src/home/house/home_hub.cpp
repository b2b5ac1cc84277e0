/*
 * Ties together her position, the activity windows and the fade that ends a visit. A trigger
 * writes its number into the hub's ID as she steps in, and an open activity reads input until it
 * either hands control back or closes its window and starts the fade. Once the screen is fully
 * covered, Leave uses that same ID to choose the next scene, or moves her to the other floor and
 * lets the picture return. The ID must therefore stay unchanged from the opening of an activity to
 * the end of its fade.
 */
#include "home/house/home_hub.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "home/house/home_camera_script.h"
#include "home/house/home_zelvire_script.h"
#include "player/input/input_manager_script.h"
#include "state/calendar/weekday.h"
#include "state/globals/event_globals.h"
#include "state/globals/home_globals.h"
#include "state/globals/school_globals.h"
#include "state/globals/student_globals.h"

namespace zv {
namespace {

constexpr float kLabelFadeSpeed = 10;

bool IsHer(const Collider& collider) {
    return collider.GetNode().Tag() == "Player";
}

}  // namespace

// Clears the label at once instead of leaving it to the fade in Update.
void HomeTriggerScript::Disable() {
    Label->SetAlpha(0);
    GetNode().SetActive(false);
}

void HomeTriggerScript::Start() {
    Label->SetAlpha(0);
}

void HomeTriggerScript::Update() {
    // An activity's camera may stand right behind the label.
    Label->FadeTo(FadeIn && HomeCamera->ID == ID && HomeCamera->IsFree() ? 1 : 0, kLabelFadeSpeed);
}

void HomeTriggerScript::OnTriggerEnter(Collider& other) {
    if (!IsHer(other)) return;
    HomeCamera->ID = ID;
    FadeIn = true;
}

void HomeTriggerScript::OnTriggerExit(Collider& other) {
    if (!IsHer(other)) return;
    // Where two volumes overlap she may have entered the next one already. If she enters the
    // bed's, then the computer's, then leaves the bed's, the ID stays at the computer.
    if (HomeCamera->ID == ID) HomeCamera->ID = kWalkingAtHome;
    FadeIn = false;
}

void HomeWindowScript::Start() {
    Sprite->SetAlpha(0);
}

void HomeWindowScript::Update() {
    Sprite->EaseAlpha(Show ? 1 : 0);
}

// Starts fully covered, so the scene opens by fading in.
void HomeDarknessScript::Start() {
    Sprite->SetAlpha(1);
}

void HomeDarknessScript::Update() {
    if (!FadeOut) {
        // FadeTo reports when the cover is complete, and only then does Leave run. The slow fade
        // goes at a fifth of the usual speed.
        Sprite->FadeTo(0);
    } else if (Sprite->FadeTo(1, FadeSlow ? 0.2f : 1)) {
        Leave();
    }
}

void HomeDarknessScript::Leave() {
    switch (HomeCamera->ID) {
        case kBed:
        case kMangaShelf:
            return Scenes::Load("CalendarScene");
        case kConsole:
            return Scenes::Load("ZelvaniaTitleScene");
        case kPrisoner:
            StudentGlobals::SetStudentKidnapped(SchoolGlobals::KidnapVictim, false);
            StudentGlobals::SetStudentSlave(SchoolGlobals::KidnapVictim, true);
            return Scenes::Load("LoadingScene");
        case kBasementTape:
            EventGlobals::KidnapConversation = true;
            return Scenes::Load("PhoneScene");
        default:
            // For the doors the hub's ID is not enough; the entry chosen in the exit menu decides.
            // Being upstairs means going down, hence IsUpstairs as the basement argument.
            if (HomeExit->ID == HomeExitScript::kSchool) Scenes::Load("LoadingScene");
            if (HomeExit->ID == HomeExitScript::kOtherFloor) MoveTo(HomeZelvire->IsUpstairs());
    }
}

// The label names the floor she can go to next, not the one she is on. The walking destination has
// to be moved before HeadFor and Arrive, which put the camera there without a glide. Clearing
// FadeOut uncovers the scene and keeps Leave from running again.
void HomeDarknessScript::MoveTo(bool basement) {
    HomeZelvire->GetNode().SetPose(basement ? Vec3(-2, -10, -2) : Vec3(-1.6f, 0, -1.6f),
                                   Euler(0, basement ? 90 : 45, 0));
    BasementLabel->Text = basement ? "Upstairs" : "Basement";
    HomeCamera->Destinations[kWalkingAtHome]->SetPosition(basement ? Vec3(2.425f, -8, 0) : Vec3(-2.0615f, 2, 2.418f));
    HomeCamera->DayLight->GetNode().SetActive(basement || !HomeGlobals::Night);
    HomeZelvire->CanMove = true;
    FadeOut = false;
    HomeCamera->HeadFor(kWalkingAtHome);
    HomeCamera->Arrive();
}

void HomeActivityScript::HandBack() {
    HomeCamera->HandBack(*HomeWindow);
}

void HomeActivityScript::FadeOut() {
    HomeDarkness->FadeOut = true;
    HomeWindow->Show = false;
}

void HomeExitScript::Start() {
    // Half alpha is more than a look: Update accepts an entry only if its label's alpha is exactly
    // 1. Town is thus closed at all times, and school at night.
    Labels[kTown]->SetAlpha(0.5f);
    if (HomeGlobals::Night) Labels[kSchool]->SetAlpha(0.5f);
}

void HomeExitScript::Update() {
    if (!TakesInput()) return;
    // Entries 1, 2 and 3 put the highlight at 0, -50 and -100.
    if (InputManager->StepVertical(ID, kSchool, kOtherFloor)) Highlight->SetLocalY(50 - 50 * ID);
    if (Input::Pressed(Button::A) && Labels[ID]->Alpha() == 1) {
        // With enough atmosphere the way to school fades to white. Alpha 0 lets the fade begin
        // from a clear picture.
        if (ID == kSchool && SchoolGlobals::SchoolAtmosphere >= 0.5f) HomeDarkness->Sprite->Tint = kWhite.WithAlpha(0);
        FadeOut();
    } else if (Input::Pressed(Button::B)) {
        HandBack();
    }
}

void HomeSleepScript::Update() {
    if (!TakesInput()) return;
    if (Input::Pressed(Button::A)) {
        HomeDarkness->Sprite->Tint = kTransparent;
        FadeOut();
    } else if (Input::Pressed(Button::B)) {
        HandBack();
    }
}

void HomeClockScript::Start() {
    DayLabel->Text = WeekdayText(StoredSchoolDay());
    // Night takes precedence over being late, so the late hour shows only in the morning.
    HourLabel->Text = HomeGlobals::Night ? "8:00 PM" : HomeGlobals::LateForSchool ? "7:30 AM" : "6:30 AM";
}

void HomeZoomScript::Update() {
    AudioSource& sound = *GetNode().Get<AudioSource>();
    if (Input::Pressed(Key::Z)) {
        Zoom = !Zoom;
        if (Zoom) sound.Play();
    }
    // Zooming in creeps at 1/30 unit a second: the height takes 15 seconds from 1 to 1.5, and the
    // destination about 80 for its longer way. Going back at 10 units a second takes a fraction of
    // a second.
    const float step = (Zoom ? 1.0f / 30 : 10) * Time::Delta();
    GetNode().SetLocalY(MoveTowards(GetNode().LocalPosition().y, Zoom ? 1.5f : 1, step));
    const Vec3 spot = Zoom ? Vec3(-1.5f, 1.5f, 1) : Vec3(-2.271312f, 2, 3.5f);
    ZelvireDestination->SetLocalPosition(MoveTowards(ZelvireDestination->LocalPosition(), spot, step));
    // The volume climbs by 0.01 a second, so it needs 100 seconds from silence to 1, and drops to
    // 0 as soon as the zoom is off.
    sound.Volume = Zoom ? sound.Volume + 0.01f * Time::Delta() : 0;
}

void HomeZelvireDetectorScript::OnTriggerEnter(Collider& other) {
    if (IsHer(other)) ZelvireDetected = true;
}

void HomeZelvireDetectorScript::OnTriggerExit(Collider& other) {
    if (IsHer(other)) ZelvireDetected = false;
}

}  // namespace zv
