/*
 * Loads the tables that the current scene needs, then fits the staff rows to the replacements
 * recorded in StudentGlobals. Start loads first and calls ReplaceDeadTeachers only at school,
 * because that step overwrites rows that must already exist.
 */
#include "state/tables/json_script.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "state/globals/student_globals.h"

namespace zv {
namespace {

// These two ids are also the ends of the range that ReplaceDeadTeachers walks, both included.
constexpr int kNurse = 93;
constexpr int kGymTeacher = 100;

Color RandomColor() {
    return Color{Random::Range(0.0f, 1.0f), Random::Range(0.0f, 1.0f), Random::Range(0.0f, 1.0f), 1};
}

void HireReplacement(int id, const Array<std::string>& first_names, const Array<std::string>& last_names) {
    StudentGlobals::SetStudentReplaced(id, true);
    // Clearing the mark keeps the next load from hiring again. The replaced mark stays, so the
    // same person is restored from the globals.
    StudentGlobals::SetStudentDead(id, false);
    const std::string& first_name = Random::Pick(first_names);
    StudentGlobals::SetStudentName(id, first_name + " " + Random::Pick(last_names));
    StudentGlobals::SetStudentHairVolume(id, Random::Range(1.0f, 1.5f));
    StudentGlobals::SetStudentHairstyle(id, std::to_string(Random::Range(1, 8)));
    StudentGlobals::SetStudentColor(id, RandomColor());
    StudentGlobals::SetStudentEyeColor(id, RandomColor());
    StudentGlobals::SetStudentAccessory(id, std::to_string(Random::Range(1, 7)));
}

}  // namespace

void JsonScript::Start() {
    const bool at_school = GetScene().Name() == "SchoolScene";
    try {
        Students = StudentJson::LoadFromJson();
        // The phone shows interests at home too.
        if (at_school || GetScene().Name() == "HomeScene") Topics = TopicJson::LoadFromJson();
        if (GetScene().Name() == "CreditsScene") Credits = CreditJson::LoadFromJson();
    } catch (const Error& error) {
        // A slip in a file that players edit is no fault of the game.
        LogError("{}", error.what());
        // Leaves before the replacement step, which would index a student table that may be empty.
        return;
    }
    if (at_school) ReplaceDeadTeachers(FirstNames, LastNames);
}

void JsonScript::ReplaceDeadTeachers(const Array<std::string>& first_names, const Array<std::string>& last_names) {
    for (int id = kNurse; id <= kGymTeacher; ++id) {
        // Hiring sets the replaced mark, so a new hire passes the next test and reaches the table
        // in the same pass.
        if (StudentGlobals::GetStudentDead(id)) HireReplacement(id, first_names, last_names);
        if (!StudentGlobals::GetStudentReplaced(id)) continue;

        // A reference, so the assignments change the loaded table itself.
        StudentJson& row = Students[id];
        row.Name = StudentGlobals::GetStudentName(id);
        row.HairVolume = StudentGlobals::GetStudentHairVolume(id);
        row.Hairstyle = StudentGlobals::GetStudentHairstyle(id);
        row.Accessory = StudentGlobals::GetStudentAccessory(id);
        // These two come with the job.
        if (id == kNurse) row.Accessory = "8";
        // Like the line above, this must follow the copy from the globals, which would otherwise
        // put back the random accessory.
        if (id == kGymTeacher) row.Accessory = "7";
    }
}

}  // namespace zv
