#include "social/events/phone_minigame_script.h"

#include "crime/traps/pickpocket_minigame_script.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "player/camera/orbit_camera.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_day.h"
#include "school/student/student_methods.h"
#include "school/student/student_senses.h"
#include "social/events/rinaka_event_shells.h"

namespace zv {
namespace {

// The close-up looks down on the phone from behind her; a caught protagonist stands at her back.
const Vec3 kView{0.4f, 12.66666f, -29.2f};
const Vec3 kViewAngles{45, 180, 0};
const Vec3 kCaughtSpot{0, 12, -28.5f};
const Vec3 kRivalSpot{0, 12, -29.2f};
// Slid aside under the camera, then turned over with its screen up.
constexpr float kSlideX = 0.4f;
// Our handset's screen faces its -x; this turns that up, its top away from the camera.
const Vec3 kFaceUp{0, 180, 270};
constexpr float kPutBack = 1;
constexpr float kSeenAtOnce = 200;
// Her phone counts as lying here when it is this near the prompt.
constexpr float kReach = 1.5f;
// The handset's second material is its screen.
constexpr int kScreenSlot = 1;

// The presses, from 1: slide it aside, turn it over, switch the alarm off, turn it back; the last puts it back.
constexpr int kTurnOver = 2, kSwitchOff = 3;

}  // namespace

void PhoneMinigameScript::Update() {
    if (!Tampering) {
        const Ref<StudentScript> rival = RivalWithPhoneHere();
        if (Prompt->IsEnabled() != static_cast<bool>(rival)) Prompt->SetEnabled(static_cast<bool>(rival));
        if (!rival || !Prompt->Fired()) return;
        BeginTampering(*rival);
    }
    Tamper();
}

Ref<StudentScript> PhoneMinigameScript::RivalWithPhoneHere() const {
    const StudentManagerScript& manager = *Event->StudentManager;
    const Ref<StudentScript> rival = manager.Students[manager.RivalID];
    if (!rival || !Facet<StudentMethods>(rival).Alive() || !Facet<Behaviour>(rival).GetNode().IsActive())
        return nullptr;
    const Ref<Node> phone = Facet<StudentBody>(rival).SmartPhone;
    if (!phone || !phone->IsActive() || phone->DistanceTo(GetNode().Position()) > kReach) return nullptr;
    return rival;
}

void PhoneMinigameScript::BeginTampering(StudentScript& rival) {
    ZelvireScript& zelvire = *Event->Zelvire;
    Node& camera = Facet<ZelvireScreen>(zelvire).MainCamera->GetNode();
    camera.Get<AudioListener>()->SetEnabled(true);
    Facet<Behaviour>(zelvire).GetNode().SetActive(false);
    Facet<ZelvireActions>(zelvire).CanMove = false;
    camera.SetPosition(kView).SetEulerAngles(kViewAngles);
    Facet<ZelvireScreen>(zelvire).OrbitCamera->SetEnabled(false);

    Event->Rival = rival;
    Smartphone = Facet<StudentBody>(rival).SmartPhone;
    SmartPhoneScreen = Smartphone->GetInChildren<Renderer>(Search::All);
    // She is out of the picture, and so is what she was addressing.
    Prompt->Withdraw();
    PickpocketMinigame->PickpocketSpot = nullptr;
    PickpocketMinigame->Show = true;
    OriginalPosition = Smartphone->Position();
    OriginalRotation = Smartphone->EulerAngles();
    Tampering = true;
}

void PhoneMinigameScript::Tamper() {
    PickpocketMinigameScript& game = *PickpocketMinigame;
    if (game.Failure) return GetCaught();
    // Before the first press nothing moves.
    if (game.Progress == 0 && game.Show) return;
    Node& phone = *Smartphone;
    // Each step holds what the steps before it did, so the phone keeps still however whoever holds it moves.
    const bool slid = game.Show;
    const bool face_up = game.Progress == kTurnOver || game.Progress == kSwitchOff;
    phone.EasePosition(slid ? Vec3(kSlideX, OriginalPosition.y, OriginalPosition.z) : OriginalPosition);
    phone.EaseRotation(Euler(face_up ? kFaceUp : OriginalRotation));
    if (game.Progress == kSwitchOff) SmartPhoneScreen->GetMaterial(kScreenSlot).MainTexture = AlarmOff;
    if (slid || !TimerPassed(Timer, kPutBack)) return;
    game.Success = false;
    Event->Sabotaged = true;
    End();
}

void PhoneMinigameScript::GetCaught() {
    PickpocketMinigame->Failure = false;
    ZelvireScript& zelvire = *Event->Zelvire;
    StudentScript& rival = *Event->Rival;
    Facet<Behaviour>(zelvire).GetNode().SetPosition(kCaughtSpot);
    Facet<Behaviour>(rival).GetNode().SetPosition(kRivalSpot);
    Facet<ZelvireActions>(zelvire).Pickpocketing = true;
    Facet<StudentDay>(rival).Distracted = false;
    Facet<StudentSenses>(rival).ZelvireVisible = true;
    Facet<StudentSenses>(rival).Alarm = kSeenAtOnce;
    End();
}

void PhoneMinigameScript::End() {
    ZelvireScript& zelvire = *Event->Zelvire;
    Facet<ZelvireScreen>(zelvire).MainCamera->GetNode().Get<AudioListener>()->SetEnabled(false);
    Facet<ZelvireScreen>(zelvire).OrbitCamera->SetEnabled(true);
    Facet<Behaviour>(zelvire).GetNode().SetActive(true);
    Facet<ZelvireActions>(zelvire).CanMove = true;
    Prompt->Withdraw();
    Tampering = false;
    GetNode().SetActive(false);
}

}  // namespace zv
