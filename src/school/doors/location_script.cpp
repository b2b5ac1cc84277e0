/*
 * Drives the location captions: two cards fade or slide by their Show flags, and the panel
 * rebuilds its building and floor text each frame from the player's position.
 */
#include "school/doors/location_script.h"

#include "engine/scripting.h"
#include "engine/ui/widgets.h"

namespace zv {
namespace {

constexpr float kFadeSpeed = 10;
constexpr float kBoxShownY = -530, kBoxHiddenY = -630;

}  // namespace

void LocationScript::Start() {
    Label->SetAlpha(0);
    BG->SetAlpha(0);
}

void LocationScript::Update() {
    BG->FadeTo(Show ? 1 : 0, kFadeSpeed);
    Label->SetAlpha(BG->Alpha());
}

void DoorBoxScript::Update() {
    GetNode().EaseLocalY(Show ? kBoxShownY : kBoxHiddenY);
}

void PanelScript::Update() {
    const Vec3 position = Player->Position();
    Floor = FloorAt(position);
    BuildingLabel->Text = position.z < PracticeBuildingZ ? "Practice Building, " : "Classroom Building, ";
    BuildingLabel->Text += Floor;
    // Cleared each frame, so whoever wants the card must keep setting it.
    DoorBox->Show = false;
}

std::string_view PanelScript::FloorAt(const Vec3& position) const {
    // Stairs are tested first, at any height; a y equal to a floor's limit counts as the floor
    // above.
    if (std::abs(position.z) > StairsZ) return "Stairs";
    if (position.y < Floor1Height) return "First Floor";
    if (position.y < Floor2Height) return "Second Floor";
    return position.y < Floor3Height ? "Third Floor" : "Rooftop";
}

}  // namespace zv
