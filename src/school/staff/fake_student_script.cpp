#include "school/staff/fake_student_script.h"

#include "engine/scripting.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_state.h"
#include "school/looks/cosmetic_script.h"
#include "school/looks/pieces.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"
#include "school/student/student_talk.h"
#include "social/subtitles/subtitle_type.h"
#include "social/talk/dialogue_wheel_script.h"
#include "state/tables/json_script.h"

namespace zv {
namespace {

constexpr float kTurnBackTime = 1, kGreetingTime = 4;

}  // namespace

void FakeStudentScript::Start() {
    // Without the row whose look it wears, as when the table is damaged, nobody comes.
    const Array<StudentJson>& rows = StudentManager->JSON->Students;
    if (!rows.HasIndex(Facet<StudentIdentity>(Student).StudentID) ||
        !rows[Facet<StudentIdentity>(Student).StudentID].Success) {
        GetNode().Destroy();
        return;
    }
    targetRotation = GetNode().Rotation();
    Facet<StudentIdentity>(Student).Club = Club;
    // The spare row that it dresses from has no club, so the club's badge goes on here.
    CosmeticScript& looks = *Facet<StudentBody>(Student).Cosmetic;
    looks.Club = Club;
    Show(Numbered(looks.ClubAccessories, static_cast<int>(Club)));
}

void FakeStudentScript::Update() {
    StudentScript& student = *Student;
    if (!Facet<StudentTalk>(student).Talking && Rotate) {
        GetNode().EaseRotation(targetRotation, 10);
        if (TimerPassed(RotationTimer, kTurnBackTime)) {
            Rotate = false;
            RotationTimer = 0;
        }
    }
    // The manager knows nothing of this one, so it is switched back on here.
    Prompt->SetEnabled(!Facet<ZelvireActions>(Zelvire).Talking);
    if (Prompt->Fired() && !Facet<ZelvireState>(Zelvire).Chased) Greet();
}

void FakeStudentScript::Greet() {
    StudentScript& student = *Student;
    Facet<ZelvireHands>(Zelvire).TargetStudent = student;
    Facet<StudentMethods>(student).Say(SubtitleType::ClubGreeting, static_cast<int>(Club), kGreetingTime);
    DialogueWheel->ClubLeader = true;
    StudentManager->DisablePrompts();
    Prompt->SetEnabled(false);
    DialogueWheel->HideShadows();
    DialogueWheel->Show = true;
    Facet<StudentTalk>(student).TalkTimer = 0;
    SettleInToTalk(student);
    Rotate = true;
}

}  // namespace zv
