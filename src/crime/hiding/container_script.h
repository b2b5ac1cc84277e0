#pragma once

#include <string>

#include "crime/bodies/body_part_script.h"
#include "engine/core/array.h"
#include "engine/physics/fwd.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

/// A cello case that holds one large weapon and one body part of each kind, and that she can wear.
class ContainerScript : public Behaviour {
public:
    WIRED(ZelvireScript, Zelvire);
    /// A opens and closes, B inserts, Y removes or puts it on.
    WIRED(PromptScript, Prompt);
    WIRED(Collider, MyCollider);
    WIRED(Rigidbody, MyRigidbody);
    WIRED(Node, WeaponSpot);
    WIRED(Node, Lid);
    /// Both by `BodyPartType`.
    Array<Ref<Node>> BodyPartPositions;
    Array<Ref<PickUpScript>> BodyParts = Array<Ref<PickUpScript>>(kBodyPartCount);
    Ref<WeaponScript> Weapon;
    /// Its icon in the weapon menu.
    std::string SpriteName;
    bool Open = false;
    int Contents = 0;

    void Start() override { UpdatePrompts(); }
    void Update() override;
    void UpdatePrompts();
    /// Takes it off her back and stands it before her.
    void Drop();

private:
    bool HasRoomForWeapon() const;
    bool HasRoomForPart() const;
    void Insert();
    void Remove();
    void Wear();

    float angle_ = 0;
};

}  // namespace zv
