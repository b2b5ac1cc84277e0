/*
 * Runs two displays from one per-frame update: the offer of a task, and the banner for a finished
 * one. Opening the offer also requests the giver's portrait, which a later frame puts in once it
 * is ready. The answer goes to the giver as a phase, and only accepting stores a status. The
 * banner shows its letters on a timer until the watched one has fallen far enough, then resets its
 * counters for the next run.
 */
#include "social/tasks/task_window_script.h"

#include "engine/audio/audio_source.h"
#include "engine/render/texture.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "school/looks/cosmetic_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_identity.h"
#include "school/student/student_talk.h"
#include "social/talk/dialogue_wheel_script.h"
#include "social/tasks/grow_shrink_script.h"
#include "social/tasks/task_rules.h"
#include "state/globals/task_globals.h"

namespace zv {
namespace {

constexpr float kLetterInterval = 0.05f;
/// The letter whose fall ends the banner, and how far it falls.
constexpr int kLastLetter = 12;
constexpr float kFallenHeight = -725;
/// He wears his bandana again.
constexpr int kBandanaTask = 15;
constexpr int kBandana = 1;
/// As long as the student's exchange waits for its first frame.
constexpr float kUntimed = 100;

}  // namespace

void TaskWindowScript::UpdateWindow(int id) {
    PromptBar->Open({.A = "Accept", .B = "Refuse"});
    TaskDescLabel->GetNode().Parent()->SetActive(true);
    TaskDescLabel->Text = Descriptions[id];
    Icon->SetSpriteName(Icons[id]);
    Window->SetActive(true);
    GetPortrait(id);
    StudentID = id;
}

void TaskWindowScript::GetPortrait(int id) {
    // The last giver's face stays out of the new window.
    Portrait->Texture = nullptr;
    portrait_ = PortraitRequest(id);
}

void TaskWindowScript::Update() {
    if (Window->IsActive()) UpdateOffer();
    if (TaskComplete) UpdateBanner();
}

void TaskWindowScript::UpdateOffer() {
    // A talk broken off while the offer is up (she was seen with a body, say) takes the offer with it.
    if (!Facet<ZelvireHands>(Zelvire).TargetStudent) {
        Window->SetActive(false);
        return;
    }
    // The id test keeps a picture requested for another giver out of this offer, and the null test
    // stops the assigning once a picture is in.
    if (portrait_.IsDone() && portrait_.StudentID() == StudentID && !Portrait->Texture)
        Portrait->Texture = portrait_.Picture();
    if (Input::Pressed(Button::A)) {
        TaskGlobals::SetTaskStatus(StudentID, kTaskAccepted);
        Answer(kPhaseAccepted);
    } else if (Input::Pressed(Button::B)) {
        Answer(kPhaseNone);
    }
}

void TaskWindowScript::Answer(int phase) {
    // Needs a target student. UpdateOffer has already returned when there is none.
    StudentScript& giver = *Facet<ZelvireHands>(Zelvire).TargetStudent;
    Facet<StudentTalk>(giver).Interaction = StudentInteractionType::GivingTask;
    Facet<StudentTalk>(giver).TalkTimer = kUntimed;
    Facet<StudentTalk>(giver).TaskPhase = phase;
    PromptBar->Close();
    Window->SetActive(false);
}

void TaskWindowScript::UpdateBanner() {
    // TrueTimer is 0 until the first delta is added, so the sound starts with the banner, and the
    // reset at its end readies it for the next one.
    if (TrueTimer == 0) Sound->Play();
    TrueTimer += Time::Delta();
    Timer += Time::Delta();
    // Shows at most one letter a frame: after a delta of 0.2 s one letter appears and Timer drops
    // to 0, without making up for the rest. The size test stops ID past the last letter while the
    // banner waits for the fall.
    if (Timer > kLetterInterval && ID < TaskCompleteLetters.Size()) {
        TaskCompleteLetters[ID]->GetNode().SetActive(true);
        Timer = 0;
        ++ID;
    }
    // Heights fall below zero: at -700 the banner runs on, at -726 it ends.
    if (TaskCompleteLetters[kLastLetter]->GetNode().LocalPosition().y >= kFallenHeight) return;
    for (const Ref<GrowShrinkScript>& letter : TaskCompleteLetters) letter->Return();
    TaskCheck();
    DialogueWheel->End();
    TaskComplete = false;
    TrueTimer = Timer = 0;
    ID = 0;
}

void TaskWindowScript::TaskCheck() {
    const Ref<StudentScript>& student = Facet<ZelvireHands>(Zelvire).TargetStudent;
    if (student && Facet<StudentIdentity>(student).StudentID == kBandanaTask)
        Facet<StudentBody>(student).Cosmetic->MaleAccessories[kBandana]->SetActive(true);
}

}  // namespace zv
