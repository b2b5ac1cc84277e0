#pragma once

namespace zv {

class SchoolDay;
class ZelvireScript;
struct ZelvireFigure;

// The parts of `AddProtagonist`.

/// Her model with everything that she can wear.
void AddZelvireBody(ZelvireScript& zelvire);
/// The bodies, textures and pieces of her hidden looks.
void AddZelvireEggs(ZelvireScript& zelvire, const ZelvireFigure& figure);
/// What her powers wear on her: glowing eyes, blade edges and the gentleman's hat.
void AddZelvirePowerParts(ZelvireScript& zelvire, const ZelvireFigure& figure);
/// The main camera with its effects and shots.
void AddSchoolCamera(SchoolDay& day, ZelvireScript& zelvire);
void AddZelvireHud(SchoolDay& day, ZelvireScript& zelvire);
void AddPromptParent(SchoolDay& day);

}  // namespace zv
