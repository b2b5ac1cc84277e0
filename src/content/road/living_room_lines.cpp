/*
 * Holds the words of the living room talk as a constant table and lends them out as a view. Each
 * row gives a speaker, the second at which the words begin and the words themselves; no row gives
 * an end. The rows stand in rising order of time, and the last one starts at 159, which leaves 9
 * of the 168 seconds that kLivingRoomTalkSeconds declares.
 */
#include "content/road/living_room_lines.h"

namespace zv {
namespace {

// Short names that show whose turn a row is. The thoughts in brackets carry the same speaker as
// the lines she says aloud.
constexpr Speaker kHer = Speaker::Protagonist, kGuest = Speaker::Rival;

// Her thoughts, in brackets, fall between 42 and 54 seconds, while the picture drains.
constexpr TimedLine kLines[] = {
    {kGuest, 0, "So this is your house. It's so quiet! Are your parents away?"},
    {kHer, 4.5f, "They travel a lot. It's usually just me."},
    {kGuest, 8.5f, "I'll be honest, I was surprised you messaged me. We've never really talked."},
    {kHer, 14, "I know. I wanted to change that. You always seem so... sure of everything."},
    {kGuest, 20, "Me? Ha! You should see me before a test. I'm a wreck."},
    {kGuest, 25, "But thank you. It's nice to be invited somewhere, for once."},
    {kHer, 30.5f, "Everyone likes you, though. Especially him."},
    {kGuest, 35, "Ravoza? We've been friends since we were little. He's like a brother who forgets his lunch."},
    {kGuest, 41, "Why? Do you... like him?"},
    {kHer, 43, "(She says his name so easily. As if he were hers.)"},
    {kHer, 47.5f, "(Nobody knows she came here. Nobody would think to look.)"},
    {kHer, 51.5f, "(It would be so simple...)"},
    {kGuest, 55, "...Hello? You went somewhere far away just now."},
    {kHer, 59, "Sorry. I was only thinking. Yes... I like him."},
    {kGuest, 64, "I knew it! You always look at him in the corridor."},
    {kGuest, 69, "Don't worry, I won't tell a soul. And if you want, I'll help you."},
    {kHer, 75, "You'd help me? Why?"},
    {kGuest, 78.5f, "Because he deserves someone who looks at him like that. And because you seem lonely."},
    {kGuest, 85, "I know what that's like. Before Ravoza, I ate lunch alone every single day."},
    {kHer, 91.5f, "You? I can't imagine that."},
    {kGuest, 95, "I was the strange girl who read under the stairs. He sat down next to me and asked about my book."},
    {kGuest, 102.5f, "It was a terrible book, too. He finished it anyway, just to talk to me about it."},
    {kHer, 109, "That sounds like him."},
    {kGuest, 112.5f, "So! On Saturday there's a lantern festival by the river. Come with us."},
    {kGuest, 118, "I'll find a reason to wander off, and you two can watch the lanterns together."},
    {kHer, 124, "...Thank you, Viveda. I don't know what to say."},
    {kGuest, 129, "Say you'll come. And wear something that isn't your uniform, all right?"},
    {kHer, 135, "All right. I'll come."},
    {kGuest, 139, "Good! Then it's a promise. Friends keep their promises."},
    {kHer, 145, "Friends..."},
    {kGuest, 148.5f, "Oh, look how late it is! My mother will have a fit."},
    {kGuest, 153.5f, "Thank you for having me. I'm really glad you messaged."},
    {kHer, 159, "Me too. Get home safely."},
};

}  // namespace

// The view points into a constant array that lives as long as the program, so a caller may keep it
// and has nothing to free.
std::span<const TimedLine> LivingRoomLines() {
    // The span takes its length from the array, so a new row needs no count kept elsewhere, though
    // it must still fit within kLivingRoomTalkSeconds.
    return kLines;
}

}  // namespace zv
