#pragma once

#include "engine/scene/behaviour.h"
#include "school/fwd.h"

namespace zv {

/// Has its student drawn with the simplest meshes beyond the manager's `LowDetailThreshold`, if one is set.
class LowPolyStudentScript : public Behaviour {
public:
    WIRED(StudentScript, Student);

    void Update() override;

private:
    int threshold_ = 0;
};

}  // namespace zv
