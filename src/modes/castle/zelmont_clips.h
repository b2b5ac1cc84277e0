#pragma once

// The heroine's clips and layers, which her files and the scene share.

namespace zv::zelmont {

inline constexpr const char* kIdleClip = "f02_zelvaniaIdle_00";
inline constexpr const char* kDramaticIdleClip = "f02_zelvaniaDramaticIdle_00";
inline constexpr const char* kWalkClip = "f02_zelvaniaWalk_00";
inline constexpr const char* kRunClip = "f02_zelvaniaRun_00";
inline constexpr const char* kJumpClip = "f02_zelvaniaJump_00";
inline constexpr const char* kFallClip = "f02_zelvaniaFall_00";
inline constexpr const char* kCrouchClip = "f02_zelvaniaCrouch_00";
inline constexpr const char* kCrouchPoseClip = "f02_zelvaniaCrouchPose_00";
inline constexpr const char* kAttackClip = "f02_zelvaniaAttack_00";
inline constexpr const char* kCrouchAttackClip = "f02_zelvaniaCrouchAttack_00";
inline constexpr const char* kWhipNeutralClip = "f02_zelvaniaWhip_Neutral";
inline constexpr const char* kWhipUpClip = "f02_zelvaniaWhip_Up";
inline constexpr const char* kWhipDownClip = "f02_zelvaniaWhip_Down";
inline constexpr const char* kWhipLeftClip = "f02_zelvaniaWhip_Left";
inline constexpr const char* kWhipRightClip = "f02_zelvaniaWhip_Right";
inline constexpr const char* kDamageClip = "f02_damage_25";
inline constexpr const char* kDeathClip = "f02_zelvaniaDeath_00";
inline constexpr const char* kCutsceneAction1Clip = "f02_zelvaniaCutsceneAction1_00";
inline constexpr const char* kCutsceneAction2Clip = "f02_zelvaniaCutsceneAction2_00";

/// Held poses, which play at speed 0.
inline constexpr const char* kWhipPoses[] = {kWhipNeutralClip, kWhipUpClip, kWhipDownClip, kWhipLeftClip,
                                             kWhipRightClip};

/// The crouched upper body, switched on by its weight while she wields the whip crouching.
inline constexpr int kCrouchPoseLayer = 1;
/// The whip's colliders; they never touch each other or what lies on `kUntouchedLayer`.
inline constexpr int kWhipLayer = 19;
inline constexpr int kUntouchedLayer = 13;

}  // namespace zv::zelmont
