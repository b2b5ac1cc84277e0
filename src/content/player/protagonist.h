#pragma once

namespace zv {

class SchoolDay;
class ZelvireScript;

// The parts of `AddProtagonist`.

/// Her model with everything that she can wear.
void AddZelvireBody(ZelvireScript& zelvire);
/// The main camera with its effects and shots.
void AddSchoolCamera(SchoolDay& day, ZelvireScript& zelvire);
void AddZelvireHud(SchoolDay& day, ZelvireScript& zelvire);
void AddPromptParent(SchoolDay& day);

}  // namespace zv
