/*
 * Holds the two steps that staff builders share: making a person and giving one a voice.
 */
#include "content/staff/people.h"

#include "content/day/school_day.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "social/subtitles/speaker.h"

namespace zv {

Figure AddPerson(Node& root, const Look& look) {
    Figure figure = BuildFigure(root, look);
    figure.CharacterAnimation->AlwaysAnimate = false;
    root.Add<CharacterController>();
    return figure;
}

CaptionedVoice AddVoice(SchoolDay& day, Node& node, Speaker speaker) {
    // Each call adds its own source and its own empty caption, so two speakers do not share a
    // label.
    return {speaker, node.Add<AudioSource>().At(10, 25),
            InterfaceOf(day.GetScene()).Windows.Text("", {0, -375}, text::kSubtitle)};
}

}  // namespace zv
