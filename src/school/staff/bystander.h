#pragma once

#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/fwd.h"
#include "engine/core/math.h"
#include "engine/scene/fwd.h"
#include "engine/scene/ref.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"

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

/// Whether `point` of her lies before the eyes of `watcher`, with nothing in between.
bool Sees(const Node& watcher, const Node& eyes, const ZelvireScript& zelvire, const Vec3& point);

/// Turns a head or neck towards a point, as far as it goes on that body. Call it after the animation.
void TurnHead(Node& head, const Node& body, const Vec3& point);

}  // namespace zv
