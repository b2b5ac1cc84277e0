#pragma once

namespace zv {

class BoneSetsScript;
struct StudentFigure;

/// The bones that pose mode offers, by body region.
BoneSetsScript& AddBoneSets(const StudentFigure& figure);

}  // namespace zv
