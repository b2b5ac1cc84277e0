#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "school/fwd.h"
#include "social/subtitles/subtitle_type.h"

namespace zv {

/// The one line at the bottom of the screen that shows what anyone at school says.
class SubtitleScript : public Behaviour {
public:
    Ref<zv::Label> Label;
    Ref<Node> CurrentClip;
    /// 0 while no line is showing.
    float Timer = 0;

    void UpdateLabel(SubtitleType type, int id, float duration);
};

}  // namespace zv
