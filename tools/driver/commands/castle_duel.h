#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/ref.h"

namespace zv {

class Node;
class Scene;
class ZelvaniaDraculaScript;
class ZelvaniaZelmontScript;

/// The castle game's fight with its lord, played a frame at a time from what the screen shows: where he stands and
/// whether he can be hurt, which way she faces, and the fire in flight. She keeps her whip's length from his head and
/// lashes it at the top of a jump, and she ducks, jumps or steps out of the way of whatever would reach her soon.
class LordDuel {
public:
    /// The lord once his fight has begun; null before.
    static const ZelvaniaDraculaScript* Awake(Scene& scene);

    /// Sets her controls for the next frame.
    void Steer(Scene& scene, const ZelvaniaZelmontScript& heroine, const ZelvaniaDraculaScript& lord);

    /// What she does on the ground until she jumps, if she does.
    enum class Footing { Stand, Crouch, Left, Right };

    /// A way to play the next second.
    struct Plan {
        Footing Ground = Footing::Stand;
        /// In frames from now; none if negative.
        int JumpAt = -1;
        /// The push to either side once in the air.
        float Air = 0;
    };

    /// Something in flight that would hurt her: along the floor as it has gone over the last frames, and up or down
    /// to the height it keeps.
    struct Shot {
        Ref<Node> Ball;
        Vec3 At{0};
        /// How far along it went in the last frame, and how much longer that was than the frame before.
        float Step = 0;
        float Growth = 1;
        float Level = 0;
        /// How fast it falls or rises to its level.
        float Fall = 0;
        float Radius = 0;
        /// For how many frames it has been seen: it takes three to tell how it moves.
        int Seen = 1;
    };

private:
    void SeeShots(Scene& scene);

    std::vector<Shot> shots_;
    /// Frames until the lash of a strike under way; none if negative.
    int lash_in_ = -1;
    bool jump_held_ = false;
    float floor_ = 0;
};

}  // namespace zv
