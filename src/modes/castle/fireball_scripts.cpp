/*
 * Moves the boss's two attacks and deals the damage of their balls. The boss must set Dracula
 * before Start, which takes the flight direction from his position. A ball can be destroyed by its
 * own trigger while the attack goes on, so the attack tests its refs before moving them.
 */
#include "modes/castle/fireball_scripts.h"

#include "engine/physics/collider.h"
#include "engine/scripting.h"
#include "modes/castle/foe_helpers.h"
#include "modes/castle/zelmont_script.h"

namespace zv {
namespace {

constexpr float kAttackSeconds = 10;
constexpr float kHighY = 8, kLowY = 7;
constexpr float kFirstBallAt = 1, kSecondBallAt = 2;
constexpr float kGrowRate = 10;
constexpr float kRollPerTravel = -36;
constexpr int kSmallDamage = 10;
constexpr int kBigDamage = 15;

int AwayFrom(const Node& boss, const Node& attack) {
    return boss.Position().x > attack.Position().x ? -1 : 1;
}

// The caller must have checked that the collider is the heroine's, since her script is fetched
// from its node and used at once.
void Burn(Node& fireball, const Node& explosion, Collider& heroine, int damage) {
    heroine.GetNode().Get<ZelvaniaZelmontScript>()->TakeDamage(damage);
    SpawnAt(explosion, fireball.Position());
    fireball.Destroy();
}

}  // namespace

void ZelvaniaTripleFireballScript::Start() {
    Direction = AwayFrom(*Dracula, GetNode());
}

void ZelvaniaTripleFireballScript::Update() {
    const float step = Speed * Time::Delta();
    for (int row = 1; row <= 3; ++row) {
        if (!Fireballs[row]) continue;
        Node& ball = *Fireballs[row];
        Vec3 at = ball.Position();
        // The same step moves the ball up or down and along, so its path slants at 45 degrees
        // until the row's height is reached.
        at.y = MoveTowards(at.y, kRowHeights[row], step);
        at.x += static_cast<float>(Direction) * step;
        ball.SetPosition(at);
    }
    if (TimerPassed(Timer, kAttackSeconds)) GetNode().Destroy();
}

void ZelvaniaDoubleFireballScript::Start() {
    Direction = AwayFrom(*Dracula, GetNode());
    SpawnAt(*LightningEffect, {GetNode().Position().x, kHighY, 0});
}

void ZelvaniaDoubleFireballScript::Update() {
    const float x = GetNode().Position().x;
    Timer += Time::Delta();
    // Lightning strikes a second ahead of a ball at the same height: at 0 s for the ball at 8, and
    // at 1 s for the ball at 7, which appears at 2 s.
    if (Timer > kFirstBallAt && !SpawnedFirst) {
        SpawnedFirst = true;
        SpawnAt(*LightningEffect, {x, kLowY, 0});
        FirstLavaball = SpawnAt(*Lavaball, {x, kHighY, 0}).SetLocalScale(0);
    }
    if (Timer > kSecondBallAt && !SpawnedSecond) {
        SpawnedSecond = true;
        SecondLavaball = SpawnAt(*Lavaball, {x, kLowY, 0}).SetLocalScale(0);
    }
    if (FirstLavaball) Roll(*FirstLavaball, FirstPosition);
    if (SecondLavaball) Roll(*SecondLavaball, SecondPosition);
    if (Timer <= kAttackSeconds) return;
    if (FirstLavaball) FirstLavaball->Destroy();
    if (SecondLavaball) SecondLavaball->Destroy();
    GetNode().Destroy();
}

void ZelvaniaDoubleFireballScript::Roll(Node& ball, float& travel) {
    ball.SetLocalScale(Eased(ball.LocalScale(), kOne, kGrowRate));
    // Zero would stay zero when multiplied, so the frame time starts it off; after that travel
    // grows by the factor 1 + Speed per frame, 1.1 for a Speed of 0.1.
    travel += travel == 0 ? Time::Delta() : travel * Speed;
    const float along = travel * static_cast<float>(Direction);
    ball.SetPosition(ball.Position() + Vec3(along, 0, 0));
    Vec3 angles = ball.EulerAngles();
    angles.z += along * kRollPerTravel;
    ball.SetEulerAngles(angles);
}

void ZelvaniaSmallFireballScript::OnTriggerEnter(Collider& other) {
    if (IsWhipTip(other)) {
        SpawnAt(*Explosion, GetNode().Position());
        GetNode().Destroy();
    } else if (IsNamedHeroine(other)) {
        Burn(GetNode(), *Explosion, other, kSmallDamage);
    }
}

void ZelvaniaBigFireballScript::OnTriggerEnter(Collider& other) {
    if (IsNamedHeroine(other)) Burn(GetNode(), *Explosion, other, kBigDamage);
}

}  // namespace zv
