/*
 * Whispers once when she comes near with the ring scheme at the stage where the ring is taken,
 * then removes itself. Spoken splits Update into waiting for her and waiting for the voice to end.
 */
#include "social/schemes/myth_tree_script.h"

#include "engine/audio/audio_source.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "school/audio/jukebox_script.h"
#include "social/schemes/scheme_stage.h"
#include "state/globals/scheme_globals.h"

namespace zv {
namespace {

constexpr int kRingTaken = 2;
constexpr float kHearingDistance = 5, kDipped = 0.5f;

}  // namespace

void MythTreeScript::Start() {
    // A stage past 2 at the start means the hint is no longer needed.
    if (SchemeGlobals::GetSchemeStage(kRingScheme) > kRingTaken) DestroyComponent();
}

void MythTreeScript::Update() {
    AudioSource& voice = *GetNode().Get<AudioSource>();
    if (!Spoken) {
        if (SchemeGlobals::GetSchemeStage(kRingScheme) != kRingTaken) return;
        if (GetNode().DistanceTo(*Zelvire) >= kHearingDistance) return;
        EventSubtitle->GetNode().SetLocalScale(1);
        EventSubtitle->Text = "...that...ring...";
        Jukebox->Dip = kDipped;
        Spoken = true;
        voice.Play();
        // The voice is checked for its end from the next frame on.
        return;
    }
    if (voice.IsPlaying()) return;
    EventSubtitle->GetNode().SetLocalScale(0);
    EventSubtitle->Text.clear();
    // The music must be restored before the component goes, as nothing here would run afterwards
    // to do it.
    Jukebox->Dip = 1;
    DestroyComponent();
}

}  // namespace zv
