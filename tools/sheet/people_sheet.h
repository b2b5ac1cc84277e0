#pragma once

#include <string>
#include <vector>

namespace zv {

struct PeopleSheetOptions {
    /// Student ids (7, 1-40), zelvire, girls-outfits or boys-outfits.
    std::vector<std::string> Subjects;
    std::string Output = "people.png";
    std::vector<float> Yaws = {20};
    std::string Clip;
    float Time = 0;
    std::vector<std::string> Shown;
    int Columns = 10;
    int Size = 400;
    bool CloseUp = false;
};

/// Draws a sheet of people or outfits, each from the sides asked for.
void DrawPeopleSheet(const PeopleSheetOptions& options);

}  // namespace zv
