#pragma once

#include "engine/core/array.h"
#include "engine/render/texture.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "school/fwd.h"

namespace zv {

/// Lays out the page of the day's account: its card hugs the paragraph, with the badge on the card's top edge, and
/// the school behind it is drawn under the sky of the hour.
class AccountPage : public Behaviour {
public:
    WIRED(Label, Paragraph);
    WIRED(Sprite, Card);
    WIRED(Node, Badge);
    WIRED(Picture, Sky);
    WIRED(ClockScript, Clock);
    /// The counselor's lecture, which lies on the card while she speaks.
    Ref<Node> Lecture;
    /// By the hour: morning and afternoon, evening, night.
    Array<TexturePtr> Skies;

    static int SkyAt(float hour);
    void LateUpdate() override;
};

}  // namespace zv
