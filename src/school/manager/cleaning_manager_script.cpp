/*
 * Answers which duty a student has by looking its id up in a table of crews of six consecutive
 * ids, and leaves the result in `Role` and `Spot` for the caller to read before the next call
 * replaces it.
 */
#include "school/manager/cleaning_manager_script.h"

#include <array>

#include "school/student/student_ids.h"

namespace zv {
namespace {

constexpr int kCrewSize = 6;

/// Six students in a row, and the route of each.
struct Crew {
    int FirstID;
    int Role;
    Array<Ref<Node>> CleaningManagerScript::*Routes;
    std::array<int, kCrewSize> Route;
};

constexpr Crew kCrews[] = {
    {2, kWindowRole, &CleaningManagerScript::Windows, {1, 2, 3, 4, 5, 6}},
    {8, kDeskRole, &CleaningManagerScript::Desks, {1, 2, 3, 4, 5, 6}},
    {14, kRooftopRole, &CleaningManagerScript::Rooftops, {1, 2, 5, 3, 4, 6}},
    {20, kFloorRole, &CleaningManagerScript::Floors, {5, 6, 4, 2, 3, 1}},
    {26, kToiletRole, &CleaningManagerScript::Toilets, {6, 5, 4, 3, 2, 1}},
};

}  // namespace

void CleaningManagerScript::GetRole(int student_id) {
    if (student_id == kRavozaID || student_id == kRinakaID) {
        Role = kToiletRole;
        Spot = Toilets[0];
    }
    // The id ranges do not overlap, so one crew at most matches, and a match replaces the toilet
    // duty set above. Student 16 has place 2 in the crew that starts at 14, so it gets
    // `Rooftops[5]`.
    for (const Crew& crew : kCrews) {
        const int place = student_id - crew.FirstID;
        if (place < 0 || place >= kCrewSize) continue;
        Role = crew.Role;
        Spot = (this->*crew.Routes)[crew.Route[place]];
    }
}

}  // namespace zv
