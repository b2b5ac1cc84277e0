#pragma once

#include <string>
#include <string_view>

#include "engine/core/array.h"
#include "state/enums.h"

namespace zv {

/// Arrays by student id have this many slots. Ids run from 1, and slot 0 is nobody.
inline constexpr int kStudentSlots = 101;

struct ScheduleBlock {
    float Time = 0;  ///< The hour at which the student leaves for the next block: 8.5 is 8:30.
    std::string Destination;
    std::string Action;
};

/// One row of the student table. The game changes rows in memory and never writes them back.
struct StudentJson {
    static constexpr std::string_view FilePath = "json/students.json";

    /// The rows by id. Throws on a damaged file, naming the row and the key.
    static Array<StudentJson> LoadFromJson(std::string_view path = FilePath);

    std::string Name;  ///< "Random" is generated at spawning; "Unknown" and "Reserved" are empty slots.
    int Gender = 0;    ///< 1 male, 0 female.
    int Class = 0;
    int Seat = 0;
    ClubType Club{};
    PersonaType Persona{};
    int Crush = 0;  ///< A student id; 0 none, 99 not to be shown.
    float HairVolume = 0;
    int Strength = 0;
    std::string Hairstyle;
    std::string Color;
    std::string Eyes;
    std::string EyeType;
    std::string Stockings;
    std::string Accessory;
    std::string Daro;  ///< The profile text.
    Array<ScheduleBlock> ScheduleBlocks;
    bool Success = false;  ///< A row of the file filled this slot.
};

}  // namespace zv
