/*
 * Frames the heroine from a fixed offset or, while Cutscene is set, slides at her walking speed to
 * a fixed spot in the arena; the eased zoom applies to both.
 */
#include "modes/castle/camera_script.h"

#include "engine/audio/audio_source.h"
#include "engine/scripting.h"
#include "modes/castle/zelmont_script.h"

namespace zv {
namespace {

constexpr Vec3 kOffset{0, 1.5f, -5.85f};
// Zoom adds to the offset's z, so the camera stands from 5.85 down to 2 units from her plane.
constexpr float kMaxZoom = 3.85f;
constexpr float kArenaX = -34.675f, kArenaY = 8;
/// The corridor's end on the +x side.
constexpr float kCapX = 47.9f;
constexpr float kFadeWhileAlive = 0.2f, kFadeAfterDeath = 0.025f;

}  // namespace

void ZelvaniaCameraScript::Start() {
    GetNode().SetPosition(Zelmont->GetNode().Position() + kOffset);
}

void ZelvaniaCameraScript::Step() {
    TargetZoom = Clamp(TargetZoom + Input::Value(Axis::MouseScrollWheel), 0.0f, kMaxZoom);
    Zoom = Lerp(Zoom, TargetZoom, Time::Delta());
    Node& node = GetNode();
    if (Cutscene) {
        if (StopMusic) {
            AudioSource& music = *Jukebox->Get<AudioSource>();
            music.Volume -= (Zelmont->Health > 0 ? kFadeWhileAlive : kFadeAfterDeath) * Time::Delta();
            // Clearing the flag ends the fade, so the volume the jukebox sets for the boss theme
            // holds until his defeat sets the flag again.
            if (music.Volume <= 0) StopMusic = false;
        }
        const float x = MoveTowards(node.Position().x, kArenaX, Zelmont->walkSpeed * Time::Delta());
        node.SetPosition({x, kArenaY, Zoom + kOffset.z});
    } else {
        Vec3 at = Zelmont->GetNode().Position() + Vec3(0, kOffset.y, Zoom + kOffset.z);
        at.x = std::min(at.x, kCapX);
        node.SetPosition(at);
    }
}

}  // namespace zv
