#include "driver/commands/castle_duel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "content/castle/castle_level.h"
#include "driver/commands/castle_heroine.h"
#include "engine/animation/animation.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "modes/castle/dracula_script.h"
#include "modes/castle/fireball_scripts.h"

namespace zv {
namespace {

using Plan = LordDuel::Plan;
using Footing = LordDuel::Footing;
using Shot = LordDuel::Shot;

/// How far from his head she stands to strike it: her whip's tip comes down there at the top of a jump.
constexpr float kStrikeDistance = 2;
constexpr float kStrikeTolerance = 0.25f;
/// She goes round him to strike from his other side when there is this much more room behind her there.
constexpr float kMoreRoom = 0.5f;
/// Frames from the jump to the lash, so that the lash cracks near the jump's top, at the height of his head.
constexpr int kLashDelay = 9;
/// The arena's ends: its west wall, and the face of the portcullis, which is 0.4 m deep.
constexpr float kWestWall = castle::kArenaLeftX, kPortcullis = castle::kBossWallX - 0.2f;

/// How far ahead she looks, and the latest jump she considers.
constexpr int kHorizonSteps = 55;
constexpr int kLatestJump = 30;
/// A miss by less than this counts as a hit.
constexpr float kMargin = 0.06f;
/// What a plan costs besides the distance, in metres, that it leaves her from where she wants to be.
constexpr float kJumpCost = 0.5f, kCrouchCost = 0.25f;
/// Plans that pass further from harm are worth more, up to this much further.
constexpr float kEnoughClearance = 0.3f;
constexpr float kNever = std::numeric_limits<float>::infinity();

/// Where she is and how she moves, as a plan is tried out.
struct Body {
    float X = 0;
    /// Above the floor.
    float Feet = 0;
    float Rise = 0;
    bool Grounded = true;
};

/// What a plan is tried against.
struct Arena {
    const std::vector<Shot>* Shots = nullptr;
    float Floor = 0;
    float Radius = 0;
    float Walk = 0, JumpSpeed = 0, Gravity = 0;
    /// Where the lord stands, while his touch hurts.
    std::optional<float> Lord;
    float Goal = 0;
    float Left = 0, Right = 0;
};

struct Outcome {
    /// How near harm came, and when it first came too near.
    float Clearance = kNever;
    float FirstHit = kNever;
    float EndX = 0;
};

/// Where a shot will be after so many seconds, going on as it went.
Vec2 Flown(const Shot& shot, float seconds) {
    const float frames = seconds * Time::kFramesPerSecond;
    const float travel =
        shot.Growth == 1 ? frames : shot.Growth * (std::pow(shot.Growth, frames) - 1) / (shot.Growth - 1);
    return {shot.At.x + shot.Step * travel, MoveTowards(shot.At.y, shot.Level, shot.Fall * seconds)};
}

/// How far she is from harm: below zero, she is hit.
float Separation(const Body& body, float height, float seconds, const Arena& arena) {
    float nearest = kNever;
    // Shots move after her step has been judged against them.
    const float shots_seconds = std::max(0.0f, seconds - Time::kFrameLength);
    for (const Shot& shot : *arena.Shots) {
        const Vec2 then = Flown(shot, shots_seconds);
        const float across = std::abs(then.x - body.X) - arena.Radius - shot.Radius;
        const float above_her = then.y - arena.Floor - shot.Radius - (body.Feet + height);
        const float below_her = body.Feet - (then.y - arena.Floor + shot.Radius);
        nearest = std::min(nearest, std::max({across, above_her, below_her}));
    }
    if (arena.Lord) nearest = std::min(nearest, std::abs(body.X - *arena.Lord) - ZelvaniaDraculaScript::kContactReach);
    return nearest;
}

/// Plays the plan out in steps, as her movement does.
Outcome TryOut(const Plan& plan, Body body, const Arena& arena) {
    Outcome outcome;
    bool jumped = !body.Grounded;
    const float dt = Time::kStepLength;
    const float way = plan.Ground == Footing::Left ? -1.0f : plan.Ground == Footing::Right ? 1.0f : 0.0f;
    // A walk towards the goal ends there.
    const bool toward_goal = way != 0 && (arena.Goal - body.X) * way > 0;
    for (int step = 1; step <= kHorizonSteps; ++step) {
        const float seconds = static_cast<float>(step) * dt;
        const bool jumps_now =
            !jumped && plan.JumpAt >= 0 && seconds * Time::kFramesPerSecond >= static_cast<float>(plan.JumpAt);
        if (jumps_now) {
            jumped = true;
            body.Grounded = false;
            body.Rise = arena.JumpSpeed;
        }
        bool crouched = false;
        if (body.Grounded && !jumped) {
            body.X = toward_goal ? MoveTowards(body.X, arena.Goal, arena.Walk * dt) : body.X + way * arena.Walk * dt;
            crouched = plan.Ground == Footing::Crouch;
        } else if (!body.Grounded) {
            body.X += plan.Air * arena.Walk * dt;
            body.Rise -= arena.Gravity * dt;
            body.Feet += body.Rise * dt;
            if (body.Feet <= 0) {
                body.Feet = body.Rise = 0;
                body.Grounded = true;
            }
        }
        body.X = Clamp(body.X, arena.Left, arena.Right);
        const float clearance = Separation(
            body, crouched ? ZelvaniaZelmontScript::kCrouchingHeight : ZelvaniaZelmontScript::kStandingHeight, seconds,
            arena);
        outcome.Clearance = std::min(outcome.Clearance, clearance);
        if (clearance < kMargin && outcome.FirstHit == kNever) outcome.FirstHit = seconds;
    }
    outcome.EndX = body.X;
    return outcome;
}

/// Lower is better: first the plans that keep her unhurt, nearest where she wants to be; then those hit latest.
struct Ranking {
    bool Hurt = false;
    float Cost = 0;

