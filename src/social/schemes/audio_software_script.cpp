/*
 * Lets her sit at the computer and cut the recording, once a conversation is recorded and she has
 * the rival's phone. BeginEditing locks her movement and clears the way to the seat, Edit then
 * runs each frame on Timer, and EndEditing puts back what was changed and leaves AudioDoctored
 * set. It works once, since the component switches itself off at the end.
 */
#include "social/schemes/audio_software_script.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/items/inventory_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_school.h"

namespace zv {
namespace {

constexpr float kSeatedRadius = 0.1f, kTurnRate = 10, kEditSeconds = 22;

/// The recording as she cuts it, from the second that each line begins.
constexpr std::pair<float, const char*> kLines[] = {
    {1, "Okay, how 'bout that boy from class 3-2? What do you think of him?"},
    {7, "He's just my childhood friend."},
    {9, "Is he your boyfriend?"},
    {11,
     "What? HIM? Ugh, no way! That guy's a total creep! I wouldn't date him if he was the last man alive on earth! He "
     "can go jump off a cliff for all I care!"},
};

}  // namespace

void AudioSoftwareScript::Update() {
    Prompt->SetEnabled(ConversationRecorded && Facet<ZelvireSchool>(Zelvire).Inventory->RivalPhone);
    // While she edits, the prompt is not looked at, so the session can't be started twice.
    if (Editing) return Edit();
    if (Prompt->Fired()) BeginEditing();
}

void AudioSoftwareScript::BeginEditing() {
    Facet<ZelvireRig>(Zelvire).CharacterAnimation->CrossFade("f02_playingGames_01");
    // A narrower body and a disabled chair collider let her reach the seat without being pushed
    // off it; EndEditing reverses both.
    Facet<ZelvireRig>(Zelvire).MyController->SetRadius(kSeatedRadius);
    Facet<ZelvireActions>(Zelvire).CanMove = false;
    GetNode().Get<AudioSource>()->Play();
    ChairCollider->SetEnabled(false);
    Screen->SetActive(true);
    Editing = true;
}

void AudioSoftwareScript::Edit() {
    Node& her = Facet<Behaviour>(Zelvire).GetNode();
    // Flattening the direction keeps her upright, so she turns towards the screen without tilting.
    targetRotation = LookRotation(Flat(Screen->Position() - her.Position()));
    her.SetRotation(Slerp(her.Rotation(), targetRotation, kTurnRate * Time::Delta()));
    Facet<ZelvireMethods>(Zelvire).MoveTowardsTarget(SitSpot->Position());
    Timer += Time::Delta();
    // The last line whose start has passed wins, so the table must stay in order of time. At 8
    // seconds the lines from 1 and 7 both match, and the second one stays.
    for (const auto& [from, line] : kLines) {
        if (Timer > from) EventSubtitle->Text = line;
    }
    if (Timer > kEditSeconds) EndEditing();
}

void AudioSoftwareScript::EndEditing() {
    Facet<ZelvireRig>(Zelvire).MyController->SetRadius(kZelvireRadius);
    Facet<ZelvireActions>(Zelvire).CanMove = true;
    ChairCollider->SetEnabled(true);
    EventSubtitle->Text.clear();
    Screen->SetActive(false);
    AudioDoctored = true;
    Editing = false;
    Prompt->Withdraw();
    // Update sets the prompt's enabled state every frame, so it has to stop running for the
    // withdrawal above to last.
    SetEnabled(false);
}

}  // namespace zv
