/*
 * Turns enum values into names and back by searching tables of numbers and names written out by
 * hand. An overload of MembersOf picks the table from the enum's type alone, which lets the same
 * templates serve each enum. The instantiations at the end fix which enums other source files can
 * use.
 */
#include "state/enums.h"

#include <algorithm>
#include <span>

namespace zv {
namespace {

struct Member {
    int Value;
    std::string_view Name;
};

// Must be kept in step with the header. The numbers jump from 7 to 9 and on to 99, so the tables
// are searched by value and not indexed.
constexpr Member kPersonas[] = {{0, "None"},   {1, "Loner"},   {2, "TeachersPet"},     {3, "Heroic"},
                                {4, "Coward"}, {5, "Evil"},    {6, "SocialButterfly"}, {7, "Lovestruck"},
                                {9, "Strict"}, {99, "Nemesis"}};
constexpr Member kClubs[] = {{0, "None"},        {1, "Cooking"},     {2, "Drama"},        {3, "Occult"},
                             {4, "Art"},         {5, "LightMusic"},  {6, "MartialArts"},  {7, "Photography"},
                             {8, "Science"},     {9, "Sports"},      {10, "Gardening"},   {11, "Gaming"},
                             {99, "Nemesis"},    {100, "Teacher"},   {101, "GymTeacher"}, {102, "Nurse"},
                             {103, "Counselor"}, {104, "Headmaster"}};
constexpr Member kDays[] = {{0, "Sunday"},   {1, "Monday"}, {2, "Tuesday"}, {3, "Wednesday"},
                            {4, "Thursday"}, {5, "Friday"}, {6, "Saturday"}};

std::span<const Member> MembersOf(PersonaType) {
    return kPersonas;
}
std::span<const Member> MembersOf(ClubType) {
    return kClubs;
}
std::span<const Member> MembersOf(DayOfWeek) {
    return kDays;
}

}  // namespace

template <class Enum>
std::string EnumName(Enum value) {
    for (const Member& member : MembersOf(value)) {
        if (member.Value == static_cast<int>(value)) return std::string(member.Name);
    }
    // A number without a member, such as persona 8, comes out as "8", which EnumFromName does not
    // turn back.
    return std::to_string(static_cast<int>(value));
}

template <class Enum>
bool IsMember(Enum value) {
    return std::ranges::any_of(MembersOf(value),
                               [&](const Member& member) { return member.Value == static_cast<int>(value); });
}

template <class Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
    // `Enum{}` only selects the overload; its value is not looked at.
    for (const Member& member : MembersOf(Enum{})) {
        // The match is exact, case included: "TeachersPet" is found, "Teacher's Pet" is not.
        if (member.Name == name) return static_cast<Enum>(member.Value);
    }
    return std::nullopt;
}

// The template bodies are visible only here, so a use elsewhere links only if its enum is listed.
// A new enum needs a table, an overload of MembersOf and its own lines below.
template std::string EnumName(PersonaType);
template std::string EnumName(ClubType);
template std::string EnumName(DayOfWeek);
template bool IsMember(PersonaType);
template bool IsMember(ClubType);
template std::optional<PersonaType> EnumFromName(std::string_view);
template std::optional<ClubType> EnumFromName(std::string_view);
template std::optional<DayOfWeek> EnumFromName(std::string_view);

}  // namespace zv