    bool operator<(const Ranking& other) const { return Hurt != other.Hurt ? !Hurt : Cost < other.Cost; }
};

Ranking Rank(const Plan& plan, const Outcome& outcome, const Arena& arena) {
    if (outcome.FirstHit != kNever) return {true, -outcome.FirstHit - 0.01f * outcome.Clearance};
    float cost = std::abs(outcome.EndX - arena.Goal) - std::min(outcome.Clearance, kEnoughClearance);
    if (plan.JumpAt >= 0) cost += kJumpCost;
    if (plan.Ground == Footing::Crouch) cost += kCrouchCost;
    return {false, cost};
}

/// The plans she chooses from: on the ground, every footing with every jump soon or none; in the air, a push.
std::vector<Plan> Choices(bool grounded) {
    std::vector<Plan> plans;
    for (const float air : {-1.0f, 0.0f, 1.0f}) {
        if (!grounded) {
            plans.push_back({Footing::Stand, -1, air});
            continue;
        }
        for (const Footing ground : {Footing::Stand, Footing::Crouch, Footing::Left, Footing::Right}) {
            if (air == 0) plans.push_back({ground, -1, 0});
            for (int jump = 0; jump <= kLatestJump; ++jump) plans.push_back({ground, jump, air});
        }
    }
    return plans;
}

/// Fire that she can't yet tell the way of: a shot just seen, or one still to appear from a lava attack, each of whose
/// balls comes after a flash of lightning where it will.
bool FireToCome(Scene& scene, const std::vector<Shot>& shots) {
    constexpr int kSeenEnough = 3;
    for (const Shot& shot : shots) {
        if (shot.Seen < kSeenEnough) return true;
    }
    for (const ZelvaniaDoubleFireballScript* lava : scene.FindAll<ZelvaniaDoubleFireballScript>()) {
        if (!lava->SpawnedSecond) return true;
    }
    return false;
}

/// Whether the fire of the attack he has begun will leave his hand within so many seconds, as his gesture shows.
bool CastsWithin(const ZelvaniaDraculaScript& lord, float seconds) {
    if (lord.AttackID == 0 || lord.NewAttack) return false;
    const ClipState& cast = (*lord.Character)[ZelvaniaDraculaScript::AttackClip(lord.AttackID)];
    return cast.Speed > 0 && (ZelvaniaDraculaScript::kCastAt - cast.Time) / cast.Speed < seconds;
}

bool CanBeHurt(const ZelvaniaDraculaScript& lord) {
    return lord.GetNode().Position().y > 0 && !lord.NewTeleportEffect;
}

/// Where his head is hit: his own middle until the head is found.
float HeadX(Scene& scene, const ZelvaniaDraculaScript& lord) {
    const Ref<ZelvaniaBossHeadScript> head = scene.FindFirst<ZelvaniaBossHeadScript>();
    return (head ? head->GetNode() : lord.GetNode()).Position().x;
}

/// A whip's length from his head, on her side of him unless the other has clearly more room behind it to get out of the
/// way of his fire. Once his touch hurts, she can't cross him, and keeps to her side.
float StrikeSpot(float here, float head, bool can_be_hurt, const Arena& arena) {
    const float left = head - kStrikeDistance, right = head + kStrikeDistance;
    const float mine = here < head ? left : right, other = here < head ? right : left;
    if (can_be_hurt) return Clamp(mine, arena.Left, arena.Right);
    const auto room = [&](float spot) { return spot < head ? spot - arena.Left : arena.Right - spot; };
    return room(other) > room(mine) + kMoreRoom ? other : mine;
}

/// Sets the controls for the plan's first frame. A jump is pressed afresh: held on from the frame before, it does
/// nothing.
void Apply(const Plan& plan, bool grounded, float here, float goal, bool& jump_held) {
    const bool jump = grounded && plan.JumpAt == 0 && !jump_held;
    jump_held = jump;
    if (!grounded || plan.JumpAt == 0) {
        SetScripted(Button::VaniaJump, jump);
        SetScripted(Axis::VaniaHorizontal, plan.Air);
        return;
    }
    switch (plan.Ground) {
        case Footing::Stand:
            break;
        case Footing::Crouch:
            SetScripted(Axis::VaniaVertical, -1);
            break;
        case Footing::Left:
        case Footing::Right: {
            const float way = plan.Ground == Footing::Left ? -1.0f : 1.0f;
            // Walking to the goal ends there.
            if ((goal - here) * way <= 0 || std::abs(goal - here) > kStrikeTolerance / 2) {
                SetScripted(Axis::VaniaHorizontal, way);
            }
            break;
        }
    }
}

/// Adds the ball to what is seen now, moving as it has since it was seen before.
void See(std::vector<Shot>& seen, const std::vector<Shot>& before, Node& ball, float level, float fall) {
    const auto same = [&](const Shot& shot) { return shot.Ball == ball; };
    if (std::any_of(seen.begin(), seen.end(), same)) return;
    Shot shot{ball, ball.Position()};
    shot.Level = level;
    shot.Fall = fall;
    if (const Ref<SphereCollider> sphere = ball.Get<SphereCollider>()) shot.Radius = sphere->Radius();
    const auto old = std::find_if(before.begin(), before.end(), same);
    if (old != before.end()) {
        shot.Seen = old->Seen + 1;
        shot.Step = shot.At.x - old->At.x;
        const float last = std::abs(old->Step), now = std::abs(shot.Step);
        if (last > 0 && now > last) shot.Growth = now / last;
    }
    seen.push_back(shot);
}

}  // namespace

const ZelvaniaDraculaScript* LordDuel::Awake(Scene& scene) {
    const Ref<ZelvaniaDraculaScript> lord = scene.FindFirst<ZelvaniaDraculaScript>();
    return lord && lord->IsEnabled() ? &*lord : nullptr;
}

void LordDuel::SeeShots(Scene& scene) {
    std::vector<Shot> seen;
    // Fireballs fall to their rows as they fly; what else burns keeps its height.
    for (const ZelvaniaTripleFireballScript* bolts : scene.FindAll<ZelvaniaTripleFireballScript>()) {
        for (int row = 1; row < bolts->Fireballs.Size(); ++row) {
            const float level = ZelvaniaTripleFireballScript::kRowHeights[row];
            if (bolts->Fireballs[row]) See(seen, shots_, *bolts->Fireballs[row], level, bolts->Speed);
        }
    }
    const auto keeping_height = [&](Node& ball) { See(seen, shots_, ball, ball.Position().y, 0); };
    for (ZelvaniaSmallFireballScript* ball : scene.FindAll<ZelvaniaSmallFireballScript>())
        keeping_height(ball->GetNode());
    for (ZelvaniaBigFireballScript* ball : scene.FindAll<ZelvaniaBigFireballScript>()) keeping_height(ball->GetNode());
    shots_ = std::move(seen);
}

void LordDuel::Steer(Scene& scene, const ZelvaniaZelmontScript& heroine, const ZelvaniaDraculaScript& lord) {
    SeeShots(scene);
    const Vec3 here = heroine.GetNode().Position();
    if (heroine.grounded) floor_ = here.y;
    // Hurt, she has no control; midway through a lash on the ground, neither.
    if (heroine.Injured || !heroine.CanMove) {
        lash_in_ = -1;
        return;
    }
    if (lash_in_ >= 0 && lash_in_-- == 0) SetScripted(Button::VaniaAttack, true);
    if (heroine.Attacking && heroine.grounded) return;

    const bool can_be_hurt = CanBeHurt(lord);
    Arena arena;
    arena.Shots = &shots_;
    arena.Floor = floor_;
    arena.Radius = heroine.MyController->Radius();
    arena.Walk = heroine.walkSpeed;
    arena.JumpSpeed = heroine.jumpSpeed;
    arena.Gravity = heroine.gravity;
    arena.Left = kWestWall + arena.Radius;
    arena.Right = kPortcullis - arena.Radius;
    if (can_be_hurt) arena.Lord = lord.GetNode().Position().x;
    const bool present = lord.GetNode().Position().y > 0;
    const float head = HeadX(scene, lord);
    arena.Goal = present ? StrikeSpot(here.x, head, can_be_hurt, arena) : here.x;

    const Body body{here.x, here.y - floor_, heroine.moveDirection.y, heroine.grounded};
    const bool toward_left = head < here.x;
    const bool facing = FacesLeft(heroine) == toward_left;
    const bool at_spot = present && std::abs(here.x - arena.Goal) <= kStrikeTolerance;
    if (heroine.grounded && at_spot) {
        const Plan stand{};
        const Plan strike{Footing::Stand, 0, 0};
        if (!facing && TryOut(stand, body, arena).FirstHit == kNever) {
            // Crouching, she turns where she is.
            SetScripted(Axis::VaniaVertical, -1);
            SetScripted(Axis::VaniaHorizontal, toward_left ? -1.0f : 1.0f);
            return;
        }
        // A strike leaves her in the air, where fire still to come may catch her.
        const float airborne = 2 * heroine.jumpSpeed / heroine.gravity;
        const bool fire_to_come = FireToCome(scene, shots_) || CastsWithin(lord, airborne);
        if (facing && can_be_hurt && !fire_to_come && TryOut(strike, body, arena).FirstHit == kNever) {
            Apply(strike, true, here.x, arena.Goal, jump_held_);
            lash_in_ = kLashDelay;
            return;
        }
    }

    std::optional<Plan> best;
    Ranking best_rank;
    for (const Plan& plan : Choices(heroine.grounded)) {
        // Before the lash of a strike she must not turn away from him.
        if (lash_in_ >= 0 && plan.Air != 0 && (plan.Air < 0) != toward_left) continue;
        const Ranking rank = Rank(plan, TryOut(plan, body, arena), arena);
        if (!best || rank < best_rank) {
            best = plan;
            best_rank = rank;
        }
    }
    Apply(*best, heroine.grounded, here.x, arena.Goal, jump_held_);
}

}  // namespace zv
