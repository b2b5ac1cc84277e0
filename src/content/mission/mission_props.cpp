#include "content/day/school_day.h"
#include "content/mission/mission_parts.h"
#include "modes/mission/mission_mode_script.h"

namespace zv {

void AddMissionProps(SchoolDay& day, MissionModeScript& referee) {
    Scene& scene = day.GetScene();
    referee.SecurityCameraGroup = scene.NewNode("SecurityCameras");
    referee.MetalDetectorGroup = scene.NewNode("MetalDetectors");
    referee.Safe = day.World.Place("Safe").AddChild("MissionSafe");
}

void AddNemesis(SchoolDay& day, MissionModeScript& referee) {
    Node& nemesis = day.GetScene().NewNode("Nemesis").SetActive(false);
    referee.Nemesis = nemesis;
}

}  // namespace zv
