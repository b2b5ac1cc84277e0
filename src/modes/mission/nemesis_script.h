#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/fwd.h"
#include "engine/render/texture.h"
#include "engine/scene/behaviour.h"
#include "modes/mission/fwd.h"
#include "player/fwd.h"
#include "school/fwd.h"

namespace zv {

class CosmeticScript;

/// The mission's hunter: a girl's body that walks to where she last saw or heard the protagonist, scans where she
/// lost her, and kills her with a knife on catching her in view. At levels 3 and 4 she is disguised as a girl of the
/// school; at levels 1 and 3 she can be killed from behind.
class NemesisScript : public Behaviour {
public:
    static constexpr const char* kWalkAnim = "f02_walk_00";
    static constexpr const char* kIdleAnim = "f02_idle_00";
    static constexpr const char* kScanAnim = "f02_nemesisScan_00";
    static constexpr const char* kEyesAnim = "f02_nemesisEyes_00";
    static constexpr const char* kKillAnim = "f02_knifeLowSanityA_00";
    static constexpr const char* kVictimAnim = "f02_knifeLowSanityB_00";

    WIRED(MissionModeScript, MissionMode);
    WIRED(CosmeticScript, Cosmetic);
    WIRED(StudentScript, Student);
    WIRED(ZelvireScript, Zelvire);
    AudioClip ZelvireDeath;
    TexturePtr NemesisUniform, NemesisFace, NemesisEyes;
    WIRED(Node, BloodEffect);
    WIRED(Node, NemesisHair);
    WIRED(Node, Knife);
    /// Where she stands, for the knife's work.
    WIRED(AudioSource, MyAudio);

    bool PutOnDisguise = false, Attacking = false, InView = false, Dying = false;
    int EffectPhase = 0, Difficulty = 0, ID = 0;
    float OriginalYPosition = 0, ScanTimer = 6;

    void Start() override;
    void Update() override;

    void LookForZelvire();
    /// Sends her towards the last known position.
    void UpdateLKP();
    void HideObjects();
    void SpecialEffect();
    /// The girl whose looks the disguise takes: drawn evenly among the girls at school, students 2 to 32, who
    /// aren't the target; 0 when there is none.
    int ChooseDisguise() const;

private:
    void PutOnLook();
    void Disguise();
    void Hunt();
    void Listen();
    void Chase();
    void BeginKill();
    void OfferStealthKill();
    void Kill();
    void BeKilled();
    Node& LastKnownPosition() const;
    Vec3 HerPosition() const;
};

}  // namespace zv
