/*
 * Finds or adds the node's highlighter once, then asks it for the outline anew in each update.
 */
#include "player/camera/outline_script.h"

#include "engine/render/highlighter.h"
#include "engine/scene/node.h"

namespace zv {

void OutlineScript::OnCreate() {
    h = GetNode().Get<Highlighter>();
    if (!h) h = GetNode().Add<Highlighter>();
}

void OutlineScript::Update() {
    h->ShowThisFrame(color);
}

}  // namespace zv
