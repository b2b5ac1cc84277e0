/*
 * Handles the Customize list: it turns input on the selected row into a change of the student's
 * hair, accessory, clothes, colours, stockings or blood. Each step changes the student's own data
 * first, then applies it, and finally calls UpdateLabels so the rows show the new values. Colours
 * change for as long as a direction is held, while the other rows move once a tap.
 */
#include "engine/render/projector.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "modes/pose/pose_mode_script.h"
#include "player/input/input_manager_script.h"
#include "school/looks/cosmetic_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_clothes.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"
#include "school/student/student_wardrobe.h"

namespace zv {
namespace {

// These must match the rows that WriteCustomizeRows fills. Rows 4 to 9 are the six colours, red,
// green and blue for hair and then for eyes, of which only the first and last need names.
enum CustomizeRow { kHairstyle = 1, kAccessory, kClothing, kHairRed, kEyeBlue = 9, kDegree, kStockings, kBlood };
constexpr int kFirstSchoolwear = 1, kLastSchoolwear = 3;

/// The lists that the looks themselves choose from for this figure.
template <class T>
const Array<T>& ListFor(const CosmeticScript& looks, const Array<T>& male, const Array<T>& teacher,
                        const Array<T>& female) {
    // Male is asked first, so a male teacher gets the male list.
    return looks.Male ? male : looks.Teacher ? teacher : female;
}

}  // namespace

void PoseModeScript::Customize() {
    const bool male = Facet<StudentIdentity>(Student).Male;
    if (Selected >= kHairRed && Selected <= kEyeBlue && HeldHorizontal()) {
        // StepColor reads the direction from Value, so it has to be worked out first.
        CalculateValue();
        StepColor(Selected);
    }
    if (const int tap = Tapped()) {
        switch (Selected) {
            case kHairstyle:
                StepHairstyle();
                break;
            case kAccessory:
                StepAccessory();
                break;
            case kClothing:
                // This row and the stockings are dimmed for males, but the cursor can still rest
                // on them, so the tap is refused here.
                if (!male) StepSchoolwear();
                break;
            case kDegree:
                StepDegree();
                break;
            case kStockings:
                if (!male) StepStockings();
                break;
            case kBlood:
                ToggleBlood();
                break;
            default:
                break;
        }
    }
    if (Input::Pressed(Button::B)) {
        Customizing = false;
        ChoosingAction = true;
        Tail();
    }
}

void PoseModeScript::StepHairstyle() {
    CosmeticScript& looks = *Facet<StudentBody>(Student).Cosmetic;
    const int count = ListFor(looks, looks.MaleHair, looks.TeacherHair, looks.FemaleHair).Size();
    // Style 0 is never offered, so a list of one has nothing to step to.
    if (count < 2) return;
    // With 5 styles the range is 1 to 4.
    looks.Hairstyle = WrapCursor(looks.Hairstyle + Tapped(), 1, count - 1);
    looks.Start();
    UpdateLabels();
}

void PoseModeScript::StepAccessory() {
    CosmeticScript& looks = *Facet<StudentBody>(Student).Cosmetic;
    const int count = ListFor(looks, looks.MaleAccessories, looks.TeacherAccessories, looks.FemaleAccessories).Size();
    if (count < 1) return;
    // Unlike hairstyles, entry 0 can be chosen here, so a single entry is enough.
    looks.Accessory = WrapCursor(looks.Accessory + Tapped(), 0, count - 1);
    looks.Start();
    UpdateLabels();
}

void PoseModeScript::StepSchoolwear() {
    // A reference into the student's clothes: ChangeSchoolwear takes no argument, so the new value
    // must be stored before the call.
    SchoolwearType& worn = Facet<StudentClothes>(Student).Schoolwear;
    worn =
        static_cast<SchoolwearType>(WrapCursor(static_cast<int>(worn) + Tapped(), kFirstSchoolwear, kLastSchoolwear));
    Facet<StudentMethods>(Student).ChangeSchoolwear();
    UpdateLabels();
}

void PoseModeScript::StepColor(int row) {
    CosmeticScript& looks = *Facet<StudentBody>(Student).Cosmetic;
    // Rows 4 to 6 are hair, 7 to 9 eyes.
    const bool hair = row < kHairRed + 3;
    Renderer* const renderer = hair ? looks.HairRenderer.Get() : looks.RightEyeRenderer.Get();
    if (!renderer) return;
    Color tint = renderer->GetMaterial().Tint;
    constexpr float Color::*kChannels[] = {&Color::r, &Color::g, &Color::b};
    // Row 8 gives (8 - 4) % 3 = 1, green. At Degree 10, holding left takes 10/255 off in each
    // frame.
    tint.*kChannels[(row - kHairRed) % 3] += static_cast<float>(Degree * Value) / 255;
    renderer->SetTint(tint);
    // The sum may have left 0 to 1. This call brings it back and also copies the right eye's tint
    // to the left, which isn't stepped by itself.
    CapColors();
    UpdateLabels();
}

void PoseModeScript::CapColors() {
    CosmeticScript& looks = *Facet<StudentBody>(Student).Cosmetic;
    const auto cap = [](Renderer& renderer) {
        const Color tint = renderer.GetMaterial().Tint;
        renderer.SetTint(
            {std::clamp(tint.r, 0.0f, 1.0f), std::clamp(tint.g, 0.0f, 1.0f), std::clamp(tint.b, 0.0f, 1.0f), tint.a});
    };
    // Only the hair may be missing; both eye renderers are used untested. Alpha is kept as it was.
    if (looks.HairRenderer) cap(*looks.HairRenderer);
    cap(*looks.RightEyeRenderer);
    looks.LeftEyeRenderer->SetTint(looks.RightEyeRenderer->GetMaterial().Tint);
}

void PoseModeScript::StepStockings() {
    if (StockingNames.Size() == 0) return;
    StockingID = WrapCursor(StockingID + Tapped(), 0, StockingNames.Size() - 1);
    CosmeticScript& looks = *Facet<StudentBody>(Student).Cosmetic;
    // The name is stored first, since PutOnStockings is given none.
    looks.Stockings = StockingNames[StockingID];
    looks.PutOnStockings();
    UpdateLabels();
}

void PoseModeScript::ToggleBlood() {
    Projector& blood = *Facet<StudentBody>(Student).LiquidProjector;
    blood.SetEnabled(!blood.IsEnabled());
    // The projector may last have shown water or gas; this row is about blood.
    if (blood.IsEnabled()) blood.MainTexture = Facet<StudentBody>(Student).Wardrobe->BloodTexture;
    UpdateLabels();
}

}  // namespace zv
