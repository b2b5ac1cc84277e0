/*
 * Holds the wording for the eleven clubs and turns it into three parallel arrays. One row of the
 * table keeps a club's name, description and activity together, and MakeClubTexts splits the row
 * so that the same index finds all three. That index is the club's ClubType value, which is how
 * the end-of-day wiring picks a name. No row states its ClubType, so the order of the table is
 * what links text to club.
 */
#include "content/clubs/clubs.h"

#include "state/enums.h"

namespace zv {
namespace {

// The pointers are borrowed from string literals, which last for the whole program, so a row owns
// and frees nothing.
struct Club {
    const char* Name;
    const char* Description;
    const char* Activity;
};

/// From Cooking to Gaming.
constexpr Club kClubs[] = {
    {"Cooking Club",
     "The Cooking Club bakes, stews and argues about seasoning in the ground-floor kitchen every afternoon. Members "
     "may help themselves from the club's refrigerator, and everyone shares whatever comes out of the oven.",
     "The club spends the afternoon on a tray of dumplings. Half of them fall apart, and they are all eaten anyway."},
    {"Drama Club",
     "The Drama Club rehearses on its little stage and sews its own costumes. Members may borrow the masks and the "
     "white gloves from the costume table, and wear them wherever they like.",
     "The club runs its lines for the spring play. Somebody forgets their entrance, and everybody claps regardless."},
    {"Occult Club",
     "The Occult Club reads old books by candlelight and calls, very politely, on things that never answer. Its "
     "members grow used to the strange and the grim: little that they see unsettles them.",
     "The club gathers in the circle, lights the candles and chants until the room feels colder. Nothing answers. "
     "Nothing ever does."},
    {"Art Club",
     "The Art Club paints, sculpts and smells of turpentine. Members may change into a paint-spattered smock in the "
     "club's booth, and on a smock any stain looks like paint.",
     "The club sketches the plaster bust from every side. By six o'clock it has eleven noses."},
    {"Light Music Club",
     "The Light Music Club practises loudly and performs rarely. Members may carry the club's instrument case, which "
     "is roomy enough for much more than a cello.",
     "The club rehearses its one song again and again, a little faster each time."},
    {"Martial Arts Club",
     "The Martial Arts Club trains hard in the dojo, bows often and shouts more. Members may change into training wear "
     "in the dojo's booth, and its discipline makes them hard to overpower.",
     "The club warms up, spars in pairs and listens to its leader's advice on life, most of which is about falling "
     "over."},
    {"Photography Club",
     "The Photography Club photographs the school, its people and its sunsets, and develops the film itself. "
     "Membership grants nothing in particular: the club is simply good company.",
     "The club wanders the school with its cameras, looking for the light and finding mostly pigeons."},
    {"Science Club",
     "The Science Club builds robots, grows crystals and is not allowed near the gas taps. Members may switch on the "
     "club's cleaning robot, which scrubs any floor by itself.",
     "The club tests its cleaning robot on a floor covered in ketchup. The robot wins."},
    {"Sports Club",
     "The Sports Club runs, throws and jumps in every weather. Members run faster than anyone, and nobody minds them "
     "carrying the club's equipment around the school.",
     "The club runs laps of the field until the sun goes down, and then one more for luck."},
    {"Gardening Club",
     "The Gardening Club keeps the school's flower beds, and the shed where the tools live. Members may open the "
     "shed, and carry its tools without raising an eyebrow.",
     "The club weeds the beds, waters the seedlings and gives the sunflowers a talking-to."},
    {"Gaming Club",
     "The Gaming Club plays together in the computer lab after lessons, very seriously. Members may play one game a "
     "day on the club's computers, and the practice sharpens them until the evening.",
     "The club holds a tournament on the lab's computers. It ends in a draw, and a rematch is demanded."},
};

}  // namespace

// Builds fresh arrays on each call, and the caller owns the result. The club window and the
// end-of-day wiring each ask for their own.
ClubTexts MakeClubTexts() {
    // Each array starts with one entry that belongs to no club, since the clubs are counted from
    // 1. Cooking, row 0 of the table, so lands at index 1, Occult at 3 and Gaming at 11. Without
    // this entry every text would sit one place too low.
    ClubTexts texts{{""}, {""}, {""}};
    // The three additions must stay together: leaving one out for a club would shift that array
    // alone, and later clubs would show another club's text. A club added in the middle of the
    // table needs the same place in ClubType.
    for (const Club& club : kClubs) {
        texts.Names.Add(club.Name);
        texts.Descriptions.Add(club.Description);
        texts.Activities.Add(club.Activity);
    }
    return texts;
}

}  // namespace zv
