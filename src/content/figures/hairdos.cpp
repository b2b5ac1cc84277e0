/*
 * Builds the figures' hair from tables of rows, each of which pairs a fringe and a few
 * measurements with an optional function that adds tails, buns, braids or spikes through a Barber.
 * The public functions at the end hand out the tables for girls, boys, staff and faces, and look
 * up single loose pieces. The modelling functions keep no state and are shared between rows and
 * tables, so a change to one may alter several styles. Angles are degrees around the head with 0
 * at the face and 180 at the back; y is up, z points forwards and positive x is the right side.
 */
#include "content/figures/barber.h"

namespace zv {
namespace {

using enum Fringe;
// Stands in the fourth field of a row in place of a height, for instance where the hair is
// gathered into tails or buns.
constexpr float kGathered = Hairdo::kGathered;

void Ponytail(Barber& b, float y, float end, float radius) {
    // The negative offset starts the tail just inside the scalp, so that its end does not show.
    const Vec3 root = b.Scalp(180, y, -0.01f);
    // With y = 1.57 and end = 1.2 the last three points lie at 1.52, 1.345 and 1.2, and sway by up
    // to 0.01 to either side of the middle. The end must stay well below y, or the path doubles
    // back on itself.
    b.Tail({root,
            root + Vec3(0, 0.03f, -0.055f),
            {0, y - 0.05f, -0.205f},
            {0.01f, (y + end) / 2 - 0.04f, -0.19f},
            {-0.01f, end, -0.215f}},
           radius);
}

void SideTail(Barber& b, float side, float y, float end, float radius) {
    // The side is 1 or -1 and flips the angle as well as the x of each point, so the two tails
    // mirror each other. The heights keep falling as long as y is more than 0.14 above end: 1.57
    // and 1.33 give 1.5, 1.4 and 1.33.
    const Vec3 root = b.Scalp(side * 105, y, -0.008f);
    b.Tail({root,
            root + Vec3(side * 0.05f, 0.018f, -0.01f),
            {side * 0.19f, y - 0.07f, -0.055f},
            {side * 0.175f, end + 0.07f, -0.07f},
            {side * 0.2f, end, -0.075f}},
           radius);
    // Set outside the scalp, over the place where the sunken root comes through.
    b.Tie(b.Scalp(side * 105, y + 0.002f, 0.012f), 0.022f, Patch::Ribbon);
}

void Cowlick(Barber& b) {
    // A single lock that peaks at 1.692 and tips over to the right, so it is not mirrored.
    b.Strand({{0, 1.635f, 0}, {-0.006f, 1.675f, 0.005f}, {0.022f, 1.692f, 0.015f}, {0.058f, 1.675f, 0.025f}}, 0.008f);
}

void ProtagonistsTail(Barber& b) {
    Ponytail(b, 1.57f, 1.2f, 0.052f);
    // Sits close to the height of the tail's second point, 1.6, to cover the bend where the hair
    // leaves the head.
    b.Bow(b.Scalp(180, 1.605f, 0.024f), 0.105f);
    b.Streak(-8, -30, 1.478f);
}

void Pigtails(Barber& b) {
    // PigtailR and PigtailL in kPieces repeat these numbers. Change both places together, or a
    // loose pigtail no longer matches this style.
    for (const float side : {-1.0f, 1.0f}) SideTail(b, side, 1.57f, 1.33f, 0.036f);
}

void TwinBuns(Barber& b) {
    // Shapes inside BothSides are given for the positive x side alone; the call repeats them on
    // the other.
    b.BothSides([&] {
        b.Bun(b.Scalp(100, 1.6f, 0.028f), 0.048f);
        b.Tie(b.Scalp(72, 1.595f, 0.014f), 0.013f, Patch::Bead);
    });
}

void Drills(Barber& b) {
    b.BothSides([&] {
        b.Drill({0.145f, 1.61f, -0.05f}, 0.34f, 0.07f);
        b.Tie(b.Scalp(100, 1.592f, 0.016f), 0.026f, Patch::Bead);
    });
}

void BackBraid(Barber& b) {
    // Drifts from the middle of the nape to the right, but stays behind the body all the way down.
    b.Braid({{0, 1.47f, -0.11f}, {0, 1.38f, -0.125f}, {0.04f, 1.27f, -0.12f}, {0.125f, 1.12f, -0.105f}}, 0.034f);
}

void FrontBraid(Barber& b) {
    // Starts behind the ear at z = -0.06 and is led forwards to z = 0.118, so that it hangs over
    // the chest.
    b.Braid({{0.07f, 1.45f, -0.06f}, {0.1f, 1.36f, 0}, {0.1f, 1.27f, 0.085f}, {0.085f, 1.1f, 0.118f}}, 0.032f);
}

void LowTails(Barber& b) {
    b.BothSides([&] {
        b.Tail({{0.075f, 1.44f, -0.06f}, {0.115f, 1.37f, -0.02f}, {0.12f, 1.29f, 0.065f}, {0.1f, 1.15f, 0.112f}},
               0.031f);
        // Lies between the first two points of the tail, and has to move with them.
        b.Tie({0.098f, 1.41f, -0.046f}, 0.026f);
    });
}

void LongBraids(Barber& b) {
    b.BothSides([&] {
        b.Braid({{0.1f, 1.56f, -0.05f}, {0.165f, 1.5f, -0.08f}, {0.18f, 1.3f, -0.11f}, {0.19f, 0.98f, -0.13f}}, 0.038f);
    });
    // Outside BothSides, so there is a single bow, 40 degrees to the right of the face.
    b.Bow(b.Scalp(40, 1.61f, 0.02f), 0.05f, Patch::Ribbon);
}

void Loops(Barber& b) {
    b.BothSides([&] {
        // The path drops from 1.53 to 1.36 and climbs back to 1.48 at the same x, which closes the
        // loop. The small step back in z keeps the rising part from running through the falling
        // one.
        b.Braid({{0.1f, 1.53f, -0.04f},
                 {0.17f, 1.46f, -0.04f},
                 {0.16f, 1.36f, -0.04f},
                 {0.11f, 1.38f, -0.05f},
                 {0.1f, 1.48f, -0.05f}},
                0.022f);
    });
}

void Curly(Barber& b, bool long_hair) {
    // The rows open wider at the front as they go down, to keep the face free: 45 to 315 leaves 90
    // degrees, 66 to 294 leaves 132, and the long row below leaves 180.
    b.Curls(4, 45, 315, 1.61f, 0.055f);
    b.Curls(5, 66, 294, 1.53f, 0.052f);
    if (long_hair) b.Curls(4, 90, 270, 1.44f, 0.054f);
}

void Wild(Barber& b) {
    b.Spikes(4, 40, 310, 1.622f, 0.065f, {0, 0.1f, -0.5f});
    b.Spikes(7, 70, 290, 1.56f, 0.06f, {0, -0.2f, -0.4f});
}

void Tousled(Barber& b) {
    b.Spikes(3, 120, 250, 1.622f, 0.04f, {0.2f, 0, -0.6f});
    b.Spikes(6, 80, 280, 1.54f, 0.035f, {0, -0.9f, -0.2f});
}

void Swept(Barber& b) {
    // The front row leans back hard, with z = -1.6, so that it lies over the head and not over the
    // brow. The back row needs less.
    b.Spikes(5, -50, 50, 1.585f, 0.035f, {0, 0.5f, -1.6f});
    b.Spikes(5, 110, 250, 1.58f, 0.04f, {0, -0.3f, -0.7f});
}

void LowBun(Barber& b) {
    b.Bun({0, 1.46f, -0.145f}, 0.055f);
}
void TopBun(Barber& b) {
    b.Bun({0, 1.672f, -0.045f}, 0.056f), b.Tie({0, 1.638f, -0.005f}, 0.018f, Patch::Bead);
}
void HighTail(Barber& b) {
    Ponytail(b, 1.615f, 1.33f, 0.042f), b.Tie(b.Scalp(180, 1.618f, 0.014f), 0.027f);
}
void ShortTail(Barber& b) {
    // The tie shares the height of the first two points or nearly so, and its z of -0.138 falls
    // between their -0.11 and -0.17, so it rings the tail near its root.
    b.Tail({{0, 1.5f, -0.11f}, {0, 1.49f, -0.17f}, {0, 1.42f, -0.185f}, {0, 1.33f, -0.17f}}, 0.03f),
        b.Tie({0, 1.5f, -0.138f}, 0.021f);
}

// clang-format off
constexpr Hairdo kGirls[] = {
    {"Plain", Wisps, 1.41f, 1.37f, -0.02f},
    {"Ponytail", SweptLeft, 1.35f, kGathered, 0, ProtagonistsTail, 0, false, 0x4B3F78, 0xC9403A},
    {"Bob", Blunt, 1.38f, 1.355f, -0.025f},
    {"Long", Wisps, 1.24f, 1.1f, 0.012f},
    {"Pigtails", Wisps, 1.41f, kGathered, 0, Pigtails},
    {"SideTail", SweptLeft, 1.4f, kGathered, 0, [](Barber& b) { SideTail(b, 1, 1.58f, 1.29f, 0.045f); }},
    {"TwinBuns", Blunt, 1.39f, kGathered, 0, TwinBuns},
    {"Drills", Parted, 1.39f, kGathered, 0, Drills},
    {"Pixie", SweptRight, 1.43f, 1.405f, -0.018f, Cowlick},
    {"Braid", Parted, 1.41f, kGathered, 0, BackBraid},
    {"Wavy", Parted, 1.23f, 1.13f, 0.035f, nullptr, 0.012f},
    {"HighPonytail", Spiky, 1.42f, kGathered, 0, HighTail},
    {"TopBun", SweptRight, 1.4f, kGathered, 0, TopBun},
    {"Princess", Blunt, 1.385f, 1.08f, 0.01f, nullptr, 0, true},
    {"Wild", Spiky, 1.39f, 1.33f, 0.04f, Wild},
    {"Flipped", SweptLeft, 1.4f, 1.35f, 0.06f},
    {"LowTails", Wisps, 1.42f, kGathered, 0, LowTails},
    {"Curls", Short, 0, kGathered, 0, [](Barber& b) { Curly(b, true); }},
    {"Veil", Curtain, 1.27f, 1.2f, 0.02f, Cowlick, 0.005f},
    {"HalfUp", Parted, 1.37f, 1.22f, 0.02f, [](Barber& b) { b.Bow(b.Scalp(180, 1.56f, 0.02f), 0.07f, Patch::Bead); }},
    {"LongBraids", SweptRight, 1.39f, kGathered, 0, LongBraids},
    {"Loops", Short, 1.42f, kGathered, 0, Loops},
    {"Puffs", Back, 0, kGathered, 0, [](Barber& b) { b.BothSides([&] { b.Bun(b.Scalp(105, 1.58f, 0.04f), 0.068f); }); }},
    {"Shaggy", Spiky, 1.37f, 1.3f, 0.03f, Tousled},
    {"SlantedBob", SweptRight, 1.33f, 1.38f, -0.012f, [](Barber& b) { b.Streak(10, 34, 1.47f); }, 0, true},
    {"SideBraid", SweptLeft, 1.42f, kGathered, 0, FrontBraid},
};

// Fields left out at the end of a row take their defaults from Hairdo. The lambdas capture
// nothing, which lets them stand in a constexpr table. Crest sets six single spikes along the
// middle line, at three heights each for 0 and 180 degrees. Hedgehog's ring stops at 308, since
// 360 would be the front again, where its first spike stands.
constexpr Hairdo kBoys[] = {
    {"None", None},
    {"Soft", Wisps, 1.435f, 1.4f, -0.016f, Cowlick},
    {"Spiky", Spiky, 1.45f, 1.42f, -0.01f, Wild},
    {"Bowl", Blunt, 1.46f, 1.44f, -0.012f, nullptr, 0, true},
    {"SidePart", SweptRight, 1.45f, 1.41f, -0.024f},
    {"Crop", Short, 0, 1.43f, -0.026f},
    {"Tousled", Spiky, 1.44f, 1.4f, 0, Tousled},
    {"Curtains", Parted, 1.43f, 1.4f, -0.016f},
    {"Curly", Short, 0, kGathered, 0, [](Barber& b) { Curly(b, false); }},
    {"Quiff", Back, 0, 1.42f, -0.024f, [](Barber& b) { b.Spikes(4, -32, 32, 1.585f, 0.06f, {0.2f, 0.6f, 0.1f}); }},
    {"Shoulder", Parted, 1.37f, 1.33f, 0.015f},
    {"Veil", Curtain, 1.41f, 1.395f, 0.005f},
    {"Topknot", Back, 1.45f, kGathered, 0, [](Barber& b) { b.Bun({0, 1.65f, -0.06f}, 0.038f); }},
    {"Crest", None, 0, kGathered, 0, [](Barber& b) { for (const float turn : {0.0f, 180.0f}) for (const float y : {1.575f, 1.61f, 1.633f}) b.Spikes(1, turn, turn, y, 0.075f, {0, 0.3f, -0.2f}); }},
    {"Shaven", None, 0, kGathered},
    {"Flicked", SweptLeft, 1.44f, 1.405f, 0.04f},
    {"Wavy", SweptLeft, 1.41f, 1.37f, 0.01f, nullptr, 0.011f},
    {"Hedgehog", Short, 0, 1.43f, -0.02f, [](Barber& b) { b.Spikes(7, 0, 308, 1.6f, 0.045f, {0, 0.6f, 0}), b.Spikes(2, 0, 180, 1.634f, 0.06f); }},
    {"Streaked", SweptRight, 1.43f, 1.4f, 0.01f, [](Barber& b) { b.Streak(0, 26, 1.48f); }},
    {"Mane", Spiky, 1.4f, 1.32f, 0.04f, Swept},
    {"Pompadour", Back, 1.45f, 1.42f, -0.024f, [](Barber& b) { b.Strand({{0, 1.61f, -0.05f}, {0, 1.635f, 0.06f}, {0, 1.62f, 0.15f}, {0, 1.58f, 0.19f}}, 0.07f); }},
    {"Ponytail", Parted, 1.42f, kGathered, 0, ShortTail},
    {"Slicked", Back, 0, 1.41f, -0.01f, Swept},
};

// TopBun, HighTail and FrontBraid also serve the girls' table; a change meant for the staff alone
// needs a function of its own.
constexpr Hairdo kStaff[] = {
    {"Neat", Parted, 1.42f, 1.37f, -0.02f},
    {"LowBun", SweptLeft, 1.42f, kGathered, 0, LowBun},
    {"Bob", Parted, 1.37f, 1.35f, -0.015f, nullptr, 0, true},
    {"TopBun", Back, 1.43f, kGathered, 0, TopBun},
    {"Waves", SweptRight, 1.26f, 1.2f, 0.03f, nullptr, 0.012f},
    {"Short", SweptLeft, 1.44f, 1.41f, -0.02f},
    {"Braid", Parted, 1.42f, kGathered, 0, FrontBraid},
    {"Ponytail", Short, 1.43f, kGathered, 0, HighTail},
    {"Flipped", Parted, 1.39f, 1.34f, 0.05f},
};

// The strand starts at x = 0, so that the mirrored halves meet under the nose.
void Moustache(Barber& b) { b.BothSides([&] { b.Strand({{0, 1.406f, 0.099f}, {0.014f, 1.405f, 0.1f}, {0.03f, 1.399f, 0.095f}}, 0.005f); }); }
void Goatee(Barber& b) { b.Strand({{0, 1.374f, 0.088f}, {0, 1.356f, 0.088f}, {0, 1.33f, 0.09f}}, 0.014f); }
void Sideburns(Barber& b) { b.BothSides([&] { b.Strand({{0.101f, 1.48f, 0.02f}, {0.097f, 1.43f, 0.024f}, {0.078f, 1.388f, 0.04f}}, 0.014f); }); }

constexpr Hairdo kFacial[] = {
    {"None", None},
    {"Moustache", None, 0, 0, 0, Moustache},
    {"Goatee", None, 0, 0, 0, Goatee},
    {"Sideburns", None, 0, 0, 0, Sideburns},
    {"Musketeer", None, 0, 0, 0, [](Barber& b) { Moustache(b), Goatee(b); }},
};

// Rows are looked up by position in HairdoOf. The hair colour comes from row 1 of kGirls, the
// ponytail, so that index has to follow if rows are added above it.
constexpr Hairdo kPieces[] = {
    {"PigtailR", None, 0, 0, 0, [](Barber& b) { SideTail(b, 1, 1.57f, 1.33f, 0.036f); }, 0, false, kGirls[1].OwnHair},
    {"PigtailL", None, 0, 0, 0, [](Barber& b) { SideTail(b, -1, 1.57f, 1.33f, 0.036f); }, 0, false, kGirls[1].OwnHair},
    {"Drills", None, 0, 0, 0, Drills, 0, false, kGirls[1].OwnHair},
};
// clang-format on

}  // namespace

// The span views a table that lives for the whole run, so callers may keep it.
std::span<const Hairdo> GirlsHairdos() {
    return kGirls;
}
std::span<const Hairdo> BoysHairdos() {
    return kBoys;
}
std::span<const Hairdo> StaffHairdos() {
    return kStaff;
}
std::span<const Hairdo> FacialHairdos() {
    return kFacial;
}
const Hairdo& HairdoOf(HairPiece piece) {
    // The enumerator is the index and nothing checks it: kPieces needs one row for each HairPiece,
    // in the same order.
    return kPieces[static_cast<int>(piece)];
}

}  // namespace zv
