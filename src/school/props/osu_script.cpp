/*
 * Plays a rhythm game by itself on a screen, and shows that screen only while one student is
 * seated and gaming. The first behaviour goes round a beat: spawn a button and a circle, shrink
 * the circle, put a score in their place, fade the score, start again. It keeps no phase variable,
 * as the pictures that exist tell it where it is. The second switches the screen and music, lends
 * the mouse to the student's hand, and on leaving puts the mouse back and resets the games'
 * timers.
 */
#include "school/props/osu_script.h"

#include "engine/animation/animation.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_day.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"

namespace zv {
namespace {

constexpr float kFieldX = 171, kFieldY = 68;
constexpr float kCircleOpen = 2, kCircleClosed = 0.5f;
constexpr float kSeatedWithin = 0.1f;

}  // namespace

void OsuScript::Update() {
    if (!TimerPassed(Timer, StartTime)) return;
    if (Button) {
        CloseCircle();
    } else if (!New300) {
        // Button and New300 are never cleared by hand: once destroyed they must read as null,
        // which is what lets the next beat begin.
        BeginBeat();
    } else if (New300->FadeTo(0)) {
        New300->GetNode().Destroy();
    }
}

Picture& OsuScript::Spawn(const Node& original, const Vec3& position) {
    return *Instantiate(original, GetNode()).SetLocalPosition(position).Get<Picture>();
}

void OsuScript::BeginBeat() {
    const Vec3 position{Random::Range(-kFieldX, kFieldX), Random::Range(-kFieldY, kFieldY), 0};
    Button = Spawn(*OsuButton, position);
    Button->Texture = ButtonTexture;
    Button->SetAlpha(0);
    Circle = Spawn(*OsuCircle, position);
    Circle->Texture = CircleTexture;
    Circle->SetAlpha(0);
    Circle->GetNode().SetLocalScale(kCircleOpen);
}

void OsuScript::CloseCircle() {
    Button->FadeTo(1);
    Circle->FadeTo(1);
    Node& circle = Circle->GetNode();
    // Width and height shrink by 1 a second, so going from 2 to 0.5 takes about 1.5 seconds. Depth
    // keeps its scale.
    circle.SetLocalScale(circle.LocalScale() - Vec3(1, 1, 0) * Time::Delta());
    if (circle.LocalScale().x > kCircleClosed) return;
    New300 = Spawn(*Osu300, circle.LocalPosition());
    Button->GetNode().Destroy();
    circle.Destroy();
}

void ActivateOsuScript::Start() {
    OsuScripts = Osu->GetAll<OsuScript>();
    OriginalMouseRotation = Mouse->EulerAngles();
    OriginalMousePosition = Mouse->Position();
}

void ActivateOsuScript::Update() {
    if (!Student) Student = StudentManager->Students[PlayerID];
    const bool gaming = Student && Facet<StudentIdentity>(Student).Started && Facet<StudentDay>(Student).Routine &&
                        Facet<StudentMethods>(Student).CurrentAction() == StudentActionType::Gaming;
    if (Osu->IsActive()) {
        // Her hand moves on, so the mouse must be turned back again when next looked at.
        if (!IsStale()) MarkStale(Facet<StudentBody>(Student).CharacterAnimation->GetNode());
        if (!gaming) DeactivateOsu();
    } else if (gaming && GetNode().DistanceTo(Facet<StudentMethods>(Student).Position()) < kSeatedWithin) {
        ActivateOsu();
    }
}

void ActivateOsuScript::ActivateOsu() {
    Osu->Parent()->SetActive(true);
    Music->SetActive(true);
    Mouse->AttachTo(*Facet<StudentBody>(Student).ItemParent);
    Mouse->SetPoseSource(this);
    MarkStale(Facet<StudentBody>(Student).CharacterAnimation->GetNode());
}

void ActivateOsuScript::DeactivateOsu() {
    Osu->Parent()->SetActive(false);
    Music->SetActive(false);
    // Each game waits out its StartTime again at the next sitting, then goes on from the beat it
    // was in.
    for (const Ref<OsuScript>& game : OsuScripts) game->Timer = 0;
    ReleaseMouse();
    Mouse->SetParent(GetNode().Parent());
    Mouse->SetPosition(OriginalMousePosition);
    Mouse->SetEulerAngles(OriginalMouseRotation);
}

void ActivateOsuScript::OnDestroy() {
    ReleaseMouse();
}

void ActivateOsuScript::ApplyPose() {
    Mouse->SetEulerAngles(OriginalMouseRotation);
}

void ActivateOsuScript::ReleaseMouse() {
    // Leaves alone a pose source that something else has set since, and does nothing if the mouse
    // is already gone.
    if (Mouse && Mouse->GetPoseSource() == this) Mouse->SetPoseSource(nullptr);
}

}  // namespace zv
