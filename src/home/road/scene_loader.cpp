/*
 * Picks a light or a dark look for the wait and loads the school, in the background or at once.
 */
#include "home/road/scene_loader.h"

#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "home/road/love_sick.h"
#include "home/road/road.h"
#include "state/globals/game_globals.h"
#include "state/globals/school_globals.h"

namespace zv {

void SceneLoader::Start() {
    constexpr float kGloomyAtmosphere = 0.5f;
    Time::SetScale(1);
    // Must come before the test below: it fills in 1 where nothing was set, so a fresh game gets
    // the light look.
    SetDefaultAtmosphere();
    if (SchoolGlobals::SchoolAtmosphere < kGloomyAtmosphere || GameGlobals::LoveSick) {
        BlackenBackground(GetScene());
        LoadingText->Tint = kRed;
        LightAnimation->SetActive(false);
        DarkAnimation->SetActive(true);
    }
    StartRoutine(LoadNewScene());
}

Routine SceneLoader::LoadNewScene() {
    // Waiting frame by frame lets the loading animation go on.
    const SceneLoad load = Scenes::LoadInBackground("SchoolScene");
    while (!load.IsDone()) co_await NextFrame();
}

void LoadingScript::Start() {
    Scenes::Load("SchoolScene");
}

}  // namespace zv
