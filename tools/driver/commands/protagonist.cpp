// Walking the protagonist about, and reporting on her.

#include "driver/registry.h"
#include "driver/scripted_input.h"
#include "engine/core/time.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"
#include "home/house/home_camera_script.h"
#include "home/house/home_zelvire_script.h"
#include "player/camera/orbit_camera.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_screen.h"
#include "player/zelvire/zelvire_state.h"

namespace zv {

// Starts the driver first, so that there is a scene to search. Callers get a plain reference and
// need no check, as a missing protagonist throws.
ZelvireScript& FindProtagonist(Driver& driver) {
    driver.EnsureStarted();
    const Ref<ZelvireScript> zelvire = driver.GetScene().FindFirst<ZelvireScript>(Search::All);
    if (!zelvire) throw Error("the protagonist is not in this scene");
    return *zelvire;
}

namespace {

// Distance to the goal over the ground; height is judged apart, by `kSameFloor`.
constexpr float kArrived = 0.15f;
/// A person may be walking too, and is never reached more closely.
constexpr float kBesidePerson = 0.7f;
/// Where something solid stands on the goal, this is as near as she needs to get.
constexpr float kNearEnough = 1.3f;
constexpr float kCornerReached = 0.14f;
// With a goal straight above her on the next storey the ground distance is near 0, and only this
// limit keeps the walk from ending there.
constexpr float kSameFloor = 2;
constexpr int kFramesPerCheck = 20;
// Moving less than this between two checks, 20 frames apart, counts as being held up.
constexpr float kLeastProgress = 0.1f;
constexpr int kChecksUntilStuck = 45;
// Bounds a walk that keeps moving but does not arrive, such as one after a goal that moves away:
// 600 seconds of frames.
constexpr int kMostFrames = 600 * Time::kFramesPerSecond;
constexpr float kCameraTurnShare = 0.08f;
constexpr float kAimPerDegree = 0.03f;

/// Plays as a player would: pushes the stick along the path, swings the camera behind her, and opens what is shut.
class Walk {
public:
    // The goal is a function, asked again at every use, so a moving target is followed.
    Walk(Driver& driver, std::function<Vec3()> goal)
        : driver_(driver), zelvire_(FindProtagonist(driver)), goal_(std::move(goal)) {}
    // Scripted axes keep their value until set again, so they are released here, also when `Run`
    // ends by an exception.
    ~Walk() { LetGo(); }

    // Each turn of the loop steers for one frame. Every 20th first checks progress, tries to get
    // past an obstacle and plans the path anew.
    void Run(float reach = kArrived) {
        Vec3 checked_at = Here();
        for (int frame = 0; !IsWithin(reach); ++frame) {
            if (frame % kFramesPerCheck == 0) {
                // `exchange` stores the present position and hands back the one from the last
                // check. Frame 0 has no earlier check to compare with.
                const bool held_up = frame > 0 && Distance(std::exchange(checked_at, Here()), Here()) < kLeastProgress;
                // Held up this close, she counts as arrived, unless a shut door is what stops her.
                if (held_up && IsWithin(kNearEnough) && !FacesShutDoor()) return;
                if (held_up) GetPast();
                if (setbacks_ > kChecksUntilStuck || frame > kMostFrames) {
                    throw Error("she is stuck at {:.2f} {:.2f} {:.2f}", Here().x, Here().y, Here().z);
                }
                // Also runs at frame 0, which fills `corners_` before `NextCorner` indexes it.
                Plan();
            }
            Steer(NextCorner() - Here());
            driver_.RunFrames(1);
        }
    }

private:
    Vec3 Here() const {
        // The reference becomes empty when the scene that held her is gone, as may happen during
        // any frame run on the way.
        if (!zelvire_) throw Error("the scene ended on the way");
        return Facet<ZelvireMethods>(zelvire_).Position();
    }

    bool IsWithin(float reach) const {
        const Vec3 gap = goal_() - Here();
        return Length(Flat(gap)) < reach && std::abs(gap.y) < kSameFloor;
    }

