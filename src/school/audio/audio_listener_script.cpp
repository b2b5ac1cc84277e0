/*
 * Poses its node each frame, and leaves the last pose while there is no main camera.
 */
#include "school/audio/audio_listener_script.h"

#include "engine/render/camera.h"
#include "engine/scripting.h"

namespace zv {

void AudioListenerScript::Update() {
    if (const Camera* view = Camera::Main(GetScene()))
        GetNode().SetPose(Target->Position(), view->GetNode().Rotation());
}

}  // namespace zv
