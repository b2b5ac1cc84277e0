/*
 * Supplies the fixed word lists from which people are named and coloured. Each function builds a
 * new array on every call, so a caller can shuffle or remove entries without affecting the next
 * one.
 */
#include "content/school/name_pools.h"

namespace zv::pools {

// No first name here belongs to anyone in the student table, so a generated student never doubles one of them.

Array<std::string> FirstNames() {
    return {"Alvi",   "Anezu",  "Avira",  "Brezi",  "Davina", "Elzeva", "Evuri",  "Fezia",  "Halvi",  "Izumel",
            "Jovane", "Kaveli", "Lazuri", "Levina", "Mevira", "Mozeli", "Navezi", "Nolva",  "Orizel", "Ovena",
            "Perzi",  "Razeli", "Revina", "Ruvane", "Selvi",  "Suzeva", "Talvi",  "Tezura", "Ulvane", "Uzeri",
            "Valezi", "Venuza", "Vireli", "Yavina", "Yezel",  "Zaneli", "Zevira", "Zilva",  "Zorine", "Zuveli"};
}

// Shares no entry with FirstNames, and repeats none; a repeated entry would come up twice as often
// in an even draw.
Array<std::string> MaleNames() {
    return {"Arvo",  "Azeron", "Benzo", "Corvel", "Dovan", "Elzo",  "Ervin", "Fazuro", "Gavel", "Hovan",
            "Izaro", "Jovel",  "Kezan", "Lovar",  "Mavro", "Nezir", "Novak", "Ozren",  "Pavo",  "Razmir",
            "Rovel", "Sevan",  "Tazel", "Torvo",  "Ulzan", "Varo",  "Vezan", "Yorvel", "Zavel", "Zoren"};
}

// With the 40 entries of FirstNames, these 45 give 1,800 different full names.
Array<std::string> LastNames() {
    return {"Alvezu",  "Arizane", "Belvora", "Brazeno", "Corzani", "Dalvezi", "Dozeva",  "Eluzan",  "Ervano",
            "Falzuri", "Ganvero", "Halzeno", "Huvari",  "Ilvane",  "Izarel",  "Jorvani", "Kalzeva", "Kovaren",
            "Lazuven", "Lorvezi", "Malvuzo", "Mezarin", "Narvezo", "Nuzeval", "Olvarez", "Orzuna",  "Palvezi",
            "Quezan",  "Ralvuno", "Rezavin", "Salvuri", "Sorvane", "Talzeru", "Tovarin", "Ulvezo",  "Uzavel",
            "Valzane", "Verazu",  "Volzari", "Yarvezi", "Zalvero", "Zanuvel", "Zeravo",  "Zolvani", "Zuravin"};
}

// Words, not paint values: turning one into a colour is left to the caller.
Array<std::string> ColorNames() {
    return {"White", "Black", "Red", "Yellow", "Green", "Cyan", "Blue", "Purple", "Orange", "Brown"};
}

}  // namespace zv::pools
