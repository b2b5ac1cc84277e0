/*
 * Builds a listening place from two new nodes, one at the target and one at the hiding spot, and
 * hands both to the spy script. The spot is turned towards the target before anything is hung on
 * it, so that the bush, placed ahead in the spot's own axes, comes between her and the talk.
 */
#include "content/talk/spy_spot.h"

#include "content/day/school_day.h"
#include "content/player/prompt.h"
#include "content/props/outdoors.h"
#include "content/props/paints.h"
#include "content/props/set_piece.h"
#include "engine/render/camera.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "social/listening/spy_script.h"

namespace zv {
namespace {

const Vec3 kSpyLens{0.5f, 1.3f, 0.3f};
// Low enough for the listening view to clear it.
constexpr float kCoverAhead = 0.9f;

}  // namespace

SpyScript& AddSpySpot(SchoolDay& day, std::string_view name, const Vec3& at, const Vec3& target) {
    Node& aim = day.GetScene().NewNode(fmt::format("{}Target", name)).SetPosition(target);
    Node& spot = day.GetScene().NewNode(name).SetPosition(at);
    spot.Face(aim.Position());
    PlaceProp(spot, props::Bush(paint::kBlossom), kForward * kCoverAhead, 0);

    auto& spy = spot.Add<SpyScript>();
    spy.Zelvire = day.The<ZelvireScript>();
    spy.PromptBar = InterfaceOf(day.GetScene()).PromptBar;
    spy.Prompt = AddPrompt(spot, {.A = "Listen In", .Offset = {0, 1.2f, 0}, .Reach = 1.5f});
    spy.Prompt->SetEnabled(false);
    spy.SpyTarget = aim;
    spy.SpySpot = spot;
    // The lens sits to one side of the spot's line to the target, so it needs its own LookAt: the
    // spot's facing alone would aim it past the talk. It starts inactive.
    Node& lens = spot.AddChild("SpyCamera", kSpyLens).SetActive(false);
    lens.LookAt(aim.Position());
    Camera& camera = lens.Add<Camera>();
    camera.Depth = 1;
    camera.FieldOfView = 32;
    spy.SpyCamera = lens;
    return spy;
}

}  // namespace zv
