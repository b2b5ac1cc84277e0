#pragma once

#include "engine/scene/behaviour.h"
#include "modding/editor/fwd.h"

namespace zv {

/// The editor's cursor in the borrowed shrine window. It sits on the protagonist and also keeps her egg flag down.
class qz_HighLightBugScript : public Behaviour {
public:
    Ref<qz_PoseMod> PoseMode;

    void Update() override;
};

}  // namespace zv
