#include "app/scene_list.h"

#include "content/castle/castle_scenes.h"
#include "content/day/portrait_scene.h"
#include "content/day/school_scene.h"
#include "content/figures/portrait_figure.h"
#include "content/house/home_scene.h"
#include "content/mission/mission_scenes.h"
#include "content/road/scenes.h"
#include "content/state/editor_scene.h"
#include "content/trials/trial_scenes.h"
#include "content/ui/sample_scene.h"

namespace zv {

std::vector<SceneEntry> GameScenes() {
    return {
        {"WelcomeScene", BuildWelcomeScene},
        {"SponsorScene", BuildSponsorScene},
        {"TitleScene", BuildTitleScene},
        {"RavozaScene", BuildRavozaScene},
        {"IntroScene", BuildIntroScene},
        {"PhoneScene", BuildPhoneScene},
        {"CalendarScene", BuildCalendarScene},
        {"HomeScene", BuildHomeScene},
        {"LoadingScene", BuildLoadingScene},
        {"SchoolScene", BuildSchoolScene},
        {"EditorScene", BuildEditorScene},
        {"PortraitScene", BuildPortraitScene},
        {"CreditsScene", BuildCreditsScene},
        {"WarningScene", BuildWarningScene},
        {"ChoiceScene", BuildChoiceScene},
        {"AboutScene", BuildAboutScene},
        {"TitleCardScene", BuildTitleCardScene},
        {"InterfaceSampleScene", BuildInterfaceSampleScene},
        {"LooksSampleScene", BuildLooksSampleScene},
        {"DecorationTestScene", BuildDecorationTestScene},
        {"RivalPoseScene", BuildRivalPoseScene},
        {"DemolitionTestScene", BuildDemolitionTestScene},
        {"MusicTestScene", BuildMusicTestScene},
        {"WalkToSchoolScene", BuildWalkToSchoolScene},
        {"PromoScene", BuildPromoScene},
        {"SchoolDoorsScene", BuildSchoolDoorsScene},
        {"LivingRoomScene", BuildLivingRoomScene},
        {"MissionModeScene", BuildMissionModeScene},
        {"ZelvaniaTitleScene", BuildZelvaniaTitleScene},
        {"ZelvaniaScene", BuildZelvaniaScene},
    };
}

}  // namespace zv
