#pragma once

#include "state/globals/stored.h"

namespace zv {

#define ZV_CLASS_KEYS(VALUE, EACH) \
    VALUE(int, Biology)            \
    VALUE(int, BiologyBonus)       \
    VALUE(int, BiologyGrade)       \
    VALUE(int, Chemistry)          \
    VALUE(int, ChemistryBonus)     \
    VALUE(int, ChemistryGrade)     \
    VALUE(int, Language)           \
    VALUE(int, LanguageBonus)      \
    VALUE(int, LanguageGrade)      \
    VALUE(int, Physical)           \
    VALUE(int, PhysicalBonus)      \
    VALUE(int, PhysicalGrade)      \
    VALUE(int, Psychology)         \
    VALUE(int, PsychologyBonus)    \
    VALUE(int, PsychologyGrade)

/// For each subject: study points, the bonus from the gaming club (0 or 1), and the grade reached.
struct ClassGlobals {
    ZV_GLOBALS(ZV_CLASS_KEYS)
};

}  // namespace zv
