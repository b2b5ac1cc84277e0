#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "school/fwd.h"

namespace zv {

/// Names the room at whose door she stands.
class LocationScript : public Behaviour {
public:
    WIRED(Label, Label);
    WIRED(Sprite, BG);
    bool Show = false;

    void Start() override;
    void Update() override;
};

/// A card that slides up from below the screen.
class DoorBoxScript : public Behaviour {
public:
    WIRED(Label, Label);
    bool Show = false;

    void Update() override;
};

/// Names the building and the floor that she is in.
class PanelScript : public Behaviour {
public:
    WIRED(Label, BuildingLabel);
    WIRED(DoorBoxScript, DoorBox);
    WIRED(Node, Player);
    std::string_view Floor;
    float PracticeBuildingZ = 0, StairsZ = 0;
    /// Where each floor ends and the next begins.
    float Floor1Height = 0, Floor2Height = 0, Floor3Height = 0;

    void Update() override;

private:
    std::string_view FloorAt(const Vec3& position) const;
};

}  // namespace zv
