#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/scene/fwd.h"

namespace zv {

/// Plays a clip on a temporary node that is destroyed after the clip's length. Destroy it sooner to stop the sound.
class AudioClipPlayer {
public:
    /// With `player_y` given, the sound is mute when the player is on a floor below it.
    static Node& Play(const AudioClip& clip, const Vec3& position, float min_distance, float max_distance,
                      std::optional<float> player_y = std::nullopt);
    static Node& PlayAttached(const AudioClip& clip, const Vec3& position, Node& attachment, float min_distance,
                              float max_distance, std::optional<float> player_y = std::nullopt);
    static Node& PlayAttached(const AudioClip& clip, Node& attachment, float min_distance, float max_distance);
    static Node& Play2D(const AudioClip& clip, const Vec3& position, float pitch = 1);
};

}  // namespace zv
