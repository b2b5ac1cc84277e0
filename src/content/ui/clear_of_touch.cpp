/*
 * Measures the content's width each frame and scales the node to fit between the two columns of
 * touch controls, or back to full size.
 */
#include "content/ui/clear_of_touch.h"

#include <cmath>

#include "engine/scripting.h"
#include "engine/ui/canvas.h"
#include "engine/ui/touch_controls.h"

namespace zv {

void ClearOfTouch::LateUpdate() {
    float width = Size.x;
    if (Turning) {
        const float turn = Turning->LocalEulerAngles().z * kDegToRad;
        // The width of the turned rectangle's bounding box: 300 by 100, turned by 90 degrees,
        // counts as 100 wide.
        width = Turning->LocalScale().x * (std::abs(std::cos(turn)) * Size.x + std::abs(std::sin(turn)) * Size.y);
    }
    const float room = Canvas::Width() - 2 * TouchControls::kColumnWidth;
    const bool crowded = TouchControls::InUse() && width > room;
    GetNode().SetLocalScale(crowded ? room / width : 1.0f);
}

}  // namespace zv
