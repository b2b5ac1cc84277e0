/*
 * Reads the words of a gait and lays its motion over a posed moment. `ReadGait` starts from a
 * plain walk or run and amends it word by word. `AddGait` then turns a time into a phase, asks
 * `Step` for the two feet half a cycle apart, and moves the body and arms by the same phase. The
 * swing of the arms is set, while the rest is added to the dials.
 */
#include "clips/gait.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace zv::clips {
namespace {

constexpr float kTurn = 2.0f * kPi;
constexpr float kSlowestRun = 2.4f;

const std::pair<std::string_view, float Gait::*> kStyleWords[] = {
    {"cycles", &Gait::Cycles},   {"contact", &Gait::Contact},   {"lift", &Gait::Lift},
    {"bounce", &Gait::Bounce},   {"sway", &Gait::Sway},         {"twist", &Gait::Twist},
    {"roll", &Gait::Roll},       {"crawl", &Gait::Crawl},       {"swing", &Gait::RightSwing},
    {"swing", &Gait::LeftSwing}, {"rswing", &Gait::RightSwing}, {"lswing", &Gait::LeftSwing}};

Gait PlainGait(float speed) {
    const bool runs = std::abs(speed) >= kSlowestRun;
    Gait gait;
    gait.Speed = speed;
    // A contact of 0 leaves it to `AddGait` to work one out from the stride.
    gait.Contact = runs ? 0.0f : 0.58f;
    gait.Lift = runs ? 30.0f : 6.0f;
    gait.Bounce = runs ? 3.0f : 1.0f;
    gait.Sway = runs ? 0.7f : 1.5f;
    gait.Twist = runs ? 9.0f : 5.0f;
    gait.Roll = runs ? 50.0f : 38.0f;
    gait.RightSwing = gait.LeftSwing = runs ? 42.0f : 17.0f;
    return gait;
}

struct Footfall {
    Vec3 Offset;
    float Pitch;
};

/// A foot that lands at phase 0 and then moves back at exactly the gait's speed until it lifts.
Footfall Step(const Gait& gait, float stride, float contact, float lift, float phase) {
    // The contact tells a run here, not the speed, so a written `contact` of 0.5 or more gives
    // even a fast gait a walker's step.
    const bool runs = contact < 0.5f;
    // At 1.2 m/s and a cycle of 1 second the stride is 120 cm, and with a contact of 0.58 the foot
    // goes back 69.6 cm, from 32 in front to 37.6 behind. Going backward, stride and travel are
    // negative.
    const float travel = stride * contact;
    // The heel rises behind the body, so a leg reaches further back than forward.
    const float front = travel * (gait.Speed < 0 ? 0.55f : runs ? 0.42f : 0.46f);
    const float heel_strike = -gait.Roll * (runs ? 0.1f : 0.42f);
    const float lands = gait.Speed > 0 ? heel_strike : gait.Roll * 0.6f;
    const float leaves = gait.Speed > 0 ? gait.Roll : heel_strike * 0.5f;
    if (phase < contact) {
        const float u = phase / contact;
        // The foot lies flat from 0.22 to 0.5 of the contact and then rolls up: at 0.75 it has a
        // quarter of `leaves`.
        const float push = std::max(0.0f, (u - 0.5f) / 0.5f);
        return {{0, 0, front - travel * u}, lands * (1 - glm::smoothstep(0.0f, 0.22f, u)) + leaves * push * push};
    }
    const float u = (phase - contact) / (1 - contact);
    // The foot leaves and meets the ground still moving back, which a runner's leg has no room to do in full.
    const float carry = (stride - travel) * (runs ? 0.45f : 0.8f) * u * (1 - u) * (1 - 2 * u);
    // `carry` is zero at both ends of the swing, so it changes the speed at which the foot lifts
    // and lands but not the place. A factor of 1 in it would match the ground's speed in full.
    const float forward = front - travel + travel * glm::smoothstep(0.0f, 1.0f, u) - carry;
    const float height = lift * std::sin(kPi * std::pow(u, 0.8f));
    const float trail = runs ? 25.0f * std::sin(kPi * u) * (1 - u) * 2 : 0.0f;
    return {{0, height, forward}, glm::mix(leaves, lands, glm::smoothstep(0.05f, 0.95f, u)) + trail};
}

}  // namespace

