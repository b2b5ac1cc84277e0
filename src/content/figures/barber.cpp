/*
 * Builds a head of hair from skinned lofts, tubes and spheres at several levels of detail.
 * HairMesh makes a Barber and calls Cut, which adds the cap, the fringe and sidelocks, the back,
 * and last the hairdo's own extras. Places on the scalp are a turn and a distance from the crown,
 * which Along and Falling turn into points. Shapes then pass through OnScalp or Hanging for their
 * texture coordinates and bone weights. A running counter varies the locks, so the order of calls
 * affects the result.
 */
#include "content/figures/barber.h"

#include <algorithm>
#include <cmath>

#include "content/figures/dye.h"
#include "content/figures/memo.h"
#include "engine/render/texture.h"

namespace zv {
namespace {

/// Hair lies on a dome over the brows' level and falls straight from its rim.
constexpr Vec3 kDomeCentre(0, 1.5f, -0.008f);
constexpr Vec3 kDomeRadii(0.122f, 0.146f, 0.124f);
// An exponent below 1 makes the dome fuller than an ellipsoid: halfway to the rim, sine and cosine
// are 0.707, and raised to 0.88 they become 0.737.
constexpr float kDomeFullness = 0.88f;
/// The way from the crown to the rim, in metres.
constexpr float kRim = 0.2f;
constexpr float kHairline = 1.565f;
constexpr float kShoulders = 1.315f;
constexpr float kNapeTuck = -0.03f;

constexpr Bone kHairBones[] = {
    Bone::Head,      Bone::Spine3,    Bone::FrontHair1,    Bone::FrontHair2,   Bone::FrontHair3,   Bone::BackHair1,
    Bone::BackHair2, Bone::BackHair3, Bone::RightHair1,    Bone::RightHair2,   Bone::RightHair3,   Bone::LeftHair1,
    Bone::LeftHair2, Bone::LeftHair3, Bone::RightHairLock, Bone::RightHairTip, Bone::LeftHairLock, Bone::LeftHairTip,
};

Vec3 Outward(float turn) {
    return {std::sin(glm::radians(turn)), 0, std::cos(glm::radians(turn))};
}

/// How far from the crown hair has come when it is at that height.
float DistanceTo(float y) {
    // Below the rim, distance grows metre for metre with the drop: a height of 1.3 is 0.2 + 0.2 =
    // 0.4 from the crown. Above it, the next line undoes the curve in Along for zero lift, and the
    // clamp gives heights over the crown a distance of 0.
    if (y <= kDomeCentre.y) return kRim + kDomeCentre.y - y;
    return kRim * std::acos(std::pow(Clamp01((y - kDomeCentre.y) / kDomeRadii.y), 1 / kDomeFullness)) / (kPi / 2);
}

// Counts on the three bones of a chain having consecutive values. The keys run from the lowest
// bone up, each 3 cm under the bone's rest position.
BoneWeights DownChain(Bone first, float y) {
    return WeightsAlong(y, {{RestOf(first + 2).Position.y - 0.03f, first + 2},
                            {RestOf(first + 1).Position.y - 0.03f, first + 1},
                            {RestOf(first).Position.y - 0.03f, first}});
}

std::vector<Vec3> Resampled(const std::vector<Vec3>& path, int pieces) {
    const std::vector<Vec3> smooth = SmoothPath(path, pieces);
    std::vector<Vec3> points;
    for (int i = 0; i <= pieces; ++i) points.push_back(smooth[i * (smooth.size() - 1) / pieces]);
    return points;
}

}  // namespace

Vec3 Barber::Along(float turn, float distance, float lift) const {
    const float angle = std::min(distance / kRim, 1.0f) * kPi / 2;
    // The float cosine of a quarter turn can come out slightly below zero, and a fractional power
    // of that would be NaN, hence the max.
    const float across = std::pow(std::sin(angle), kDomeFullness),
                up = std::pow(std::max(std::cos(angle), 0.0f), kDomeFullness);
    // The forehead is boxier than a dome.
    const float corners = 1 + 0.05f * std::pow(std::sin(glm::radians(2 * turn)), 2.0f) * (Outward(turn).z > 0);
    return kDomeCentre + (kDomeRadii + lift) * (Outward(turn) * across * corners + kUp * up) -
           kUp * std::max(distance - kRim, 0.0f);
}

Vec3 Barber::Scalp(float turn, float y, float lift) const {
    return Along(turn, DistanceTo(y), lift);
}

Vec3 Barber::Falling(float turn, float distance, float end, float lift, float flare) const {
    const float below = std::max(distance - kRim * 0.85f, 0.0f);
    const float share = below / std::max(end - kRim * 0.85f, 0.02f);
    const float wave = hairdo_.Wave * std::sin(below * 34) * Clamp01(below * 12);
    // Short hair follows the skull in towards the neck.
    const float nape =
        hairdo_.Length > 1.39f && Outward(turn).z < 0 ? 0.3f * std::max(distance - kRim - 0.06f, 0.0f) : 0;
    return Along(turn, distance, lift) + Outward(turn) * (flare * share * share + wave - nape);
}

// Gives the height where hair stops at a turn. The remainder folds turns past 180 back, so 272
// counts as 88 and both sides match. With a Length of 1.42, hair stops at 1.465 over the ear and
// comes down to 1.378 at the back.
float Barber::EndAt(float turn) const {
    turn = std::abs(std::remainder(turn, 360.0f));
    const bool gathered = hairdo_.Length == Hairdo::kGathered;
    const float length = gathered ? 1.4f : hairdo_.Length;
    // From afar no fringe is added, so for the styles listed before Back the cap itself comes down
    // to 1.5 over the forehead. Otherwise the hairline drops slightly sideways, from 1.565 at the
    // nose to 1.545 at 50 degrees.
    if (turn < 60) return detail_ == Detail::Far && hairdo_.Fringe < Fringe::Back ? 1.5f : kHairline - turn * 0.0004f;
    // Short hair leaves the ears free, and long hair stops at the shoulders.
    if (length > 1.39f)
        return Lerp(std::max(length, 1.465f), gathered ? 1.385f : Lerp(length, 1.35f, 0.6f), SmoothStep(92, 125, turn));
    return turn < 122 ? std::max(length, kShoulders) : length;
}

// Steps by the golden ratio's fraction, which spreads the values evenly without a random source:
// 0.618, 0.236, 0.854. Each new Barber repeats the same series, but an added or removed call
// shifts the values for the locks after it.
float Barber::Vary() {
    return std::fmod(++locks_ * 0.618034f, 1.0f);
}

// Reworks the vertices of the given shapes: normals lean outwards from the head, the texture runs
// from front to back alike on both sides, and hang picks the bones. Below the dome's centre, UvOf
// clamps the height to the patch's lower edge.
void Barber::OnScalp(Hang hang, Patch patch, const MeshBuilder::Shapes& shapes) {
    const BoneWeights head = BoneWeights::One(Index(Bone::Head));
    b_.Modify(shapes, [&](Vertex& vertex) {
        const Vec3 at = vertex.Position;
        // The origin sits at least 1 cm below the vertex, so this vector always has a length.
        // Under the dome's centre it points almost level.
        const Vec3 radial = Normalized(at - Vec3(0, std::min(at.y - 0.01f, kDomeCentre.y), kDomeCentre.z));
        // Lit mostly as one mass, which keeps the shadow's edge calm.
        if (glm::dot(vertex.Normal, radial) > -0.3f) vertex.Normal = Normalized(vertex.Normal + radial * 1.2f);
        vertex.Uv = UvOf(patch, {std::abs(std::atan2(at.x, at.z)) / kPi, (at.y - kDomeCentre.y) / kDomeRadii.y});
        // Down the back it slips under the satchel, and leaves the diary in view.
        if (hang == Hang::Loose && at.z < -0.1f)
            vertex.Position.z = Lerp(at.z, -0.1f, 0.6f * SmoothStep(1.44f, 1.3f, at.y));
        vertex.Skin = head;
        if (hang == Hang::Fringe)
            vertex.Skin = WeightsAlong(
                at.y,
                {{1.48f, Bone::FrontHair3}, {1.54f, Bone::FrontHair2}, {1.59f, Bone::FrontHair1}, {1.63f, Bone::Head}});
        if (hang == Hang::Sidelock) {
            const BoneWeights lock = WeightsAlong(
                at.y, {{1.35f, OnSide(Bone::RightHairTip, at.x)}, {1.43f, OnSide(Bone::RightHairLock, at.x)}});
            vertex.Skin = Mix(head, lock, 0.4f * SmoothStep(1.54f, 1.47f, at.y));
        }
        // Long hair rests on the back instead of swinging through it with the head.
        if (hang == Hang::Loose) vertex.Skin = WeightsAlong(at.y, {{1.18f, Bone::Spine3}, {1.4f, Bone::Head}});
    });
}

// The root decides whether the shape follows the back chain, the side chains or the head, so pass
// the point of attachment. Away from the middle, each vertex takes the chain of its own side.
void Barber::Hanging(Vec3 root, Patch patch, const MeshBuilder::Shapes& shapes) {
    b_.Modify(shapes, [&](Vertex& vertex) {
        const Bone chain = std::abs(root.x) < 0.05f ? Bone::BackHair1 : OnSide(Bone::RightHair1, vertex.Position.x);
        vertex.Skin = root.z > 0.03f ? BoneWeights::One(Index(Bone::Head)) : DownChain(chain, vertex.Position.y);
        // All but a ponytail come to rest on the shoulders, whichever way the head turns.
        if (chain != Bone::BackHair1 || root.y < kDomeCentre.y)
            vertex.Skin = Mix(vertex.Skin, BoneWeights::One(Index(Bone::Spine3)),
                              0.85f * SmoothStep(1.42f, 1.18f, vertex.Position.y));
        vertex.Uv = UvOf(patch, {0, 0});
    });
}

// Wraps the head in rings from the crown outwards, with one point for each turn. A column whose
// hair ends early repeats its end point: at the nose the hairline is 0.148 from the crown, so at
// Near the rings from 0.195 on meet there. The last distance, 1, is there to be cut down to the
// end.
void Barber::AddCap() {
    using Numbers = std::vector<float>;
    const Numbers turns = ByDetail(detail_, Numbers{0, 30, 56, 68, 95, 123, 152, 180, -152, -123, -95, -68, -56, -30},
                                   Numbers{0, 52, 70, 125, 180, -125, -70, -52}, Numbers{0, 62, 135, -135, -62});
    const Numbers distances = ByDetail(detail_, Numbers{0, 0.045f, 0.09f, 0.14f, 0.195f, 0.255f, 1},
                                       Numbers{0, 0.09f, 0.19f, 1}, Numbers{0, 0.11f, 1});
    // Close by, the cap is only the shadow between the locks. From afar it stands in for them.
    const bool backing = detail_ == Detail::Near && hairdo_.Length != Hairdo::kGathered;
    const float lift = ByDetail(detail_, backing ? -0.002f : 0.002f, 0.009f, 0.024f);
    const float flare = hairdo_.Length == Hairdo::kGathered ? kNapeTuck : hairdo_.Flare;

    std::vector<LoftRing> rings;
    for (const float distance : distances) {
        LoftRing& ring = rings.emplace_back();
        ring.Tint = Grey(detail_ == Detail::Near ? 0.8f : 0.9f);
        for (const float turn : turns) {
            const float end = DistanceTo(EndAt(turn));
            const float shortened = end > kRim && backing ? end - 0.025f : end;
            ring.Points.push_back(Falling(turn, std::min(distance, shortened), end, lift, end > kRim ? flare : 0));
        }
    }
    // Gathers the last edge into one dark point inside the head, which closes the cap from below.
    // It needs as many points as the other rings.
    LoftRing inside{std::vector(turns.size(), Vec3(0, 1.55f, -0.03f))};
    inside.Tint = Grey(0.4f);
    rings.push_back(inside);
    OnScalp(Hang::Loose, Patch::Hair, [&] { b_.Loft(rings, false, false); });
}

// Lofts one lock from rings of three points: two edges and a raised ridge between them. The rings
// start at the crown, or 0.09 from it when not Near, and stop at the height lock.End.
void Barber::AddLock(const Lock& lock, Hang hang, Patch patch) {
    const float end = DistanceTo(lock.End);
    const float start = detail_ == Detail::Near ? 0 : 0.09f;
    const int pieces = detail_ != Detail::Near ? 2 : end > 0.34f ? 7 : 5;
    const float shade = 0.9f + 0.1f * Vary();

    std::vector<LoftRing> rings;
    for (int i = 0; i <= pieces; ++i) {
        const float t = static_cast<float>(i) / pieces;
        // A long lock spends its first rings on the curve of the head.
        const float distance = Lerp(start, end, end > 0.34f && pieces > 2 ? std::pow(t, 1.3f) : std::pow(t, 1.1f));
        // Squaring makes the lock turn late: halfway along it has covered a quarter of the way
        // from FromTurn to ToTurn.
        const float turn = Lerp(lock.FromTurn, lock.ToTurn, t * t);
        const float taper = i == pieces                                    ? (lock.Blunt ? 0.8f : 0)
                            : i == pieces - 1 && !lock.Blunt && pieces > 2 ? 0.72f
                                                                           : 1;
        // The width follows the dome's girth, so locks narrow to a point at the crown instead of
        // piling up: at distance 0.1 a lock has 71% of its width.
        const float half = lock.Width / 2 * taper * std::sin(std::min(distance / kRim, 1.0f) * kPi / 2);
        const auto at = [&](float lift) {
            return Falling(turn, distance, end, lock.Lift + lift - (i == pieces ? lock.Dive : 0), lock.Flare);
        };
        const Vec3 across = Outward(turn * (hang == Hang::Sidelock ? Lerp(1, 0.6f, t) : 1) + 90) * half;
        // Over the crown its edges lie buried, so that ink lines part the locks only towards their ends.
        const Vec3 edge =
            at(-0.002f - (lock.Lift + 0.005f) * SmoothStep(0.2f, 0.13f, distance) * (patch == Patch::Hair));
        // Where the edges are buried, lock.Lift cancels out and they lie at -0.007, under the
        // cap's -0.002. The ridge stands up to 9 mm above the lock's lift.
        LoftRing& ring = rings.emplace_back(
            LoftRing{{edge - across, at(i == 0 ? -0.002f : 0.011f * taper - 0.002f), edge + across}});
        ring.Tint = Grey(shade * Lerp(1, 0.88f, SmoothStep(0.17f, 0.34f, distance)));
    }
    OnScalp(hang, patch, [&] { b_.Loft(rings, false, lock.Blunt); });
}

void Barber::AddFringe() {
    constexpr int kLocks = 7;
    for (int i = 0; i < kLocks && hairdo_.Fringe != Fringe::None; ++i) {
        const float across = 2.0f * i / (kLocks - 1) - 1, side = across < 0 ? -1 : 1, out = std::abs(across);
        Lock lock{across * 50, across * 50, 1.492f - 0.02f * out * out, 0.048f, 0.003f + 0.003f * (i % 2), -0.008f};
        switch (hairdo_.Fringe) {
            case Fringe::Wisps:
                lock.ToTurn = across * 47 + 4;
                lock.End += i == kLocks / 2 ? -0.018f : 0.008f * Vary();
                break;
            case Fringe::Blunt:
                lock.End = 1.497f;
                lock.Width = 0.043f;
                lock.Blunt = true;
                break;
            case Fringe::Parted:
                // The middle lock would lie on the parting. The others start near it and fall
                // away: the first on the right runs from 9 to 35 degrees and ends at 1.5.
                if (i == kLocks / 2) continue;
                lock.FromTurn = side * (out * 46 - 6);
                lock.ToTurn = side * (22 + out * 38);
                lock.End = 1.525f - 0.075f * out;
                break;
            case Fringe::SweptLeft:
            case Fringe::SweptRight: {
                const float way = hairdo_.Fringe == Fringe::SweptRight ? 1 : -1, along = across * way;
                lock.FromTurn -= way * 14;
                // For SweptRight the middle lock crosses from -14 to 16 degrees, while the
                // leftmost stays by the temple, going from -64 to -56.
                lock.ToTurn += along < -0.9f ? -way * 6 : way * (16 - 8 * along);
                lock.End = along < -0.9f ? 1.48f : 1.498f - 0.026f * along;
                lock.Width = 0.056f;
                break;
            }
            case Fringe::Spiky:
                lock.ToTurn = across * 54 + 16 * (Vary() - 0.5f);
                lock.End += 0.028f * (i % 2) - 0.008f;
                lock.Flare = 0.006f;
                break;
            case Fringe::Curtain:
                lock.ToTurn += across > 0 ? -4 : -8;
                lock.End = across > 0 ? 1.39f : 1.49f;
                lock.Width = 0.054f;
                break;
            case Fringe::Short:
                lock.End = 1.528f + 0.01f * Vary() - 0.02f * out * out;
                lock.Flare = 0;
                break;
            // Other styles end just under the hairline, where Dive sinks the blunt end into the
            // scalp instead of leaving a tip over the forehead.
            default:
                lock.End = kHairline - 0.014f - 0.035f * out * out;
                lock.Dive = 0.026f;
                lock.Flare = 0;
                lock.Blunt = true;
                lock.Lift += 0.004f;
                break;
        }
        AddLock(lock, Hang::Fringe);
    }
    // Sidelocks do not depend on the fringe: Fringe::None skips the loop above but still gets
    // here.
    if (hairdo_.Sidelocks == 0) return;
    const bool long_locks = hairdo_.Sidelocks < kShoulders;
    for (const float side : {-1.0f, 1.0f}) {
        // Locks that reach below the shoulders move forward to 52 degrees and flare out by 2.8 cm,
        // while shorter ones curl in by 2.2 cm.
        AddLock({side * 66, side * (long_locks ? 52 : 64), hairdo_.Sidelocks, 0.046f, 0.006f,
                 long_locks ? 0.028f : -0.022f, hairdo_.BluntEnds},
                Hang::Sidelock);
    }
}

void Barber::AddCombedBack() {
    for (const float turn : {88.0f, 125.0f, 161.0f, 199.0f, 235.0f, 272.0f}) {
        AddLock({turn, turn, EndAt(turn) - 0.014f, 0.082f, 0.007f, kNapeTuck}, Hang::FromHead);
    }
}

void Barber::AddBack() {
    constexpr int kLocks = 10;
    for (int i = 0; i < kLocks; ++i) {
        const float turn = Lerp(80.0f, 280.0f, static_cast<float>(i) / (kLocks - 1));
        // Tips differ by up to 8% of the hair's length: for hair ending at 1.165 that is 3.2 cm up
        // or down, and the tip turns by up to 6.4 degrees with it.
        const float ragged = hairdo_.BluntEnds ? 0 : (Vary() - 0.5f) * 0.16f * (kHairline - EndAt(turn));
        AddLock({turn, turn + ragged * 200, EndAt(turn) + ragged, 0.07f, 0.003f + 0.004f * (i % 2), hairdo_.Flare,
                 hairdo_.BluntEnds},
                Hang::Loose);
    }
}

// A Length of 0 leaves out everything but the extras. With Fringe::None the locks at the back are
// left out too, and the cap has to stand for them even at Near.
void Barber::Cut() {
    if (hairdo_.Length != 0) {
        AddCap();
        if (detail_ != Detail::Far) AddFringe();
        if (detail_ == Detail::Near && hairdo_.Fringe != Fringe::None)
            hairdo_.Length == Hairdo::kGathered ? AddCombedBack() : AddBack();
    }
    if (hairdo_.Extras) hairdo_.Extras(*this);
}

// The path must not be empty, since its first point is the root that Hanging goes by.
void Barber::Tail(const std::vector<Vec3>& path, float radius) {
    Hanging(path[0], Patch::Hair, [&] {
        const std::vector<float> radii = detail_ == Detail::Far
                                             ? std::vector{radius * 0.8f, radius * 1.2f, 0.0f}
                                             : std::vector{radius * 0.4f, radius, radius, radius * 0.65f, 0.0f};
        b_.Paint(Grey(0.95f)).Tube(Resampled(path, ByDetail(detail_, 7, 4, 2)), radii, ByDetail(detail_, 6, 4, 3));
        if (detail_ != Detail::Near) return;
        // Two strands part from the bunch towards its end.
        for (const float side : {-1.0f, 1.0f}) {
            std::vector<Vec3> strand = Resampled(path, 7);
            strand.pop_back();
            // The offset is zero at the root and reaches 85% of the radius at index 5, so the
            // strands leave the bunch gradually, one to each side.
            for (size_t i = 0; i < strand.size(); ++i)
                strand[i] += Vec3(side, 0, -0.4f * side) * radius * std::sqrt(i / 5.0f) * 0.85f;
            b_.Paint(Grey(0.84f + 0.12f * Vary())).Tube(strand, {radius * 0.2f, radius * 0.55f, radius * 0.5f, 0}, 3);
        }
    });
}

void Barber::Braid(const std::vector<Vec3>& path, float radius) {
    if (detail_ != Detail::Near) return Tail(path, radius * 0.9f);
    constexpr int kPlaits = 9;
    // Ten pieces give eleven points, so points[i + 1] still exists for the loose tip, where i is
    // 9.
    const std::vector<Vec3> points = Resampled(path, kPlaits + 1);
    for (int i = 0; i <= kPlaits; ++i) {
        const Vec3 step = points[i + 1] - points[i];
        const float girth = radius * (1 - 0.035f * i);
        // Each plait slants across the last, and the final one is the loose tip.
        const Vec3 slant = kRight * girth * (i == kPlaits ? 0 : i % 2 ? 0.55f : -0.55f);
        // Each piece starts 0.45 of a step early and ends 0.45 of a step late, so neighbours
        // overlap without gaps.
        Hanging(path[0], Patch::Hair, [&] {
            b_.Paint(Grey(i % 2 ? 1 : 0.86f))
                .Tube({points[i] - step * 0.45f + slant, points[i] + step * 0.2f + slant * 0.5f,
                       points[i] + step * 0.8f - slant * 0.3f, points[i + 1] + step * 0.45f - slant},
                      {0, girth * 0.85f, girth * 0.75f, 0}, 5);
        });
    }
    Hanging(path[0], Patch::Ribbon, [&] { b_.Paint(Grey(1)).Sphere(points[kPlaits], radius * 0.65f, 5); });
}

void Barber::Drill(Vec3 root, float length, float radius) {
    const Vec3 axis(0.12f * (root.x < 0 ? -1 : 1), -1, 0);
    const int coils = ByDetail(detail_, 5, 2, 1);
    std::vector<LoftRing> rings;
    for (int i = 0; i <= 2 * coils; ++i) {
        const float t = static_cast<float>(i) / (2 * coils);
        // Odd rings are wide and even ones narrow, and both ends close to a point: at Near the
        // first three measure 0, 0.94 and 0.54 of the radius.
        const float width = i % (2 * coils) == 0 ? 0 : radius * (1 - 0.65f * t) * (i % 2 ? 1 : 0.62f);
        // Slanted rings read as a spiral.
        rings.push_back(
            LoftRing::Around(root + axis * length * t, axis + Vec3(0.3f, 0, 0.2f), width, ByDetail(detail_, 7, 4, 3)));
        rings.back().Tint = Grey(i % 2 ? 1 : 0.66f);
    }
    Hanging(root, Patch::Hair, [&] { b_.Loft(rings, false, false); });
}

void Barber::Bun(Vec3 centre, float radius) {
    Hanging(centre, Patch::Hair, [&] { b_.Paint(Grey(0.94f)).Sphere(centre, radius, ByDetail(detail_, 8, 5, 3)); });
}

void Barber::Strand(const std::vector<Vec3>& path, float radius) {
    if (detail_ == Detail::Far) return;
    OnScalp(Hang::FromHead, Patch::Hair, [&] {
        b_.Paint(Grey(0.95f))
            .Tube(Resampled(path, ByDetail(detail_, 5, 2, 2)), {radius * 0.7f, radius, radius * 0.7f, 0}, 3);
    });
}

void Barber::Spikes(int count, float from_turn, float to_turn, float y, float length, Vec3 sweep) {
    for (int i = 0; i < count; i += ByDetail(detail_, 1, 1, 3)) {
        // Both turns are included, so a circle from 0 to 360 would put the first and last tuft in
        // one place. A single tuft has no span to divide and stands at from_turn.
        const float turn = count == 1 ? from_turn : Lerp(from_turn, to_turn, static_cast<float>(i) / (count - 1));
        const Vec3 root = Scalp(turn, y, -0.012f);
        const Vec3 out = Normalized(root - kDomeCentre) * length * (0.85f + 0.4f * Vary());
        std::vector<Vec3> path = {root, root + out * 0.55f + sweep * length * 0.3f, root + out + sweep * length};
        if (detail_ != Detail::Near) path.erase(path.begin() + 1);
        OnScalp(Hang::FromHead, Patch::Hair, [&] {
            std::vector<LoftRing> rings;
            for (size_t at = 0; at < path.size(); ++at) {
                const float radius = at + 1 == path.size() ? 0 : 0.038f - 0.014f * at;
                rings.push_back(LoftRing::Around(path[at], path.back() - root, radius, ByDetail(detail_, 4, 3, 3)));
            }
            b_.Paint(Grey(0.88f + 0.12f * Vary())).Loft(rings, false, false);
        });
    }
}

void Barber::Curls(int count, float from_turn, float to_turn, float y, float radius) {
    for (int i = 0; i < count && detail_ != Detail::Far; i += ByDetail(detail_, 1, 2, 1)) {
        const Vec3 centre =
            Scalp(Lerp(from_turn, to_turn, static_cast<float>(i) / (count - 1)), y + 0.015f * Vary(), -0.004f);
        OnScalp(Hang::FromHead, Patch::Hair,
                [&] { b_.Paint(Grey(0.86f + 0.14f * Vary())).Sphere(centre, radius, ByDetail(detail_, 7, 4, 3)); });
    }
}

// A lift of 12 mm clears the fringe's locks, which have 10 mm at most, and Hang::Fringe makes it
// move with them. As the patch is not Hair, AddLock leaves its edges unburied.
void Barber::Streak(float turn, float to_turn, float end) {
    if (detail_ != Detail::Far) AddLock({turn, to_turn, end, 0.026f, 0.012f, -0.01f}, Hang::Fringe, Patch::Streak);
}

void Barber::Tie(Vec3 at, float radius, Patch patch) {
    if (detail_ == Detail::Near) Hanging(at, patch, [&] { b_.Paint(Grey(1)).Sphere(at, radius, 6); });
}

void Barber::Bow(Vec3 at, float size, Patch patch) {
    if (detail_ == Detail::Far) return;
    Tie(at, size * 0.25f, patch);
    Hanging(at, patch, [&] {
        for (const float side : {-1.0f, 1.0f}) {
            b_.Paint(Grey(1)).At(at, {0, 0, side * 20}, [&] {
                const auto loop = [&](float along, float girth) {
                    return LoftRing::Around({side * along * size, 0, 0}, kRight, girth * size,
                                            ByDetail(detail_, 6, 4, 3));
                };
                // The scale presses the loop to 45% of its depth, and Pop ends it before the other
                // side is built.
                b_.Push({}, {}, {1, 1, 0.45f}).Loft({loop(0, 0), loop(0.7f, 0.42f), loop(1, 0.32f)}).Pop();
            });
        }
    });
}

std::span<const Bone> HairBones() {
    return kHairBones;
}

// Each run of model makes a new Barber, so the variation of the locks starts over for each detail.
MeshPtr HairMesh(const Hairdo& hairdo) {
    const auto model = [&](MeshBuilder& b, Detail detail) {
        b.Slot(0, {.Shader = Shader::ToonOutline,
                   .MainTexture = HairTexture(hairdo.OwnHair, hairdo.OwnEyes),
                   .OverlayTex = Texture::Named("figures/hair_sheen"),
                   .BlendAmount = 1,
                   .Dye = HairDye});
        Barber(b, hairdo, detail).Cut();
    };
    return Memo([&] { return BuildSkinned(std::string(hairdo.Name), kHairBones, RestOf(Bone::Head).Position, model); },
                &hairdo);
}

}  // namespace zv
