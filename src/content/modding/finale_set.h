#pragma once

namespace zv {

class SchoolDay;

/// The template of the finale's floating spheres, kept far below the grounds in "Hell"; its chasers and the hidden
/// jester are the editor's special figures.
void AddFinaleSet(SchoolDay& day);

}  // namespace zv
