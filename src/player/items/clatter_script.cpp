/*
 * Plays the clip where the object hit, then ignores collisions for 45 frames so that a bounce does
 * not repeat it.
 */
#include "player/items/clatter_script.h"

#include "engine/physics/contact.h"
#include "engine/scripting.h"
#include "school/audio/audio_clip_player.h"

namespace zv {

void ClatterScript::OnCollisionEnter(const Contact& contact) {
    constexpr int kQuietFrames = 45;
    if (Time::Frame() < quiet_until_) return;
    quiet_until_ = Time::Frame() + kQuietFrames;
    AudioClipPlayer::Play(Clip, contact.Point, 2, 12);
}

}  // namespace zv