    void Plan() {
        const NavPath path = Navigation::Of(driver_.GetScene()).FindPath(Here(), goal_());
        corners_ = path.Corners;
        // The goal itself comes last, so the list is not empty even if no path was found; she then
        // heads straight for it.
        corners_.push_back(goal_());
        next_ = 0;
        // Only a path more than 1 shorter than the best so far clears the setbacks. With a best of
        // 12, a path of 11.5 changes nothing, while 10.9 becomes the new best. Pacing to and fro
        // before an obstacle therefore still ends as stuck.
        if (path.Length() < shortest_ - 1) {
            shortest_ = path.Length();
            setbacks_ = 0;
        }
    }

    // Passes over corners already reached, but stops at the last one, which is the goal.
    Vec3 NextCorner() {
        while (next_ + 1 < corners_.size() && Length(Flat(corners_[next_] - Here())) < kCornerReached) ++next_;
        return corners_[next_];
    }

    // The stick is relative to the camera: a way straight ahead gives vertical 1, and one 90
    // degrees to the right gives horizontal 1. Meanwhile the camera swings towards the way by a
    // share of the angle, so the stick drifts back to straight ahead.
    void Steer(const Vec3& way) {
        const float turn =
            DeltaAngle(YawOf(Facet<ZelvireScreen>(zelvire_).MainCamera->GetNode().Forward()), YawOf(way));
        SetScripted(Axis::Horizontal, std::sin(turn * kDegToRad));
        SetScripted(Axis::Vertical, std::cos(turn * kDegToRad));
        // Dividing by the camera's mouse speed gives a faster setting a smaller push.
        SetScripted(Axis::MouseX, turn * kCameraTurnShare / Facet<ZelvireScreen>(zelvire_).OrbitCamera->MouseSpeed);
    }

    bool FacesShutDoor() const {
        const Ref<PromptScript> prompt = Facet<ZelvireHands>(zelvire_).NearestPrompt;
        // The label tells a shut door from an open one, as both have a prompt of the door type.
        return prompt && prompt->OwnerType == PromptOwnerType::Door && prompt->LabelText(kPromptA).ends_with("Open");
    }

    void GetPast() {
        // Odd setbacks try the door if there is one; the others, and odd ones without a door, step
        // aside.
        if (++setbacks_ % 2 == 1 && FacesShutDoor()) return OpenDoor();
        // Round whoever or whatever is in the way, by each side in turn.
        const float side = setbacks_ / 2 % 2 == 0 ? 100 : -100;
        Steer(Euler(0, side, 0) * (NextCorner() - Here()));
        // `Steer` has just set this axis, and it would go on turning the camera through all the
        // frames below, changing the direction the stick stands for.
        SetScripted(Axis::MouseX, 0);
        driver_.RunFrames(kFramesPerCheck);
    }

    void OpenDoor() {
        // Otherwise she would go on pushing the stick while the button is held.
        LetGo();
        SetScripted(Button::A, true);
        // Holds the button until the prompt no longer offers to open, for a second at most. If the
        // door stays shut, the next check in `Run` counts another setback.
        for (int frame = 0; frame < Time::kFramesPerSecond && FacesShutDoor(); ++frame) driver_.RunFrames(1);
        SetScripted(Button::A, false);
        driver_.RunSeconds(0.4f);
    }

    static void LetGo() {
        for (const Axis axis : {Axis::Horizontal, Axis::Vertical, Axis::MouseX}) SetScripted(axis, 0);
    }

    Driver& driver_;
    // A `Ref` and not a plain reference, so that `Here` can notice that she is gone.
    Ref<ZelvireScript> zelvire_;
    std::function<Vec3()> goal_;
    std::vector<Vec3> corners_;
    size_t next_ = 0;
    float shortest_ = std::numeric_limits<float>::infinity();
    int setbacks_ = 0;
};

/// At home there is no path to follow: she is steered straight at the goal, relative to the room's camera, so a
/// script names a point on each leg of the way.
class HomeWalk {
public:
    HomeWalk(Driver& driver, HomeZelvireScript& zelvire) : driver_(driver), zelvire_(zelvire) {}
    ~HomeWalk() { LetGo(); }

