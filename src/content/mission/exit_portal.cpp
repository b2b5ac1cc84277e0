/*
 * Puts a lantern gateway with a banner at the mission's exit and hands it to the mission's
 * referee. The posts, banner and signs are one mesh on a single node, which also carries the
 * prompt for leaving; the referee receives both the node and the prompt.
 */
#include "content/day/school_day.h"
#include "content/mission/mission_parts.h"
#include "content/player/prompt.h"
#include "content/props/paints.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "modes/mission/mission_mode_script.h"
#include "player/prompts/prompt_script.h"

namespace zv {
namespace {

using namespace paint;

constexpr float kHalfSpan = 1.6f, kPostHeight = 2.6f;

/// Two lantern posts with a hanging banner, that stand in the gateway once the work is done.
MeshPtr PortalMesh() {
    MeshBuilder b;
    b.FloorShadow({0, 0, 0}, {2 * kHalfSpan + 0.6f, 0.8f}, 0.3f);
    b.MirrorX([&] {
        b.Paint(kInk).Cylinder({kHalfSpan, 0, 0}, {kHalfSpan, kPostHeight, 0}, 0.07f, 8);
        b.Paint(kStone).BevelBox({kHalfSpan, 0.1f, 0}, {0.36f, 0.2f, 0.36f}, 0.03f);
        b.Paint(kLamp).Lathe({kHalfSpan, kPostHeight, 0},
                             {{0.001f, 0}, {0.16f, 0.06f}, {0.19f, 0.22f}, {0.15f, 0.4f}, {0.001f, 0.44f}});
        b.Paint(kVermilion).Torus({kHalfSpan, kPostHeight + 0.2f, 0}, 0.19f, 0.025f, 12, 4);
    });
    b.Paint(kInk).Cylinder({-kHalfSpan, kPostHeight - 0.2f, 0}, {kHalfSpan, kPostHeight - 0.2f, 0}, 0.035f, 6);
    // The banner, and its gold chevrons that point the way out.
    b.Paint(kTeal).Panel({0, kPostHeight - 0.55f, 0.01f}, {1.8f, 0.66f}, kForward);
    b.Paint(kTeal).Panel({0, kPostHeight - 0.55f, -0.01f}, {1.8f, 0.66f}, -kForward);
    for (const float side : {1.0f, -1.0f}) {
        // Puts the signs 0.01 in front of the banner on either side.
        const float z = 0.02f * side;
        for (int n = 0; n < 3; ++n) {
            const float x = (static_cast<float>(n) - 1) * 0.45f;
            // The heights centre on 2.05, which is kPostHeight - 0.55 written out, so a new post
            // height has to be carried over here. On both faces the tips point to +x.
            b.Paint(kGold).Extrude({{x - 0.12f, 2.22f}, {x + 0.08f, 2.05f}, {x - 0.12f, 1.88f}, {x - 0.04f, 2.05f}}, z,
                                   z + 0.01f * side);
        }
    }
    return b.Build("ExitPortal");
}

}  // namespace

void AddExitPortal(SchoolDay& day, MissionModeScript& referee) {
    // The mesh stands on its own y = 0, so its feet come 1 below the origin of MissionExit.
    Node& portal = day.World.Place("MissionExit").AddChild("ExitPortal", {0, -1, 0});
    portal.Add<MeshRenderer>(PortalMesh());
    // The offset is from the portal's node, which puts the prompt 0.4 above the origin of
    // MissionExit.
    PromptScript& prompt = AddPrompt(portal, {.A = "Exfiltrate", .Offset = {0, 1.4f, 0}, .Reach = 2.5f});
    referee.ExitPortalPrompt = prompt;
    referee.ExitPortal = portal;
}

}  // namespace zv
