/*
 * Joins the facets into one class, so that her fields are a single shared state although each
 * group has its own header. Others reach them through Facet, or call her through the virtual
 * methods of ZelvireMethods, without including this file. The engine calls Start and then Update,
 * which hands each frame to the private Update methods according to CanMove and the action flags.
 * An action runs until its flag is cleared and control is given back, which EndAction does in one
 * step.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/input/key.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_anims.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_egg_looks.h"
#include "player/zelvire/zelvire_eggs.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_handset.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_screen.h"
#include "player/zelvire/zelvire_state.h"
#include "player/zelvire/zelvire_wardrobe.h"

namespace zv {

/// The protagonist. Whoever starts one of her actions sets its flag and clears `CanMove`; she plays it out and ends it.
class ZelvireScript : public Behaviour,
                      public ZelvireWardrobe,
                      public ZelvireSchool,
                      public ZelvireScreen,
                      public ZelvireHandset,
                      public ZelvireRig,
                      public ZelvireHands,
                      public ZelvireMotion,
                      public ZelvireActions,
                      public ZelvireState,
                      public ZelvireEggs,
                      public ZelvireEggLooks,
                      public ZelvireAnims,
                      public ZelvireMethods {
public:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void StepInto(const Node& pool) override;

    float Sanity() const override { return sanity_; }
    void SetSanity(float sanity) override;
    float Bloodiness() const override { return bloodiness_; }
    void SetBloodiness(float bloodiness) override;
    // Paint hides blood without removing it: with bloodiness 50 and Paint set this is false, while
    // Bloodiness still returns 50.
    bool IsVisiblyBloody() const override { return bloodiness_ > 0 && !Paint; }
    // The return type needs its zv:: because inside the class the plain name means this method.
    zv::SanityType SanityType() const override;
    // Equipped must stay within 0 to 3. At 0 it picks the slot that is kept empty, so the result
    // is an empty reference and Armed is false.
    Ref<WeaponScript> EquippedWeapon() const override { return Weapon[Equipped]; }
    bool Armed() const override { return static_cast<bool>(Weapon[Equipped]); }
    Vec3 Position() const override;
    Vec3 HeadPosition() const override;
    bool IsPaused() const override;

    // Changes the collision capsule alone; the stance is a separate field that this doesn't touch.
    void Crouch() override;
    void Uncrouch() override;
    void EmptyHands() override;
    void StopCarrying() override;
    void Unequip() override;
    void DropWeapon(int pocket) override;
    void StainWeapon() override;
    // Goes part of the way per call, through the controller, so it has to be repeated until she is
    // close enough.
    void MoveTowardsTarget(const Vec3& target) override;
    void SettleAt(const Node& spot) override;
    // Pass the action's own member, as in EndAction(Poisoning), since it is cleared by reference.
    // Other flags are left as they are, so if a second action is still set, she gets control back
    // while it runs.
    void EndAction(bool& flag) override {
        flag = false;
        CanMove = true;
    }
    void DumpRagdoll(RagdollDumpType type) override;
    void EndVision() override;
    void StopLaughing() override;
    void StopAiming() override;
    void FixCamera() override;
    void StopArmedAnim() override;
    // Recomputes the stored factor from the player's globals; changing those alone has no effect
    // on Numbness.
    void UpdateNumbness() override;
    // Gives each overlay clip its layer and sets the special playback speeds; Start runs it first
    // among her methods.
    void SetAnimationLayers() override;
    void ResetZelvireEffects() override;
    void ResetRavozaEffects() override;

    void UpdateAccessory() override;
    void UpdateHair() override;
    void DisableHairAndAccessories() override;
    void ClubAccessory() override;
    // Start calls this before it saves the original clip names, and before the hair and club
    // accessory.
    void SetUniform() override;
    void WearGloves() override;
    void ChangeSchoolwear() override;
    void ChangeClubwear() override;
    void Robe() override;

    // Update calls this right after the control step, ahead of the caught pose and the effects.
    void UpdatePoisoning() override;
    // Runs after UpdateEffects and before UpdatePosture, and holds off the caught pose for as long
    // as Attacking is set.
    void UpdateAttacking() override;

    // The hidden looks. Most set `Egg`, which keeps the menu shut for the rest of the day.
    void Punish();
    // These looks are not part of ZelvireMethods, so a caller needs this header and the whole
    // class.
    void Slend();
    void Sukeban();
    void Cirno();
    void Hate();
    void AttackOnTitan();
    void GaloSengen();
    void Agent();
    void Falcon();
    void X();
    void Punch();
    void BadTime();
    void CyborgNinja();
    void Ebola();
    void Samus();
    void Pose();
    void Long();
    void HairBlades();
    void Tornado();
    void GenderSwap();
    void SwapMesh();
    void KON();
    // Unlike its neighbours this one is virtual in ZelvireMethods, so it can be called through
    // that facet.
    void Jojo() override;
    void Witch();
    void MareviAI();
    bool EggLookReady(Key key) const override;

private:
    // Called near the end of each unpaused frame, after the posture and the warnings.
    void UpdateDebugFunctionality();
    void CycleEyewear();
    void ScaleHairLocks(float change);
    void PickEggLook();
    void HateEmptyHanded();
    void TitanAttack();
    void Kong();
    void Spook();
    void OccultLeader();
    void Weightless();
    void CloseEggMenu();
    /// After the pose: the tall look's long limbs and the big heads.
    void ScaleForLooks();
    void SetHair(int hairstyle);
    void SetMoves(std::string_view idle, std::string_view walk, std::string_view run);
    void Credit(std::string_view title);
    /// Puts the mesh and the three slots' textures on her; an empty one changes nothing.
    void Dress(const MeshPtr& mesh, const TexturePtr& slot0, const TexturePtr& slot1, const TexturePtr& slot2);

    // The branch of Update for frames that begin with CanMove set.
    void UpdateFreeControl();
    void UpdateMovement();
    void UpdatePhoneButton();
    void UpdateAiming();
    // The other branch, for frames in which an action holds control.
    void UpdateBusyActions();
    void StartLaughing();
    void UpdateLaugh();
    // Runs in every unpaused frame, whether or not she has control.
    void UpdateEffects();
    // Called just while Talking is set, after the effects.
    void UpdateTalking();
    // Follows the talking and attacking steps, so it sees what they changed in this frame.
    void UpdatePosture();
    void ShowMadness();
    void Wear(const MeshPtr& mesh, const TexturePtr& texture);
    void StainGloves();
    /// Lays the player's own pictures from the asset folder over her uniform, face, hair and other clothes.
    Routine ApplyCustomCostume();

    // Start passes these same values, 100 and 0, to the setters; until then the getters already
    // answer with them.
    float sanity_ = 100;
    float bloodiness_ = 0;
};

}  // namespace zv
