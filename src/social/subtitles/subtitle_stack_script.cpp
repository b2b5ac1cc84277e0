#include "social/subtitles/subtitle_stack_script.h"

#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace zv {

void SubtitleStackScript::LateUpdate() {
    float y = BaseY;
    for (const Ref<Label>& label : Labels) {
        Node& node = label->GetNode();
        const float scale = node.LocalScale().y;
        if (scale <= 0 || label->Text.empty()) continue;
        const Vec3 at = node.LocalPosition();
        if (at.y != y) node.SetLocalPosition({at.x, y, at.z});
        y += label->Extent().y * scale + Gap;
    }
}

}  // namespace zv
