#include "content/crime/account_page.h"

#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "school/time/clock_script.h"

namespace zv {
namespace {

/// Around the paragraph, and room for the badge that overlaps the top edge.
constexpr float kMargin = 70, kBadgeRoom = 60;
constexpr float kShortestCard = 280;
/// Tall enough for the counselor's meter.
constexpr float kLectureCard = 520;
/// Where the evening and then the night begin.
constexpr float kDusk = 16.5f, kNight = 19;

}  // namespace

int AccountPage::SkyAt(float hour) {
    return hour < kDusk ? 0 : hour < kNight ? 1 : 2;
}

void AccountPage::LateUpdate() {
    Sky->Texture = Skies[SkyAt(Clock->HourTime)];

    // The card keeps its middle; the paragraph sits below the badge.
    Vec2& size = Card->Size;
    // The counselor's lecture brings her portrait in place of the badge, and the meter.
    const bool lecture = Lecture && Lecture->IsActiveSelf();
    Badge->SetActive(!lecture);
    size.y = lecture ? kLectureCard : std::max(kShortestCard, Paragraph->Extent().y + 2 * kMargin + kBadgeRoom);
    const float middle = Card->GetNode().LocalPosition().y;
    Paragraph->GetNode().SetLocalY(middle - kBadgeRoom / 2);
    Badge->SetLocalY(middle + size.y / 2);
}

}  // namespace zv
