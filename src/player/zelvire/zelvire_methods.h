#pragma once

#include "player/zelvire/zelvire_basics.h"

namespace zv {

enum class Key;

/// What others may ask of her, and what she tells them.
class ZelvireMethods {
public:
    /// Her soles, which touch the floor as her body does not, tell her of each pool they come into.
    virtual void StepInto(const Node& pool) = 0;

    virtual float Sanity() const = 0;
    virtual void SetSanity(float sanity) = 0;
    virtual float Bloodiness() const = 0;
    virtual void SetBloodiness(float bloodiness) = 0;
    /// Blood under the art club's paint doesn't show.
    virtual bool IsVisiblyBloody() const = 0;
    virtual zv::SanityType SanityType() const = 0;
    static std::string GetSanityString(zv::SanityType type);
    virtual Ref<WeaponScript> EquippedWeapon() const = 0;
    virtual bool Armed() const = 0;
    virtual Vec3 Position() const = 0;
    /// The point that students look at.
    virtual Vec3 HeadPosition() const = 0;
    /// The pause menu is showing.
    virtual bool IsPaused() const = 0;

    virtual void Crouch() = 0;
    virtual void Uncrouch() = 0;
    virtual void EmptyHands() = 0;
    virtual void StopCarrying() = 0;
    virtual void Unequip() = 0;
    virtual void DropWeapon(int pocket) = 0;
    virtual void StainWeapon() = 0;
    virtual void MoveTowardsTarget(const Vec3& target) = 0;
    /// Moves and turns her into an action's spot, a little in each frame.
    virtual void SettleAt(const Node& spot) = 0;
    /// Ends the action that `flag` stands for, and gives control back.
    virtual void EndAction(bool& flag) = 0;
    virtual void DumpRagdoll(RagdollDumpType type) = 0;
    virtual void EndVision() = 0;
    virtual void StopLaughing() = 0;
    virtual void StopAiming() = 0;
    virtual void FixCamera() = 0;
    virtual void StopArmedAnim() = 0;
    virtual void UpdateNumbness() = 0;
    virtual void SetAnimationLayers() = 0;
    virtual void ResetZelvireEffects() = 0;
    virtual void ResetRavozaEffects() = 0;

    virtual void UpdateAccessory() = 0;
    virtual void UpdateHair() = 0;
    virtual void DisableHairAndAccessories() = 0;
    virtual void ClubAccessory() = 0;
    virtual void SetUniform() = 0;
    virtual void WearGloves() = 0;
    virtual void ChangeSchoolwear() = 0;
    virtual void ChangeClubwear() = 0;
    virtual void Robe() = 0;
    /// The summoning of her fighter.
    virtual void Jojo() = 0;
    /// Whether the scene has dressed the look that this key of the menu picks.
    virtual bool EggLookReady(Key key) const = 0;

    /// These two run in each frame of `Poisoning` and of `Attacking`.
    virtual void UpdatePoisoning() = 0;
    virtual void UpdateAttacking() = 0;

protected:
    ~ZelvireMethods() = default;
};

}  // namespace zv
