/*
 * Gives a new key its resting pose and finds the dial and side that a word names. The table serves
 * the search and, through the pointer in `NamedDial`, also tells the reader how many numbers to
 * take and how to mirror them. `Looking` has no row because the reader sets it along with `look`.
 */
#include "clips/key.h"

namespace zv::clips {
namespace {

const Vec3 kSame{1, 1, 1};
// A mirror image swaps left and right, so a point changes the sign of x alone.
const Vec3 kAsPoint{-1, 1, 1};
// In a mirror image a turn about x stays as it is, while those about y and z reverse.
const Vec3 kAsTurn{1, -1, -1};

const DialWord kDialWords[] = {
    {Dial::Place, "place", "", 3, 3, kAsPoint},
    {Dial::Facing, "facing", "", 1, 1, kAsPoint},
    {Dial::Hips, "hips", "", 3, 3, kAsPoint},
    {Dial::Pelvis, "pelvis", "", 1, 3, kAsTurn},
    {Dial::Spine, "spine", "", 1, 3, kAsTurn},
    {Dial::Head, "head", "", 1, 3, kAsTurn},
    {Dial::Look, "look", "", 3, 3, kAsPoint},
    {Dial::Brows, "brows", "", 1, 3, {1, 1, -1}},
    {Dial::Eyes, "eyes", "", 1, 1, kSame},
    {Dial::Mouth, "mouth", "", 1, 3, kSame},
    {Dial::Hand, "hand", "hands", 3, 3, kAsPoint},
    {Dial::Elbow, "elbow", "elbows", 1, 1, kSame},
    {Dial::Shoulder, "shoulder", "shoulders", 1, 2, kSame},
    {Dial::Grip, "grip", "grips", 1, 3, kSame},
    {Dial::Curl, "curl", "curls", 1, 3, kSame},
    {Dial::Spin, "spin", "spins", 1, 3, kAsTurn},
    {Dial::Foot, "foot", "feet", 3, 3, kAsPoint},
    {Dial::Toe, "toe", "toes", 1, 2, kSame},
    {Dial::Knee, "knee", "knees", 1, 1, kSame},
};

}  // namespace

Key::Key() {
    Numbers[Dial::Hips] = {0, 87.5f, 0};
    // The point is filled in from the start, but `Looking` stays 0 until a `look` is read.
    Numbers[Dial::Look] = {0, 146, 200};
    Numbers[Dial::Eyes].x = 100;
    for (const Side side : kSides) {
        Numbers.At(Dial::Hand, side) = {22 * Sign(side), 73.5f, 4};
        Numbers.At(Dial::Grip, side) = {15, 18, 0};
        Numbers.At(Dial::Curl, side) = {25, 30, 36};
        Numbers.At(Dial::Foot, side) = {8.5f * Sign(side), 0, 0};
        Numbers.At(Dial::Toe, side) = {0, 6, 0};
        Hands[side].From = Anchor::Hanging;
        Feet[side].From = Anchor::Standing;
    }
}

std::optional<Sides> MatchSides(std::string_view word, std::string_view name, std::string_view plural) {
    if (word == plural) return Sides::Both;
    // `substr(1)` would throw on an empty word. A bare `hand` finds no match either, as its first
    // letter is taken for the side.
    if (word.empty() || word.substr(1) != name) return std::nullopt;
    if (word[0] == 'r') return Sides::Right;
    if (word[0] == 'l') return Sides::Left;
    return std::nullopt;
}

std::optional<NamedDial> FindDial(std::string_view word) {
    for (const DialWord& dial : kDialWords) {
        if (!IsSided(dial.Which)) {
            if (word == dial.Name) return NamedDial{&dial, Sides::Both};
        } else if (const auto sides = MatchSides(word, dial.Name, dial.Plural)) {
            return NamedDial{&dial, *sides};
        }
    }
    return std::nullopt;
}

}  // namespace zv::clips
