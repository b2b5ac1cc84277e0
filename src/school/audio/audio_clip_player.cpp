/*
 * Plays each clip from a new node made for it, so that callers need no source of their own. The
 * variants of Play add range, volume, a parent or a pitch to what StartOnNewNode has begun.
 */
#include "school/audio/audio_clip_player.h"

#include "engine/audio/audio_source.h"
#include "engine/scripting.h"

namespace zv {
namespace {

constexpr float kFloorBelow = 2;

AudioSource& StartOnNewNode(const AudioClip& clip, const Vec3& position) {
    Node& owner = Scenes::Current().NewNode("AudioClip_" + clip.Name(), position);
    // The removal is booked at once, so a caller may drop the returned node and still leave
    // nothing behind.
    owner.Destroy(clip.Length());
    AudioSource& source = owner.Add<AudioSource>(clip);
    source.Play();
    return source;
}

}  // namespace

Node& AudioClipPlayer::Play(const AudioClip& clip, const Vec3& position, float min_distance, float max_distance,
                            std::optional<float> player_y) {
    // For a sound at height 5, a player at 2.9 hears nothing and one at 3 hears it. This is
    // decided once, at the start, and does not follow the player afterwards.
    const bool below = player_y && *player_y < position.y - kFloorBelow;
    return StartOnNewNode(clip, position).At(min_distance, max_distance).WithVolume(below ? 0 : 1).GetNode();
}

Node& AudioClipPlayer::PlayAttached(const AudioClip& clip, const Vec3& position, Node& attachment, float min_distance,
                                    float max_distance, std::optional<float> player_y) {
    Node& owner = Play(clip, position, min_distance, max_distance, player_y);
    owner.SetParent(attachment);
    return owner;
}

Node& AudioClipPlayer::PlayAttached(const AudioClip& clip, Node& attachment, float min_distance, float max_distance) {
    return PlayAttached(clip, attachment.Position(), attachment, min_distance, max_distance);
}

Node& AudioClipPlayer::Play2D(const AudioClip& clip, const Vec3& position, float pitch) {
    AudioSource& source = StartOnNewNode(clip, position);
    source.Pitch = pitch;
    return source.GetNode();
}

}  // namespace zv
