#pragma once

#include "engine/scene/fwd.h"

namespace zv {

// The scenes around the school day, in the order in which a new player meets them.
void BuildWelcomeScene(Scene& scene);
void BuildSponsorScene(Scene& scene);
void BuildTitleScene(Scene& scene);
void BuildRavozaScene(Scene& scene);
void BuildIntroScene(Scene& scene);
void BuildPhoneScene(Scene& scene);
void BuildCalendarScene(Scene& scene);
void BuildLoadingScene(Scene& scene);
void BuildCreditsScene(Scene& scene);
/// The friendship scene after the befriend call, which leads to the calendar.
void BuildLivingRoomScene(Scene& scene);

// Reached only with --scene.
void BuildWarningScene(Scene& scene);
void BuildChoiceScene(Scene& scene);
void BuildAboutScene(Scene& scene);
void BuildTitleCardScene(Scene& scene);
/// The walk to school beside Ravoza and Rinaka, which leads to the loading scene.
void BuildWalkToSchoolScene(Scene& scene);
/// Four shots of the rival on a dark stage, for a trailer; Space moves on.
void BuildPromoScene(Scene& scene);
/// The camera's flight in through the school's front doors, on Space.
void BuildSchoolDoorsScene(Scene& scene);

}  // namespace zv
