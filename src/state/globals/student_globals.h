/*
 * Declares the keys for students, the suitor and the uniforms as one table, which ZV_GLOBALS turns
 * into stored members and save_data.h into the fields of StudentSaveData. Each EACH line also
 * yields a getter, a setter and a KeysOf function, such as GetStudentDead, SetStudentDead and
 * KeysOfStudentDead.
 */
#pragma once

#include "engine/core/color.h"
#include "state/globals/stored.h"

namespace zv {

// The type on a line decides its form in the store: StudentColor for id 7 is four floats from
// "StudentColor_7_R" to "StudentColor_7_A", while StudentDead is one number. Changing a type
// therefore changes how values already stored are read.
#define ZV_STUDENT_KEYS(VALUE, EACH)         \
    VALUE(bool, CustomSuitor)                \
    VALUE(int, CustomSuitorAccessory)        \
    VALUE(int, CustomSuitorBlonde)           \
    VALUE(int, CustomSuitorEyewear)          \
    VALUE(int, CustomSuitorHair)             \
    VALUE(int, CustomSuitorJewelry)          \
    VALUE(bool, CustomSuitorTan)             \
    VALUE(int, ExpelProgress)                \
    VALUE(int, FemaleUniform)                \
    VALUE(int, MaleUniform)                  \
    EACH(int, std::string, StudentAccessory) \
    EACH(int, bool, StudentArrested)         \
    EACH(int, bool, StudentBroken)           \
    EACH(int, float, StudentHairVolume)      \
    EACH(int, Color, StudentColor)           \
    EACH(int, bool, StudentDead)             \
    EACH(int, bool, StudentDying)            \
    EACH(int, bool, StudentExpelled)         \
    EACH(int, bool, StudentExposed)          \
    EACH(int, Color, StudentEyeColor)        \
    EACH(int, bool, StudentGrudge)           \
    EACH(int, std::string, StudentHairstyle) \
    EACH(int, bool, StudentKidnapped)        \
    EACH(int, bool, StudentMissing)          \
    EACH(int, std::string, StudentName)      \
    EACH(int, bool, StudentPhotographed)     \
    EACH(int, bool, StudentReplaced)         \
    EACH(int, int, StudentReputation)        \
    EACH(int, float, StudentSanity)          \
    EACH(int, bool, StudentSlave)

/// What is remembered of each student by id, the looks of the suitor and of replacement staff, and the uniforms.
struct StudentGlobals {
    ZV_GLOBALS(ZV_STUDENT_KEYS)
};

}  // namespace zv