    void Run(const Vec3& goal) {
        Vec3 checked_at = Here();
        // Height is left out here, unlike in `Walk`, so only the ground distance to the named
        // point counts.
        for (int frame = 0; Length(Flat(goal - Here())) >= kAtHomeArrived; ++frame) {
            // The position is exchanged only when a check is due, as the conditions before it cut
            // the rest short. The limit is half that of `Walk`, 0.05 in 20 frames, and the first
            // failure throws, since there is no way round to try.
            if (frame > 0 && frame % kFramesPerCheck == 0 &&
                Distance(std::exchange(checked_at, Here()), Here()) < kLeastProgress / 2) {
                throw Error("she is stuck at {:.2f} {:.2f} {:.2f}", Here().x, Here().y, Here().z);
            }
            if (!zelvire_->CanMove) throw Error("she stopped walking at {:.2f} {:.2f}", Here().x, Here().z);
            const Vec3 way = Normalized(Flat(goal - Here()));
            const Vec3 forward = Normalized(Flat(zelvire_->HomeCamera->GetNode().Forward()));
            SetScripted(Axis::Vertical, glm::dot(way, forward));
            // The second vector is the camera's right: a forward of (0, 0, 1) gives (1, 0, 0).
            SetScripted(Axis::Horizontal, glm::dot(way, Vec3(forward.z, 0, -forward.x)));
            driver_.RunFrames(1);
        }
    }

private:
    /// Her turn eases, so a closer goal would have her circle it.
    static constexpr float kAtHomeArrived = 0.2f;

    Vec3 Here() const {
        if (!zelvire_) throw Error("the scene ended on the way");
        return zelvire_->GetNode().Position();
    }

    static void LetGo() {
        for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) SetScripted(axis, 0);
    }

