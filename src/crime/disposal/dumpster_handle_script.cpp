/*
 * Lets her take hold of the handle and move the dumpster along world z between its two limits,
 * together with any corpse inside. Y sets Grabbed and takes away her free movement; from then on
 * Update steers each frame until B lets go, or does no more than silence the wheels while she is
 * noticed. LetGo undoes the grab: it ends her action, closes the prompt bar, hides the panel and
 * stops the wheels.
 */
#include "crime/disposal/dumpster_handle_script.h"

#include "crime/disposal/dumpster_lid_script.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_state.h"

namespace zv {
namespace {

constexpr float kPushed = 0.5f;
constexpr float kSnapDistance = 0.1f;

/// Along world z.
float WantedSpeed() {
    // Positive input is tested first, so it wins if stick and d-pad disagree. A stick at 0.8 gives
    // -1, at -0.8 gives 1, and at exactly 0.5 gives 0, since the comparison is strict.
    const float stick = Input::Value(Axis::Horizontal), dpad = Input::Value(Axis::DpadX);
    if (stick > kPushed || dpad > kPushed) return -1;
    return stick < -kPushed || dpad < -kPushed ? 1 : 0;
}

}  // namespace

void DumpsterHandleScript::Start() {
    Panel->SetActive(false);
}

void DumpsterHandleScript::Update() {
    Prompt->HideButton[kPromptY] = Facet<ZelvireHands>(Zelvire).PickUp || Facet<ZelvireState>(Zelvire).Dragging ||
                                   Facet<ZelvireState>(Zelvire).Carrying;
    if (Prompt->Fired(kPromptY)) {
        Facet<ZelvireHands>(Zelvire).DumpsterHandle = this;
        Facet<ZelvireActions>(Zelvire).DumpsterGrabbing = Grabbed = true;
        Facet<ZelvireActions>(Zelvire).CanMove = false;
        PromptBar->Open({.B = "STOP", .LeftRight = "PUSH / PULL"});
    }
    if (!Grabbed) return;
    // Being caught takes her hands off it, and must not give her control back.
    if (Facet<ZelvireState>(Zelvire).Noticed) return Wheels->Stop();
    // Steering comes before the release test, so LetGo has the last word on the wheels and the
    // panel, which Steer may have just switched on.
    Steer();
    if (Input::Pressed(Button::B)) LetGo();
}

void DumpsterHandleScript::Steer() {
    Node& her = Facet<Behaviour>(Zelvire).GetNode();
    her.EaseRotation(GrabSpot->Rotation());
    if (her.DistanceTo(*GrabSpot) > kSnapDistance) {
        Facet<ZelvireMethods>(Zelvire).MoveTowardsTarget(GrabSpot->Position());
    } else {
        her.SetPosition(GrabSpot->Position());
    }

    Node& dumpster = *GetNode().Parent();
    const float from = dumpster.Position().z;
    // The limits may come in either order, hence min and max. With limits 2 and 6, a position of
    // 5.99 and a step of 0.02, the target 6.01 is cut to 6.
    const float to =
        Clamp(from + WantedSpeed() * Time::Delta(), std::min(PullLimit, PushLimit), std::max(PullLimit, PushLimit));
    if (to == from) {
        Wheels->Stop();
    } else {
        dumpster.SetZ(to);
        // The corpse moves by the clamped distance, not the wanted one, so it does not slide out
        // at the end of the travel.
        if (DumpsterLid->Corpse) DumpsterLid->Corpse->Translate({0, 0, to - from}, Space::World);
        if (!Wheels->IsPlaying()) Wheels->Play();
    }
    Panel->SetActive(DumpsterLid->IsUnderDisposalSpot());
}

void DumpsterHandleScript::LetGo() {
    Facet<ZelvireMethods>(Zelvire).EndAction(Facet<ZelvireActions>(Zelvire).DumpsterGrabbing);
    PromptBar->Close();
    Panel->SetActive(false);
    Wheels->Stop();
    Grabbed = false;
}

}  // namespace zv
