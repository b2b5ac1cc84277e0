/*
 * Registers the script words that set, test and print the school's state: the clock, the time
 * scale and the students. Each reader takes its words while the script is being read and returns a
 * closure holding the parsed values, so a bad time is reported before any command runs. The
 * closures that need an object look it up in the current scene when they run, since an earlier
 * command may have loaded another scene.
 */
#include "driver/registry.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_day.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"
#include "school/student/student_senses.h"
#include "school/time/clock_script.h"

namespace zv {
namespace {

// Indexed by the integer value of a student's current action, so the order matters: 0 prints
// AtLocker and 21 prints Clean.
constexpr const char* kActionNames[] = {
    "AtLocker", "Socializing", "Gaming",          "Shamed",         "Slave",       "Relax",        "SitAndTakeNotes",
    "Stalk",    "ClubAction",  "SitAndSocialize", "SitAndEatBento", "ChangeShoes", "GradePapers",  "Patrol",
    "Read",     "Texting",     "Mourn",           "Cuddle",         "Teaching",    "SearchPatrol", "Wait",
    "Clean"};

// Minutes since midnight: "7:05" gives 7 * 60 + 5 = 425.
float ReadMinutes(Words& words) {
    const std::string& text = words.Text();
    const std::vector<std::string> parts = Split(text, ':');
    const int hour = ParseInt(parts.front()).value_or(-1);
    const int minute = ParseInt(parts.back()).value_or(-1);
    // A part that is no number became -1 and fails the range tests. The count is tested too,
    // because in a lone "7" the first part is also the last.
    if (parts.size() != 2 || hour < 0 || hour > 23 || minute < 0 || minute > 59)
        throw ScriptError("\"{}\" is not a time of day", text);
    return static_cast<float>(hour * 60 + minute);
}

const Keyword<Action> kSetClock("clock", [](Words& words) -> Action {
    return [minutes = ReadMinutes(words)](Driver& driver) {
        driver.GetScene().FindFirst<ClockScript>()->SetTime(minutes);
    };
});

// Shares its word with the action above without a clash, since each meaning has its own keyword
// table.
const Keyword<Condition> kClockReached("clock", [](Words& words) -> Condition {
    return [minutes = ReadMinutes(words)](Driver& driver) {
        const Ref<ClockScript> clock = driver.GetScene().FindFirst<ClockScript>();
        // True from that minute on, so a clock that jumps past the time still counts. A scene
        // without a clock gives false, not an error.
        return clock && clock->PresentTime >= minutes;
    };
});

const Keyword<Action> kTimeScale("timescale", [](Words& words) -> Action {
    return [scale = words.Number()](Driver&) { Time::SetScale(scale); };
});

const Keyword<Condition> kAlive("alive", [](Words& words) -> Condition {
    return [name = words.Text()](Driver& driver) {
        const Ref<StudentScript> student = driver.FindObject(name).Get<StudentScript>();
        if (!student) throw ScriptError("\"{}\" is not a student", name);
        return Facet<StudentMethods>(student).Alive();
    };
});

const Keyword<Printout> kStudents("students", [](Words&) -> Printout {
    return [](Driver& driver) {
        auto students = nlohmann::ordered_json::array();
        driver.GetScene().FindFirst<StudentManagerScript>()->ForEachStudent(1, [&](const StudentScript& student) {
            // A student that has not started is listed with action 0, and its current action is
            // not asked for.
            students.push_back({
                {"id", Facet<StudentIdentity>(student).StudentID},
                {"name", Facet<StudentIdentity>(student).Name},
                {"staff", Facet<StudentIdentity>(student).Teacher},
                {"alive", Facet<StudentMethods>(student).Alive()},
                {"position", ToJson(Facet<StudentMethods>(student).Position())},
                {"block", Facet<StudentDay>(student).Phase},
                {"action", kActionNames[Facet<StudentIdentity>(student).Started
                                            ? static_cast<int>(Facet<StudentMethods>(student).CurrentAction())
                                            : 0]},
                {"distance", ToJson(Facet<StudentDay>(student).DistanceToDestination)},
                {"alarm", ToJson(Facet<StudentSenses>(student).Alarm)},
            });
        });
        return students;
    };
});

}  // namespace
}  // namespace zv
