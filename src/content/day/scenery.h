#pragma once

namespace zv {

class SchoolDay;

/// What moves in the empty school: blossom, fountains, the bath's steam, and the toilets' lamps.
void AddScenery(SchoolDay& day);

}  // namespace zv
