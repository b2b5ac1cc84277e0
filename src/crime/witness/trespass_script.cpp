/*
 * Marks her as trespassing from the moment she enters the zone until she leaves it. `Step` counts
 * how long the zone has been on, and `OnTriggerEnter` ignores entries before that count is full.
 */
#include "crime/witness/trespass_script.h"

#include "engine/physics/collider.h"
#include "engine/scripting.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_state.h"
#include "school/layers.h"
#include "social/notifications/notification_manager_script.h"

namespace zv {
namespace {

constexpr int kSettled = 2;

}  // namespace

void TrespassScript::Step() {
    // Goes 0, 1, 2 and stays at 2; a single step with the zone off starts it over.
    steps_on_ = Zone->IsEnabled() ? std::min(steps_on_ + 1, kSettled) : 0;
}

void TrespassScript::OnTriggerEnter(Collider& other) {
    Node& visitor = other.GetNode();
    if (!IsEnabled() || steps_on_ < kSettled || visitor.Layer() != kProtagonistLayer) return;
    const Ref<ZelvireScript> zelvire = visitor.Get<ZelvireScript>();
    if (!zelvire) return;
    ZelvireObject = visitor;
    Zelvire = zelvire;
    // The notification shows only when the flag goes from false to true.
    if (!std::exchange(Facet<ZelvireState>(Zelvire).Trespassing, true)) {
        Facet<ZelvireSchool>(Zelvire).NotificationManager->DisplayNotification(NotificationType::Intrude);
    }
}

void TrespassScript::OnTriggerExit(Collider& other) {
    // Only the visitor recorded on entry can clear the flag.
    if (ZelvireObject == other.GetNode()) Facet<ZelvireState>(Zelvire).Trespassing = false;
}

}  // namespace zv
