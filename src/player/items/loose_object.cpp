/*
 * Shared helpers for loose things that she picks up, wears or drops. They keep no state of their
 * own: the caller passes the body, node or timer and stays its owner. LetFall is the common way
 * out of her hands, and SettleInTime later stops the body that it released.
 */
#include "player/items/loose_object.h"

#include "crime/bodies/ragdoll_script.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scripting.h"
#include "player/camera/outline_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_state.h"

namespace zv {
namespace {

constexpr float kSettleSeconds = 5;
constexpr float kSkyHeight = 1000;
const Vec3 kLostAndFound{12, 0, 28};
constexpr float kWallClearance = 0.2f;

}  // namespace

Ref<ZelvireScript> FindZelvire(const Scene& scene) {
    return scene.Find("ZelvireChan")->Get<ZelvireScript>();
}

void PaintOutlines(const Array<Ref<OutlineScript>>& outlines, const Color& color) {
    for (const Ref<OutlineScript>& outline : outlines) outline->color = color;
}

// A body that is already kinematic leaves the timer alone, so the caller zeroes it when the thing
// is released again.
void SettleInTime(Rigidbody& body, float& timer) {
    if (body.IsKinematic() || !Approach(timer, kSettleSeconds)) return;
    body.SetKinematic(true);
    timer = 0;
}

void LetFall(Rigidbody& body, const ZelvireScript& zelvire) {
    Node& thing = body.GetNode();
    thing.SetParent(nullptr);
    const Vec3 her = WithY(Facet<ZelvireMethods>(zelvire).Position(), thing.Position().y);
    // The probe ends 0.2 past the thing. With her at x = 0 and the thing at 0.6 it reaches 0.8, so
    // a wall at 0.7 sends the thing back to x = 0, at its own height.
    const Vec3 beyond = thing.Position() + Normalized(thing.Position() - her) * kWallClearance;
    if (Physics::Of(body).LinecastStructure(her, beyond)) thing.SetPosition(her);
    body.Release();
}

void ReturnFromTheSky(Node& thing) {
    if (thing.Position().y > kSkyHeight) thing.SetPosition(kLostAndFound);
}

void LetGoOfBody(ZelvireScript& zelvire) {
    if (Facet<ZelvireState>(zelvire).Dragging)
        Facet<ZelvireHands>(zelvire).Ragdoll->Get<RagdollScript>()->StopDragging();
    if (Facet<ZelvireState>(zelvire).Carrying) Facet<ZelvireMethods>(zelvire).StopCarrying();
}

}  // namespace zv
