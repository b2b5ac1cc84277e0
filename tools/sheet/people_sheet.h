#pragma once

namespace zv {

/// Draws the sheet of people or outfits that the command line asks for, and gives the exit status.
int RunPeopleSheet(int argc, char** argv);

}  // namespace zv
