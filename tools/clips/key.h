#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "content/figures/skeleton.h"
#include "engine/animation/clip.h"

namespace zv::clips {

inline constexpr float kCentimetre = 0.01f;

enum Side { kLeftSide, kRightSide };
inline constexpr Side kSides[] = {kLeftSide, kRightSide};
constexpr float Sign(Side side) {
    return side == kRightSide ? 1.0f : -1.0f;
}
constexpr Side Other(Side side) {
    return side == kRightSide ? kLeftSide : kRightSide;
}
/// A bone of the right side, taken on the given side.
inline Bone On(Side side, Bone right) {
    return side == kRightSide ? right : Opposite(right);
}

/// The things that a pose sets, each with up to three numbers. Those from `Hand` on exist for each side.
// clang-format off
enum class Dial {
    Place, Facing, Hips, Pelvis, Spine, Head, Look, Looking, Brows, Eyes, Mouth,
    Hand, Elbow, Shoulder, Grip, Curl, Spin, Foot, Toe, Knee,
};
// clang-format on
inline constexpr int kDialCount = static_cast<int>(Dial::Knee) + 1;
constexpr bool IsSided(Dial dial) {
    return dial >= Dial::Hand;
}

/// The numbers of a pose, in centimetres, degrees and percent as they are written.
class Dials {
public:
    std::array<Vec3, 2 * kDialCount> Values{};

    Vec3& operator[](Dial dial) { return At(dial, kLeftSide); }
    const Vec3& operator[](Dial dial) const { return At(dial, kLeftSide); }
    Vec3& At(Dial dial, Side side) { return Values[2 * static_cast<int>(dial) + side]; }
    const Vec3& At(Dial dial, Side side) const { return Values[2 * static_cast<int>(dial) + side]; }
};

/// What the numbers of a hand or foot are measured from.
struct Anchor {
    enum Kind {
        Floor,      ///< The clip's own space.
        Standing,   ///< The floor under the figure, wherever `place` and `facing` put it.
        Carried,    ///< As on the figure at rest, and then carried along by `To`.
        Hanging,    ///< As on the figure at rest, hanging from the shoulder however the body bends.
        Beside,     ///< An offset from `To` along the figure's axes.
        OtherHand,  ///< An offset along the axes of what the other hand holds.
        Partner,    ///< An offset along the axes of the partner's bone `To`.
    };
    Kind From = Carried;
    Bone To = Bone::Spine3;

    bool operator==(const Anchor&) const = default;
};

/// Where a hand should turn; what is not given follows the forearm.
struct HandTurn {
    std::optional<Vec3> Palm;
    std::optional<Vec3> Point;
    std::optional<Vec3> Aim;
};

/// How the motion arrives at a key.
enum class Ease { Smooth, Linear, Strike, Snap };

/// The whole figure, and any plain nodes, at one moment of a clip.
struct Key {
    Key();

    float Time = 0.0f;
    Ease Arrival = Ease::Smooth;
    bool MovesFigure = false;
    Dials Numbers;
    std::array<Anchor, 2> Hands;
    std::array<Anchor, 2> Feet;
    std::array<HandTurn, 2> Turns;
    std::map<std::pair<std::string, Channel>, Vec3> Nodes;
};

/// How a dial is written.
struct DialWord {
    Dial Which;
    std::string_view Name;
    std::string_view Plural;  ///< Sets both sides; one side is "r" or "l" before the name.
    int Least;
    int Most;
    Vec3 Mirror;  ///< Multiplies the numbers in a mirror image.
};

/// Which sides a word such as "rhand", "lhand" or "hands" names.
enum class Sides { Left, Right, Both };
std::optional<Sides> MatchSides(std::string_view word, std::string_view name, std::string_view plural);

struct NamedDial {
    const DialWord* Word;
    Sides Which;
};
std::optional<NamedDial> FindDial(std::string_view word);

/// Calls `set(side, flipped)` for each side meant. `flipped` says that what was written must be mirrored for it.
template <class Setter>
void ForSides(Sides sides, bool mirrored, Setter set) {
    const auto seen = [&](Side side) { return mirrored ? Other(side) : side; };
    if (sides != Sides::Left) set(seen(kRightSide), mirrored);
    if (sides != Sides::Right) set(seen(kLeftSide), mirrored != (sides == Sides::Both));
}

/// Calls `set(value, factor)` for each of the values that a dial's word names; `factor` multiplies what was written.
template <class Setter>
void ForDial(Dials& dials, const NamedDial& dial, bool mirrored, Setter set) {
    const DialWord& word = *dial.Word;
    if (!IsSided(word.Which)) return set(dials[word.Which], mirrored ? word.Mirror : Vec3(1));
    ForSides(dial.Which, mirrored,
             [&](Side side, bool flipped) { set(dials.At(word.Which, side), flipped ? word.Mirror : Vec3(1)); });
}

}  // namespace zv::clips
