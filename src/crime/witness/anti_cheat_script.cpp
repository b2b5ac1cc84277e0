/*
 * Restarts the scene when she enters: the trigger silences the jukebox and starts a sound, and
 * `Update` reloads once that has played out.
 */
#include "crime/witness/anti_cheat_script.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scripting.h"

namespace zv {

void AntiCheatScript::Update() {
    if (Check && !MyAudio->IsPlaying()) Scenes::Load(GetScene().Name());
}

void AntiCheatScript::OnTriggerEnter(Collider& other) {
    if (other.GetNode().Name() != "ZelvireChan") return;
    Jukebox->SetActive(false);
    Check = true;
    MyAudio->Play();
}

}  // namespace zv