    Driver& driver_;
    Ref<HomeZelvireScript> zelvire_;
};

/// Her avatar at home, if this is the home.
Ref<HomeZelvireScript> AtHome(Driver& driver) {
    driver.EnsureStarted();
    // A scene with a `ZelvireScript` does not count as the home, and the result is then empty.
    return driver.GetScene().FindFirst<ZelvireScript>(Search::All) ? Ref<HomeZelvireScript>()
                                                                   : driver.GetScene().FindFirst<HomeZelvireScript>();
}

const Keyword<Action> kWalk("walk", [](Words& words) -> Action {
    // More than one word left means coordinates; a single one is an object's name.
    if (words.Left() > 1) {
        return [point = words.Vector()](Driver& driver) {
            if (const Ref<HomeZelvireScript> home = AtHome(driver)) return HomeWalk(driver, *home).Run(point);
            Walk(driver, [=] { return point; }).Run();
        };
    }
    return [name = words.Text()](Driver& driver) {
        driver.EnsureStarted();
        const Ref<Node> target = driver.FindObject(name);
        if (const Ref<HomeZelvireScript> home = AtHome(driver)) return HomeWalk(driver, *home).Run(target->Position());
        // Up to the front of a piece of furniture; for anything else, just enough to tell its side of a wall.
        const Ref<BoxCollider> box = target->Get<BoxCollider>();
        // A solid box 1 deep puts the goal 0.9 before its centre: half the depth and 0.4 to stand
        // in.
        const float ahead = box && !box->IsTrigger() && !box->IsPassable() ? box->Size().z / 2 + 0.4f : 0.03f;
        // The target is asked for its position at each call, so someone who walks is followed. The
        // temporary `Walk` releases the sticks at the end of this statement.
        Walk(driver, [=] {
            return target->Position() + target->Forward() * ahead;
        }).Run(target->Get<CharacterController>() ? kBesidePerson : kArrived);
    };
});

/// `face "OBJECT"` or `face X Y Z` turns her and the camera that way, as a short cut to addressing its prompt.
const Keyword<Action> kFace("face", [](Words& words) -> Action {
    const auto point = words.Left() > 1 ? std::optional(words.Vector()) : std::nullopt;
    // The name is read only if no point was, as no words would be left for it.
    return [point, name = point ? "" : words.Text()](Driver& driver) {
        ZelvireScript& zelvire = FindProtagonist(driver);
        Facet<Behaviour>(zelvire).GetNode().Face(point ? *point : driver.FindObject(name).Position());
        // Her yaw is read after `Face` has turned her, so the camera takes the new direction.
        Facet<ZelvireScreen>(zelvire).OrbitCamera->SetAngles(Facet<Behaviour>(zelvire).GetNode().EulerAngles().y, 15);
        driver.RunFrames(4);
    };
});

/// `aim "OBJECT" ["PART"]` turns the camera, or the raised phone, on to it with the look axes.
const Keyword<Action> kAim("aim", [](Words& words) -> Action {
    const std::string name = words.Text();
    return [name, part = words.Left() > 0 ? words.Text() : name](Driver& driver) {
        const ZelvireScript& zelvire = FindProtagonist(driver);
        const Ref<Node> target = driver.FindObject(name).FindDescendant(part);
        // Corrects the aim every frame for a full second, even once it is on target, so a moving
        // target is followed too.
        for (int frame = 0; frame < Time::kFramesPerSecond; ++frame) {
            const Ref<Collider> box = target->Get<Collider>();
            const Node& eye = Facet<ZelvireScreen>(zelvire).MainCamera->GetNode();
            // Aims at the middle of the collider if there is one, as an object's origin may lie at
            // its edge. The direction starts from the eye while aiming, and otherwise from her own
            // position.
            const Vec3 way =
                (box ? box->WorldBounds().Center() : target->Position()) -
                (Facet<ZelvireState>(zelvire).Aiming ? eye.Position() : Facet<ZelvireMethods>(zelvire).Position());
            const Vec3 wanted = ToEuler(LookRotation(way)), now = eye.EulerAngles();
            // The push shrinks with the error: 20 degrees off gives 0.6, and 2 degrees gives 0.06.
            SetScripted(Axis::MouseX, DeltaAngle(now.y, wanted.y) * kAimPerDegree);
            SetScripted(Axis::MouseY,
                        Facet<ZelvireState>(zelvire).Aiming ? DeltaAngle(wanted.x, now.x) * kAimPerDegree : 0);
            driver.RunFrames(1);
        }
        // Left as they are, the axes would go on turning the camera in later commands.
        SetScripted(Axis::MouseX, 0);
        SetScripted(Axis::MouseY, 0);
    };
});

/// `armed`
const Keyword<Condition> kArmed("armed", [](Words&) -> Condition {
    return [](Driver& driver) { return Facet<ZelvireMethods>(FindProtagonist(driver)).Armed(); };
});

/// `near X Y Z METRES`
const Keyword<Condition> kNear("near", [](Words& words) -> Condition {
    const Vec3 point = words.Vector();
    return [point, reach = words.Number()](Driver& driver) {
        // Measured in all three dimensions, so a difference in height counts, unlike in the
        // arrival test of a walk.
        return Distance(Facet<ZelvireMethods>(FindProtagonist(driver)).Position(), point) < reach;
    };
});

/// `sanity N`: hers is N, to a hundredth.
const Keyword<Condition> kSanityIs("sanity", [](Words& words) -> Condition {
    return [wanted = words.Number()](Driver& driver) {
        return std::abs(Facet<ZelvireMethods>(FindProtagonist(driver)).Sanity() - wanted) < 0.01f;
    };
});

const Keyword<Printout> kProtagonist("protagonist", [](Words&) -> Printout {
    return [](Driver& driver) -> nlohmann::ordered_json {
        const ZelvireScript& zelvire = FindProtagonist(driver);
        return {{"position", ToJson(Facet<ZelvireMethods>(zelvire).Position())},
                {"sanity", ToJson(Facet<ZelvireMethods>(zelvire).Sanity())},
                {"bloodiness", ToJson(Facet<ZelvireMethods>(zelvire).Bloodiness())},
                {"armed", Facet<ZelvireMethods>(zelvire).Armed()},
                {"can_move", Facet<ZelvireActions>(zelvire).CanMove}};
    };
});

// Short cuts to a state that would take a murder to reach.
const Keyword<Action> kSanity("sanity", [](Words& words) -> Action {
    // Shares its word with the condition above; the type of the keyword tells setting from
    // testing.
    return
        [sanity = words.Number()](Driver& driver) { Facet<ZelvireMethods>(FindProtagonist(driver)).SetSanity(sanity); };
});

const Keyword<Action> kBloodiness("bloodiness", [](Words& words) -> Action {
    return [blood = words.Number()](Driver& driver) {
        Facet<ZelvireMethods>(FindProtagonist(driver)).SetBloodiness(blood);
    };
});

}  // namespace
}  // namespace zv
