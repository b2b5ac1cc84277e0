/*
 * Puts the mission referee into a school day and ties it to the rest of the school. The referee is
 * made first, and the builders for texts, screens, sound, exit, props and nemesis then receive it
 * by reference to attach their pieces. Links to objects made elsewhere are left to a callback
 * given to the day, which searches the scene for them.
 */
#include "content/day/school_day.h"
#include "content/mission/mission_parts.h"
#include "content/mission/mission_school.h"
#include "crime/disposal/garden_hole_script.h"
#include "crime/disposal/incinerator_script.h"
#include "crime/disposal/wood_chipper_script.h"
#include "crime/hiding/tranq_detector_script.h"
#include "crime/police/heartbroken_script.h"
#include "crime/police/police_script.h"
#include "crime/witness/caution_script.h"
#include "crime/witness/witness_camera_script.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/image_effects.h"
#include "engine/ui/sprite.h"
#include "home/phone/pause_screen_script.h"
#include "modes/mission/mission_mode_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/audio/jukebox_script.h"
#include "school/manager/student_manager_script.h"
#include "school/props/boundary_script.h"
#include "school/time/clock_script.h"
#include "school/time/reputation_script.h"
#include "social/notifications/notification_manager_script.h"
#include "social/subtitles/subtitle_script.h"

namespace zv {

void AddMissionMode(SchoolDay& day) {
    Scene& scene = day.GetScene();
    auto& referee = day.Add<MissionModeScript>("MissionMode");
    referee.MyAudio = referee.GetNode().Add<AudioSource>();
    referee.PromptBar = InterfaceOf(scene).PromptBar;

    // The picture greys at the end; the camera's own two corrections come first.
    Camera& camera = *Facet<ZelvireScreen>(day.The<ZelvireScript>()).MainCamera;
    // Zero saturation takes out all colour, so the effect is added switched off and the picture
    // stays as it was until something enables it.
    auto& grey = camera.GetNode().Add<ColorCorrection>();
    grey.Saturation = 0;
    grey.SetEnabled(false);

    referee.LastKnownPosition = scene.NewNode("LastKnownPosition");
    for (const Ref<Node>& spawn : day.World.Places("NemesisSpawn")) referee.SpawnPoints.Add(spawn);

    AddGameOverTexts(referee);
    AddMissionScreens(day, referee);
    AddMissionSound(day, referee);
    AddExitPortal(day, referee);
    AddMissionProps(day, referee);
    AddNemesis(day, referee);

    day.Link(referee.StudentManager, referee.Incinerator, referee.WoodChipper, referee.Reputation, referee.Boundary,
             referee.Jukebox, referee.Zelvire, referee.Police, referee.Clock, referee.NotificationManager);
    // The callback holds references, so the scene and the referee must both outlive it. Several
    // lookups go by node name, so renaming "Headmaster" or "HeartbeatCamera" would break its link.
    // The heartbroken, witness camera, tranq detector, pause screen and caution scripts are used
    // without a check and must be present.
    day.Later([&scene, &referee] {
        // Slot 0 is a null filler, so the first hole found has number 1; a loop over the list must
        // start there or skip the null.
        referee.GardenHoles = {nullptr};
        for (GardenHoleScript* hole : scene.FindAll<GardenHoleScript>(Search::All)) referee.GardenHoles.Add(hole);
        referee.HeartbrokenCamera = scene.FindFirst<HeartbrokenScript>(Search::All)->HeartbrokenCamera;
        referee.DetectionCamera = scene.Find("DetectionCamera");
        referee.HeartbeatCamera = scene.Find("HeartbeatCamera");
        referee.WitnessCamera = scene.FindFirst<WitnessCameraScript>(Search::All)->GetNode();
        referee.TranqDetector = scene.FindFirst<TranqDetectorScript>(Search::All)->GetNode();
        referee.Headmaster = scene.Find("Headmaster");
        referee.Subtitle = scene.Find("Subtitle");
        // This link runs the other way: the pause screen is given the referee.
        scene.FindFirst<PauseScreenScript>(Search::All)->MissionMode = referee;
        referee.CautionSign = scene.FindFirst<CautionScript>(Search::All)->GetNode().Get<Sprite>();
        // The subtitle script may be absent; both labels then keep the values they had.
        if (const Ref<SubtitleScript> subtitle = scene.FindFirst<SubtitleScript>(Search::All)) {
            referee.SubtitleLabel = subtitle->Label;
            referee.EventSubtitleLabel = subtitle->EventSubtitle;
        }
    });
}

}  // namespace zv
