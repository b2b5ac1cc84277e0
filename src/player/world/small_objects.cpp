/*
 * Small per-frame behaviours that place or turn one node after another, and the start-up hiding of
 * the container crosses.
 */
#include "player/world/small_objects.h"

#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "player/prompts/prompt_script.h"
#include "player/world/obstacle_detector_script.h"
#include "player/zelvire/zelvire_basics.h"

namespace zv {

void TeleportScript::Update() {
    if (Prompt->IsEmptied()) Facet<Behaviour>(Prompt->Zelvire).GetNode().SetPosition(Destination->Position());
}

void LookAtCamera::Update() {
    GetNode().Face(cameraToLookAt->GetNode().Position());
}

void ShadowScript::Update() {
    // Follows the foot across the ground but keeps its own height, so the shadow stays down when
    // the foot lifts.
    GetNode().SetPosition(WithY(Foot->Position(), GetNode().Position().y));
}

void ObstacleDetectorScript::OnCreate() {
    for (const Ref<Node>& cross : {ControllerX, KeyboardX}) {
        if (cross) cross->SetActive(false);
    }
}

}  // namespace zv
