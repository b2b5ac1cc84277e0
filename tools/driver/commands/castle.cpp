// Playing the castle game as a player watching the screen would, rather than by buttons fixed in advance.

#include <optional>

#include "driver/commands/castle_duel.h"
#include "driver/commands/castle_heroine.h"
#include "driver/registry.h"
#include "modes/castle/breakable_scripts.h"
#include "modes/castle/dracula_script.h"
#include "modes/castle/witch_script.h"
#include "modes/castle/zombie_script.h"

namespace zv {
namespace {

/// How far to either side her whip reaches; it takes a fifth of a second to get there.
constexpr float kWhipReach = 2.5f;
/// How far above or below her something is still on her floor.
constexpr float kSameFloor = 3;
/// Close enough to a goal to stop walking.
constexpr float kArrived = 0.15f;

/// Where the things are that she may whip now: the risen zombies, the witch, and what breaks.
std::vector<Vec3> Targets(Scene& scene) {
    std::vector<Vec3> targets;
    for (const ZelvaniaZombieScript* zombie : scene.FindAll<ZelvaniaZombieScript>()) {
        if (zombie->Walk && !zombie->Sink && !zombie->Dying) targets.push_back(zombie->GetNode().Position());
    }
    for (const ZelvaniaWitchScript* witch : scene.FindAll<ZelvaniaWitchScript>()) {
        if (witch->HP > 0) targets.push_back(witch->GetNode().Position());
    }
    for (const ZelvaniaJarScript* jar : scene.FindAll<ZelvaniaJarScript>()) {
        if (!jar->Destroyed) targets.push_back(jar->GetNode().Position());
    }
    for (const ZelvaniaCandlestickScript* candlestick : scene.FindAll<ZelvaniaCandlestickScript>()) {
        if (!candlestick->Destroyed) targets.push_back(candlestick->GetNode().Position());
    }
    return targets;
}

/// The nearest thing on her floor to either side, if any.
std::optional<Vec3> Nearest(Scene& scene, const Vec3& here) {
    std::optional<Vec3> nearest;
    for (const Vec3& target : Targets(scene)) {
        if (std::abs(target.y - here.y) > kSameFloor) continue;
        if (!nearest || std::abs(target.x - here.x) < std::abs(nearest->x - here.x)) nearest = target;
    }
    return nearest;
}

/// Sets the controls for a frame of play: she lashes the nearest thing within reach, turning to it first, and
/// otherwise walks towards the goal, if there is one. True once she is there.
bool Steer(Scene& scene, const ZelvaniaZelmontScript& heroine, std::optional<float> goal) {
    const Vec3 here = heroine.GetNode().Position();
    const std::optional<Vec3> target = Nearest(scene, here);
    if (target && std::abs(target->x - here.x) <= kWhipReach) {
        const bool left = target->x < here.x;
        if (FacesLeft(heroine) == left) {
            SetScripted(Button::VaniaAttack, true);
        } else {
            SetScripted(Axis::VaniaHorizontal, left ? -1.0f : 1.0f);
        }
        return false;
    }
    if (!goal) return false;
    const float way = *goal - here.x;
    if (std::abs(way) <= kArrived) return true;
    SetScripted(Axis::VaniaHorizontal, way < 0 ? -1.0f : 1.0f);
    return false;
}

/// `fight SECONDS [X]`: plays the castle game's heroine for that long, whipping what comes within reach on her floor;
/// given X, she walks there meanwhile and it ends when she arrives, failing if she has not in time. Once the lord's
/// fight has begun she fights him instead, and it ends when he falls. It fails if she dies.
const Keyword<Action> kFight("fight", [](Words& words) -> Action {
    const int frames = FramesIn(words.Seconds());
    const std::optional<float> goal = words.Left() > 0 ? std::optional(words.Number()) : std::nullopt;
    return [frames, goal](Driver& driver) {
        driver.EnsureStarted();
        LordDuel duel;
        for (int frame = 0; frame < frames; ++frame) {
            const ZelvaniaZelmontScript& heroine = CastleHeroine(driver);
            if (heroine.Health <= 0) throw Error("she died at x {:.2f}", heroine.GetNode().Position().x);
            LetGoOfHeroine();
            Scene& scene = driver.GetScene();
            const ZelvaniaDraculaScript* lord = LordDuel::Awake(scene);
            if (lord && lord->Health <= 0) return;
            if (lord) {
                duel.Steer(scene, heroine, *lord);
            } else if (!heroine.Attacking && heroine.grounded) {
                // Midway through a lash or a jump, the buttons do nothing.
                if (Steer(scene, heroine, goal)) return;
            }
            driver.RunFrames(1);
        }
        LetGoOfHeroine();
        if (goal) throw Error("she did not reach x {:.2f} in time", *goal);
    };
});

}  // namespace
}  // namespace zv
