#pragma once

namespace zv {

class SchoolDay;

/// The figures that the players' editor can bring out and pose, waiting backstage under the school.
void AddSpecialFigures(SchoolDay& day);

}  // namespace zv
