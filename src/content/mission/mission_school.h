#pragma once

namespace zv {

class SchoolDay;

/// The mission referee with its screens, music, exit and props. It sits in every school day and switches itself off
/// outside mission mode.
void AddMissionMode(SchoolDay& day);

}  // namespace zv
