/*
 * Lists the game's scenes as pairs of a name and a function that fills the scene. Each builder is
 * wrapped by a template that calls it and then adds the mod editor, so no builder has to add the
 * editor itself. The order of the rows matters only at the top, where the start scene stands.
 */
#include "app/scene_list.h"

#include "content/castle/castle_scenes.h"
#include "content/day/portrait_scene.h"
#include "content/day/school_scene.h"
#include "content/figures/portrait_figure.h"
#include "content/house/home_scene.h"
#include "content/mission/mission_scenes.h"
#include "content/modding/mod_editor.h"
#include "content/road/scenes.h"
#include "content/state/editor_scene.h"
#include "content/trials/trial_scenes.h"
#include "content/ui/sample_scene.h"

namespace zv {
namespace {

/// The scene as its builder makes it, with the players' editor in it.
template <void (*Build)(Scene&)>
void WithEditor(Scene& scene) {
    // The builder is a template argument and not a stored value, so each use makes its own plain
    // function without state. A builder must take a `Scene&` and return nothing to fit.
    Build(scene);
    // Comes second, so that the editor joins a scene that already holds what its builder put
    // there.
    AddModEditor(scene);
}

}  // namespace

// Each call makes a new table, which the caller owns. A new scene needs a row here with its
// builder inside `WithEditor`; a bare builder would compile too, but that scene would then lack
// the editor.
std::vector<SceneEntry> GameScenes() {
    // A row put above `WelcomeScene` would become the scene the game starts in.
    return {
        {"WelcomeScene", WithEditor<BuildWelcomeScene>},
        {"SponsorScene", WithEditor<BuildSponsorScene>},
        {"TitleScene", WithEditor<BuildTitleScene>},
        {"RavozaScene", WithEditor<BuildRavozaScene>},
        {"IntroScene", WithEditor<BuildIntroScene>},
        {"PhoneScene", WithEditor<BuildPhoneScene>},
        {"CalendarScene", WithEditor<BuildCalendarScene>},
        {"HomeScene", WithEditor<BuildHomeScene>},
        {"LoadingScene", WithEditor<BuildLoadingScene>},
        {"SchoolScene", WithEditor<BuildSchoolScene>},
        {"EditorScene", WithEditor<BuildEditorScene>},
        {"PortraitScene", WithEditor<BuildPortraitScene>},
        {"CreditsScene", WithEditor<BuildCreditsScene>},
        {"WarningScene", WithEditor<BuildWarningScene>},
        {"ChoiceScene", WithEditor<BuildChoiceScene>},
        {"AboutScene", WithEditor<BuildAboutScene>},
        {"TitleCardScene", WithEditor<BuildTitleCardScene>},
        {"InterfaceSampleScene", WithEditor<BuildInterfaceSampleScene>},
        {"LooksSampleScene", WithEditor<BuildLooksSampleScene>},
        {"DecorationTestScene", WithEditor<BuildDecorationTestScene>},
        {"RivalPoseScene", WithEditor<BuildRivalPoseScene>},
        {"DemolitionTestScene", WithEditor<BuildDemolitionTestScene>},
        {"MusicTestScene", WithEditor<BuildMusicTestScene>},
        {"WalkToSchoolScene", WithEditor<BuildWalkToSchoolScene>},
        {"PromoScene", WithEditor<BuildPromoScene>},
        {"SchoolDoorsScene", WithEditor<BuildSchoolDoorsScene>},
        {"LivingRoomScene", WithEditor<BuildLivingRoomScene>},
        {"MissionModeScene", WithEditor<BuildMissionModeScene>},
        {"ZelvaniaTitleScene", WithEditor<BuildZelvaniaTitleScene>},
        {"ZelvaniaScene", WithEditor<BuildZelvaniaScene>},
    };
}

}  // namespace zv