void ReadGait(Cursor& words, bool mirrored, std::optional<Gait>& gait) {
    if (const auto speed = words.TryNumber()) gait = PlainGait(*speed);
    if (!gait) words.Fail("expected a speed in metres per second");
    while (!words.Done()) {
        std::string word = words.Word("a word of style");
        if (mirrored && word == "rswing") {
            word = "lswing";
        } else if (mirrored && word == "lswing") {
            word = "rswing";
        }
        if (std::ranges::none_of(kStyleWords, [&](const auto& style) { return style.first == word; })) {
            words.Fail(fmt::format("a gait has no '{}'", word));
        }
        const float value = words.Number("a number");
        // The loop must not stop at the first match: `swing` is listed twice, once for each arm.
        for (const auto& [name, field] : kStyleWords) {
            if (name == word) (*gait).*field = value;
        }
    }
    // `Step` divides by the contact and by the rest of the cycle, so neither may be 0 there. A
    // contact of 0 passes here because `AddGait` replaces it.
    if (gait->Cycles < 1 || gait->Contact < 0 || gait->Contact > 0.9f) {
        words.Fail("a gait has 1 or more cycles, and a contact below 0.9");
    }
}

void AddGait(const Gait& gait, float length, float time, Moment& moment) {
    constexpr float kRunnersReach = 70.0f;
    const float cycle = length / gait.Cycles;
    const float stride = gait.Speed * cycle / kCentimetre;
    // A runner's foot travels at most 70 cm on the ground: a stride of 210 cm gives a contact of
    // 0.33. A stride of 0 divides to infinity and ends at 0.4.
    const float contact = gait.Contact > 0 ? gait.Contact : std::min(0.4f, kRunnersReach / std::abs(stride));
    const float phase = time / cycle;
    const float direction = gait.Speed < 0 ? -1.0f : 1.0f;
    // 1 while the right leg is furthest forward, and while the body is over the right foot.
    const float reach = direction * std::cos(kTurn * (phase + (contact < 0.5f ? 0.1f : 0.0f)));
    const float support = std::cos(kTurn * (phase - contact / 2));

    Dials& added = moment.Added;
    for (const Side side : kSides) {
        const float own = glm::fract(phase + (side == kRightSide ? 0.0f : 0.5f));
        const Footfall foot = Step(gait, stride, contact, gait.Lift, own);
        added.At(Dial::Foot, side) += foot.Offset;
        added.At(Dial::Toe, side).x += foot.Pitch;
        if (gait.Crawl > 0) {
            added.At(Dial::Hand, Other(side)) += Step(gait, stride, contact, gait.Crawl, own).Offset;
        } else {
            moment.Swing[side] = -Sign(side) * reach * (side == kRightSide ? gait.RightSwing : gait.LeftSwing);
        }
    }
    // A walker vaults over the standing leg, and a runner sinks into it.
    const float rise = (2 * support * support - 1) * (contact < 0.5f ? -1.0f : 1.0f);
    // `rise - 1` runs from -2 to 0, so a positive bounce only lowers the hips from the height in
    // the keys.
    added[Dial::Hips] += Vec3(gait.Sway * support, gait.Bounce * (rise - 1), 0);
    // The twists of pelvis, spine and head have the factors -1, 1.9 and -0.9, and the leans -1,
    // 1.3 and -0.3. Each set adds up to zero, so a change to one needs a change to another to keep
    // the balance.
    added[Dial::Pelvis] += Vec3(0, -gait.Twist * reach, -gait.Sway * support);
    added[Dial::Spine] += Vec3(0, 1.9f * gait.Twist * reach, 1.3f * gait.Sway * support);
    added[Dial::Head] += Vec3(0, -0.9f * gait.Twist * reach, -0.3f * gait.Sway * support);
}

}  // namespace zv::clips
