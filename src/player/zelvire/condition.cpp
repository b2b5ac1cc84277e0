// Her sanity and the blood on her.

#include "crime/police/police_script.h"
#include "engine/render/projector.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "engine/ui/heart_rate_monitor.h"
#include "player/zelvire/zelvire_script.h"
#include "school/lockers/tall_locker_script.h"
#include "school/manager/student_manager_script.h"
#include "social/notifications/notification_manager_script.h"

namespace zv {
namespace {

constexpr int kFaceSlot = 2;
/// The hairstyle whose first blend shape follows her sanity.
constexpr int kSanityHairstyle = 2;
constexpr float kBloodPerStain = 20;

}  // namespace

void ZelvireScript::SetSanity(float sanity) {
    sanity_ = Clamp(sanity, 0, 100);
    const bool high = sanity_ > kHighSanity, low = sanity_ <= kLowSanity;
    // SanityWarning holds this to one notice for each fall into the low range, and is cleared once
    // she rises out of it.
    if (low && !SanityWarning) NotificationManager->DisplayNotification(NotificationType::Insane);
    SanityWarning = low;
    // Catches the climb from low into the middle range. It compares with the value of the last
    // call, so PreviousSanity may be overwritten only after this test.
    if (!high && !low && PreviousSanity < kLowSanity) StudentManager->UpdateStudents();

    // Runs from 60 at full sanity to 240 at none; a sanity of 50 gives 240 - 90 = 150.
    HeartRate->BeatsPerMinute = static_cast<int>(240 - 1.8f * sanity_);
    HeartRate->SetTraceColor(high ? HeartRate->NormalColor : low ? HeartRate->BadColor : HeartRate->MediumColor);
    ShowMadness();
    PreviousSanity = sanity_;
    if (Hairstyles.Size() > kSanityHairstyle && Hairstyles[kSanityHairstyle])
        Hairstyles[kSanityHairstyle]->Get<Renderer>()->SetBlendShapeWeight(0, sanity_);
}

void ZelvireScript::ShowMadness() {
    // Asks for the mesh and not for Schoolwear, because Robe sets Schoolwear only after Wear has
    // called this. Otherwise the blend grows as sanity falls: 25 gives 0.75.
    MyRenderer->GetMaterial(kFaceSlot).BlendAmount =
        MyRenderer->GetMesh() == RobeMesh || Slender ? 0 : 1 - sanity_ / 100;
}

SanityType ZelvireScript::SanityType() const {
    const float share = sanity_ / 100;
    // Both limits are strict: 67 is high, 66 is medium and 33 is already low.
    return share > 0.6666667f ? SanityType::High : share > 0.33333334f ? SanityType::Medium : SanityType::Low;
}

std::string ZelvireMethods::GetSanityString(zv::SanityType type) {
    return type == SanityType::High ? "High" : type == SanityType::Medium ? "Med" : "Low";
}

void ZelvireScript::SetBloodiness(float bloodiness) {
    bloodiness_ = Clamp(bloodiness, 0, 100);
    if (bloodiness_ > 0 && !BloodyWarning) {
        NotificationManager->DisplayNotification(NotificationType::Bloody);
        if (Schoolwear != SchoolwearType::Robe) ++Police->BloodyClothing;
    }
    // Whole steps of 20: a bloodiness of 50 gives 2 and 100 gives 5, so BloodTextures needs
    // entries up to 5. Below 20 the step is 0 and the projector stays off.
    const int stain = static_cast<int>(bloodiness_ / kBloodPerStain);
    BloodyWarning = stain > 0;
    MyProjector->SetEnabled(stain > 0);
    if (stain > 0) MyProjector->MainTexture = BloodTextures[stain];

    StudentManager->UpdateBooths();
    MyLocker->UpdateButtons();
}

}  // namespace zv
