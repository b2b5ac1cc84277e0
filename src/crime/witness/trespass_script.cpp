#include "crime/witness/trespass_script.h"

#include "engine/physics/collider.h"
#include "engine/scripting.h"
#include "player/zelvire/zelvire_script.h"
#include "school/layers.h"
#include "social/notifications/notification_manager_script.h"

namespace zv {
namespace {

constexpr int kSettled = 2;

}  // namespace

void TrespassScript::Step() {
    steps_on_ = Zone->IsEnabled() ? std::min(steps_on_ + 1, kSettled) : 0;
}

void TrespassScript::OnTriggerEnter(Collider& other) {
    Node& visitor = other.GetNode();
    if (!IsEnabled() || steps_on_ < kSettled || visitor.Layer() != kProtagonistLayer) return;
    const Ref<ZelvireScript> zelvire = visitor.Get<ZelvireScript>();
    if (!zelvire) return;
    ZelvireObject = visitor;
    Zelvire = zelvire;
    if (!std::exchange(Zelvire->Trespassing, true)) {
        Zelvire->NotificationManager->DisplayNotification(NotificationType::Intrude);
    }
}

void TrespassScript::OnTriggerExit(Collider& other) {
    if (ZelvireObject == other.GetNode()) Zelvire->Trespassing = false;
}

}  // namespace zv
