/*
 * Holds the display texts in tables that are built once and then only read. Their entries iterate
 * in the order written here, and a repeated key would throw while the tables are being built.
 */
#include "state/display_names.h"

namespace zv {

const PersonaTypeAndStringDictionary Persona::PersonaNames = {
    {PersonaType::None, "None"},
    {PersonaType::Loner, "Loner"},
    {PersonaType::TeachersPet, "Teacher's Pet"},
    {PersonaType::Heroic, "Heroic"},
    {PersonaType::Coward, "Coward"},
    {PersonaType::Evil, "Evil"},
    {PersonaType::SocialButterfly, "Social Butterfly"},
    {PersonaType::Lovestruck, "Lovestruck"},
    {PersonaType::Strict, "Strict"},
    {PersonaType::Nemesis, "?????"},
};

// Staff roles have no entry: for `Teacher`, Find gives null and operator[] throws.
const ClubTypeAndStringDictionary Club::ClubNames = {
    {ClubType::None, "No Club"},
    {ClubType::Cooking, "Cooking"},
    {ClubType::Drama, "Drama"},
    {ClubType::Occult, "Occult"},
    {ClubType::Art, "Art"},
    {ClubType::LightMusic, "Light Music"},
    {ClubType::MartialArts, "Martial Arts"},
    {ClubType::Photography, "Photography"},
    {ClubType::Science, "Science"},
    {ClubType::Sports, "Sports"},
    {ClubType::Gardening, "Gardening"},
    {ClubType::Gaming, "Gaming"},
    {ClubType::Nemesis, "?????"},
};

// From 11 on, the two digits of the code are those of the class: 32 is Class 3-2. The codes
// between 4 and 11 have no title.
const IntAndStringDictionary Club::TeacherClubNames = {
    {0, "Gym Teacher"},
    {1, "School Nurse"},
    {2, "Guidance Counselor"},
    {3, "Headmaster"},
    {4, "?????"},
    {11, "Teacher of Class 1-1"},
    {12, "Teacher of Class 1-2"},
    {21, "Teacher of Class 2-1"},
    {22, "Teacher of Class 2-2"},
    {31, "Teacher of Class 3-1"},
    {32, "Teacher of Class 3-2"},
};

}  // namespace zv
