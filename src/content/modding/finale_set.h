#pragma once

namespace zv {

class SchoolDay;

/// What the scripted finale brings out in the school: the sphere template and the three chasers, kept far below the
/// grounds in "Hell", and the hidden jester "Daz-idoz" with its tune.
void AddFinaleSet(SchoolDay& day);

}  // namespace zv
