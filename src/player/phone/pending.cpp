/*
 * Leaves Start and Update empty, and has Snap only report itself through Pending.
 */
#include "engine/core/diagnostics.h"
#include "player/phone/shutter_script.h"

namespace zv {

void ShutterScript::Start() {}
void ShutterScript::Update() {}
void ShutterScript::Snap() {
    Pending("ShutterScript::Snap");
}

}  // namespace zv
