#pragma once

#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/fwd.h"
#include "engine/core/math.h"
#include "engine/render/view.h"
#include "engine/scene/fwd.h"
#include "engine/scene/ref.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"
#include "social/subtitles/speaker.h"

// What the people outside the student table have in common.

namespace zv {

/// A spoken line with its caption.
struct CaptionedVoice {
    zv::Speaker Speaker{};
    Ref<AudioSource> Source;
    Ref<Label> Caption;

    /// Returns the line's length in seconds.
    float Say(std::string_view line) const { return SayAs(Speaker, line); }
    float SayAs(zv::Speaker speaker, std::string_view line) const;
    bool IsSpeaking() const;
    void ClearCaption() const;
    void ClearCaptionIfSilent() const;
};

/// What a pair of eyes takes in: a camera's view, with no picture taken.
struct VisionCone {
    /// Up and down, in degrees; the width follows from `Aspect`.
    float FieldOfView = 60, Aspect = 16.0f / 9, NearClip = 0.1f, FarClip = 1000;

    Frustum From(const Node& eyes) const;
};

/// Whether any of her lies in the `cone` of `eyes`, and a line from them to `point` of her meets her first.
bool Sees(const Node& watcher, const Node& eyes, const VisionCone& cone, const ZelvireScript& zelvire,
          const Vec3& point);

/// Turns a head or neck towards a point, as far as it goes on that body. Call it after the animation.
void TurnHead(Node& head, const Node& body, const Vec3& point);

}  // namespace zv
