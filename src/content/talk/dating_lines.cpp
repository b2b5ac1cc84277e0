/*
 * Holds the words of the dating minigame and copies them into its script. The arrays follow two
 * ways of counting: compliments and topic names start at 1 behind a filler, while her replies
 * start at 0, the coldest. FillDatingLines has to run before anything reads those arrays, as the
 * builder of the compliment buttons does.
 */
#include "content/talk/dating_lines.h"

#include "content/talk/topic_names.h"
#include "social/dating/dating_minigame_script.h"
#include "state/tables/json_script.h"

namespace zv {
namespace {

using Lines = std::initializer_list<const char*>;

// A topic added to the names or to the script's count alone stops the build here, before names and
// topics can slip apart.
static_assert(std::size(kTopicNames) == TopicJson::kTopicCount);

// Her words, from no affection at all to full.
constexpr Lines kGreetings = {
    "Oh. It's you. Did you want something?",
    "Hi! You wanted to talk? Sure, I have a minute.",
    "Hey, it's nice to see you. How's your day going?",
    "Oh, hi! I was hoping I'd run into you today.",
    "There you are! I saved you a spot. Come, talk with me!",
    "Hi... Every time I see you, my day gets a little brighter.",
};
// Six lines, as in her other tables, so one level of affection can index them all: 0 is the
// coldest and 5 the warmest. A shorter table would leave the top level without a line.
constexpr Lines kFarewells = {
    "Okay. Bye, I guess.",
    "See you around, then.",
    "That was nice. Let's talk again sometime.",
    "Leaving already? Well... see you tomorrow, okay?",
    "I really like talking with you. Don't keep me waiting next time!",
    "Walk home safe, okay? I'll be thinking about today.",
};
// Written two to a line but still read from left to right: "Ha! Finally, someone who gets it!" is
// level 2.
constexpr Lines kNegatives = {
    "Hm. Well, at least we agree on something.", "Really? I never liked it much either.",
    "Ha! Finally, someone who gets it!",         "I always felt the same way! I thought I was the only one.",
    "See? This is why I like talking with you.", "We think alike about everything, don't we...?",
};
constexpr Lines kPositives = {
    "Oh. You like that too? Huh.",
    "You're into that? Me too, actually!",
    "Really? We should talk about it more sometime!",
    "No way, that's one of my favourite things!",
    "You always know exactly what to talk about with me.",
    "It's like you can read my mind...",
};
constexpr Lines kShowOffs = {
    "Huh. I didn't know you knew about that.",
    "Wow, you really studied, didn't you?",
    "That's so clever! Could you explain it to me sometime?",
    "You're really smart, you know that? I admire it.",
    "I could listen to you explain things all day.",
    "Clever and kind... You're really something special.",
};
// These differ by affection, not by gift: all six answer the one gift on offer, the rose.
constexpr Lines kGiveGifts = {
    "A rose? Um... thank you, I suppose.",
    "For me? That's sweet of you.",
    "It's lovely! I'll put it in water as soon as I get home.",
    "A rose... Nobody has ever given me flowers before.",
    "I'll keep it pressed in my diary. Thank you so much.",
    "I'll treasure it. Always.",
};

// What he says on her word: the first, fourth, fifth, eighth and ninth win her over.
constexpr Lines kCompliments = {
    "You're always so kind to everyone around you.",
    "You're almost as clever as I am.",
    "You must have a lot of free time.",
    "I love how much you care about your friends.",
    "Your laugh makes everyone around you happy.",
    "You're pretty good at cooking, for a beginner.",
    "You talk a lot, don't you?",
    "You're really brave when it matters.",
    "You always have the most interesting ideas.",
    "You're not as boring as people say.",
};

// Puts a filler at 0 so that the first line gets index 1; ten lines give an array of eleven.
Array<std::string> FromOne(Lines lines) {
    Array<std::string> array{""};
    for (const char* line : lines) array.Add(line);
    return array;
}

// Adds no filler, so a level is itself the index: six lines fill 0 to 5. Using FromOne for her
// replies would shift each of them by one level.
Array<std::string> ByLevel(Lines lines) {
    Array<std::string> array;
    for (const char* line : lines) array.Add(line);
    return array;
}

}  // namespace

// Starts each array afresh, so a second call gives the same contents and not doubled ones.
void FillDatingLines(DatingMinigameScript& date) {
    // The order of the table matters: its first and ninth lines land at 1 and 9, the positions its
    // note counts by, so moving a line changes which number it answers to.
    date.Compliments = FromOne(kCompliments);
    date.TopicNames = {""};
    // The table holds views, so an owned string is made for each name.
    for (const std::string_view name : kTopicNames) date.TopicNames.Add(std::string(name));
    date.Greetings = ByLevel(kGreetings);
    date.Farewells = ByLevel(kFarewells);
    date.Negatives = ByLevel(kNegatives);
    date.Positives = ByLevel(kPositives);
    date.ShowOffs = ByLevel(kShowOffs);
    date.GiveGifts = ByLevel(kGiveGifts);
}

}  // namespace zv
