/*
 * Fixed lists of names for the editor's bones, accessories and special figures. Position matters
 * as well as spelling: animation files store bones by place in the list, so inserting or moving a
 * bone changes what existing files mean. The eyes stand last, so that the first 27 bones leave
 * them out.
 */
#pragma once

#include <array>
#include <string_view>

namespace zv::editor {

/// The edited bones, in the line order of pose files.
inline constexpr std::array<std::string_view, 29> kBones = {
    "Hips",          "LeftUpLeg",   "LeftLeg",      "LeftFoot",        "LeftToes",         "RightUpLeg", "RightLeg",
    "RightFoot",     "RightToes",   "Spine",        "Spine1",          "Spine2",           "Spine3",     "LeftShoulder",
    "LeftArm",       "LeftArmRoll", "LeftForeArm",  "LeftForeArmRoll", "LeftHand",         "Neck",       "Head",
    "RightShoulder", "RightArm",    "RightArmRoll", "RightForeArm",    "RightForeArmRoll", "RightHand",  "eye_Left",
    "eye_Right"};
/// The bones that a saved pose holds: all but the eyes.
inline constexpr int kPoseBones = 27;

// Change the size along with the list: too many names don't compile, too few leave empty ones at
// the end.
inline constexpr std::array<std::string_view, 8> kAccessories = {"Book",  "ArmBand",     "Lunch box", "Chopsticks",
                                                                 "Phone", "Green Phone", "Pen",       "Leg warmers"};

inline constexpr std::array<std::string_view, 17> kSpecials = {
    "Rinaka Tokaze", "RivalChan",    "Ghost-chan",   "Kitten",   "NurseChan",    "GardeningClubLeader",
    "ArmDemon",      "Enchantress",  "FlameDemon",   "Daz-idoz", "Delinquent 1", "Delinquent 2",
    "Delinquent 3",  "Delinquent 4", "Delinquent 5", "Nemesis",  "Rudeze"};

}  // namespace zv::editor
