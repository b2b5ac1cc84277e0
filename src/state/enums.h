#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zv {

// These numbers are stored in the student table and in the saved game, so they never change.

enum class PersonaType {
    None,
    Loner,
    TeachersPet,
    Heroic,
    Coward,
    Evil,
    SocialButterfly,
    Lovestruck,
    Strict = 9,
    Nemesis = 99
};

/// A club or, from `Teacher` on, a staff role.
enum class ClubType {
    None,
    Cooking,
    Drama,
    Occult,
    Art,
    LightMusic,
    MartialArts,
    Photography,
    Science,
    Sports,
    Gardening,
    Gaming,
    Nemesis = 99,
    Teacher,
    GymTeacher,
    Nurse,
    Counselor,
    Headmaster,
};

/// Not the student table's "Gender" column, where 1 is male.
enum class GenderType { Male, Female };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

enum class DeathType { None, Burning, Disposed, Drowning, EasterEgg, Electrocution, Falling, Poison, Weapon, Mystery };

enum class CollectibleType { BasementTape, Manga, Tape };

constexpr bool IsStaff(ClubType club) {
    return club >= ClubType::Teacher;
}

/// The member's name as written above, or its number when it has none. For PersonaType, ClubType and DayOfWeek.
template <class Enum>
std::string EnumName(Enum value);

/// Whether the value is one of the members, as one read from a table may not be. For PersonaType and ClubType.
template <class Enum>
bool IsMember(Enum value);

/// The member of exactly that name. For PersonaType, ClubType and DayOfWeek.
template <class Enum>
std::optional<Enum> EnumFromName(std::string_view name);

}  // namespace zv
