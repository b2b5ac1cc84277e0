/*
 * Tidies the atlas, places the anchors again when the canvas width or the use of touch has changed
 * since they were last placed, and then feeds the touch controls.
 */
#include "engine/ui/ui_system.h"

#include "engine/scene/scene.h"
#include "engine/ui/anchor.h"
#include "engine/ui/atlas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/touch_controls.h"

namespace zv {

void UiSystem::FeedInput() {
    Atlas::Shared().Tidy();
    if (Canvas::Width() != anchored_width_ || TouchControls::InUse() != anchored_for_touch_) {
        anchored_width_ = Canvas::Width();
        anchored_for_touch_ = TouchControls::InUse();
        for (Anchor* anchor : scene_.FindAll<Anchor>()) anchor->Place();
    }
    if (Touch) Guarded(*Touch, [&] { Touch->Feed(); });
}

}  // namespace zv
