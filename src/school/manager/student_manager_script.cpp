/*
 * Sets up a school day or a portrait session, then drives it frame by frame. Start settles the
 * stored globals before anyone is spawned; with TakingPortraits it stops once the totals are
 * ready, and Update hands each frame to the portrait studio instead. In the school, Frame counts
 * updates and times the early one-off jobs; in the studio it tells which half of a sitting is due.
 */
#include "school/manager/student_manager_script.h"

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/image_effects.h"
#include "engine/render/screen.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "home/phone/quality_manager_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/looks/cosmetic_script.h"
#include "school/love/love_manager_script.h"
#include "school/time/clock_script.h"
#include "state/globals/game_globals.h"
#include "state/globals/home_globals.h"
#include "state/globals/mission_mode_globals.h"
#include "state/globals/school_globals.h"
#include "state/globals/student_globals.h"
#include "state/tables/json_script.h"

namespace zv {
namespace {

constexpr const char* kTableTypo =
    "The game cannot compile Students.JSON! There is a typo somewhere in the JSON file. The problem might be a missing "
    "quotation mark, a missing colon, a missing comma, or something else like that. Please find your typo and fix it, "
    "or revert to a backup of the JSON file. ";
constexpr int kMissionUniform = 5;
constexpr float kLateArrivalHour = 8;
/// By then every student has been set up.
constexpr int kFirstPromptFrame = 3;
constexpr int kAtmosphereVignette = 2;

}  // namespace

void StudentManagerScript::Start() {
    const bool table_loaded = !JSON->Students.IsEmpty();
    if (ErrorLabel) ErrorLabel->Text = table_loaded ? "" : kTableTypo;
    if (!table_loaded) return;

    SetAtmosphere();
    GameGlobals::Paranormal = false;
    if (MissionModeGlobals::MissionMode) {
        StudentGlobals::FemaleUniform = kMissionUniform;
        StudentGlobals::MaleUniform = kMissionUniform;
    }
    if (StudentGlobals::GetStudentSlave(SchoolGlobals::KidnapVictim)) SpawnSlave();
    SpawnID = 1;
    // Needed before the portrait return below, since the studio stops at this total. The default
    // 13 students and 6 teachers make 19.
    NPCsTotal = StudentsTotal + TeachersTotal;
    if (StudentGlobals::MaleUniform == 0) StudentGlobals::MaleUniform = 1;
    for (int id = 1; id <= NPCsTotal; ++id) {
        if (!StudentGlobals::GetStudentDead(id)) StudentGlobals::SetStudentDying(id, false);
    }
    if (TakingPortraits) return;

    PlaceMarkers();
    if (HomeGlobals::LateForSchool) {
        // The flag is used up here so that the next start is not late as well. The clock is set in
        // minutes, so 8 hours become 480.
        HomeGlobals::LateForSchool = false;
        ZelvireLate = true;
        Clock->SetTime(kLateArrivalHour * kMinutesPerHour);
        SkipTo8();
    }
    SpawnTheRest();
}

void StudentManagerScript::Update() {
    Input::SetCursorLocked(true);
    if (TakingPortraits) return UpdatePortraitStudio();

    ++Frame;
    if (!std::exchange(FirstUpdate, true)) {
        // The stored outline option, which the quality settings leave to this first frame.
        if (QualityManager) QualityManager->UpdateOutlines();
        AssignTeachers();
    }
    // Frame is already 1 in the first update, and the equality lets this run just once, in the
    // third.
    if (Frame == kFirstPromptFrame) {
        LoveManager->CoupleCheck();
        UpdateStudents();
    }
    UpdateWitnesses();
    if (PinningDown) UpdatePinDown();
}

void StudentManagerScript::SetAtmosphere() {
    // LoveSick forces the atmosphere to 0 on each call. Otherwise it is set to 1 the first time,
    // and the stored value is kept from then on.
    if (GameGlobals::LoveSick || !SchoolGlobals::SchoolAtmosphereSet) {
        SchoolGlobals::SchoolAtmosphereSet = true;
        SchoolGlobals::SchoolAtmosphere = GameGlobals::LoveSick ? 0.0f : 1.0f;
    }
    if (TakingPortraits) return;

    // An atmosphere of 0.8 gives a gloom of 0.2: vignette 1, blur 0.2, fog density 0.02 and a
    // backdrop shaded to 0.8.
    const float gloom = 1 - SchoolGlobals::SchoolAtmosphere;
    for (const auto& greyscale : {SmartphoneSelectiveGreyscale, SelectiveGreyscale}) {
        if (greyscale) greyscale->Desaturation = gloom;
    }
    Camera& camera = *Facet<ZelvireScreen>(Zelvire).MainCamera;
    // Picked by its position among the camera's Vignettes, so adding or removing one ahead of it
    // changes which is altered.
    Vignette& vignette = *camera.GetNode().GetAll<Vignette>().at(kAtmosphereVignette);
    vignette.Intensity = vignette.ChromaticAberration = 5 * gloom;
    vignette.Blur = gloom;

    Environment& environment = Environment::Of(GetScene());
    camera.BackgroundColor = environment.FogColor = kWhite.Shaded(1 - gloom);
    environment.FogDensity = 0.1f * gloom;
}

// One portrait in two frames: the figure dresses in the first and is photographed in the second. It dresses as it
// starts, which is after the first frame's picture, so until then it is kept out of sight at no size, and the last
// sitter stays in front of the camera until she shows.
void StudentManagerScript::UpdatePortraitStudio() {
    const auto capture = [&] { Screen::Capture(fmt::format("/Portraits/Student_{}.png", NPCsSpawned)); };
    if (Frame == 0 && NPCsSpawned >= NPCsTotal) {
        capture();
        GetNode().SetActive(false);
    } else if (Frame++ > 0) {
        if (last_sitter_) last_sitter_->SetActive(false).Destroy();
        if (NewStudent) NewStudent->SetLocalScale(1);
        capture();
        Frame = 0;
    } else {
        // The test above has raised Frame to 1 by now, so the next update photographs this figure.
        last_sitter_ = NewStudent;
        const int id = NPCsSpawned + 1;
        const bool male = Randomize ? Random::Range(0, 2) == 1 : JSON->Students[id].Gender != 0;
        NewStudent = Instantiate(male ? *PortraitKun : *PortraitChan, kZero);
        NewStudent->SetLocalScale(0);
        CosmeticScript& looks = *NewStudent->Get<CosmeticScript>();
        // The figure reads these as it starts, so they must be filled in before then.
        looks.StudentID = id;
        looks.StudentManager = this;
        looks.TakingPortrait = true;
        looks.Randomize = Randomize;
        looks.JSON = JSON;
        // A row without Success leaves the figure inactive, yet its turn counts and a picture is
        // still taken.
        NewStudent->SetActive(Randomize || JSON->Students[id].Success);
        // Raised before the picture is taken, so id 1 is saved as Student_1.png. With Randomize
        // the id stays the same and the sittings go on.
        if (!Randomize) ++NPCsSpawned;
    }
}

}  // namespace zv
