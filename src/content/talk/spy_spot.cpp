#include "content/talk/spy_spot.h"

#include <string>

#include "content/day/school_day.h"
#include "content/player/prompt.h"
#include "content/props/outdoors.h"
#include "content/props/paints.h"
#include "content/props/set_piece.h"
#include "engine/render/camera.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "social/listening/spy_script.h"

namespace zv {
namespace {

// The listening view: from over her shoulder, down on to the speakers' heads.
const Vec3 kSpyLens{0.5f, 1.3f, 0.3f};
constexpr float kLensFieldOfView = 32;
constexpr float kCoverAhead = 0.9f;
constexpr float kHeads = 1;

}  // namespace

SpyScript& AddSpySpot(SchoolDay& day, std::string_view name, const Vec3& talk, const Vec3& at) {
    const std::string prefix(name);
    Node& target = day.GetScene().NewNode(prefix + "SpyTarget").SetPosition(talk + kUp * kHeads);
    Node& spot = day.GetScene().NewNode(prefix + "SpySpot").SetPosition(at);
    spot.Face(target.Position());
    // Her cover: a flowering bush between her and them, low enough for the listening view to clear.
    PlaceProp(spot, props::Bush(paint::kBlossom), kForward * kCoverAhead, 0);

    auto& spy = spot.Add<SpyScript>();
    spy.Zelvire = day.The<ZelvireScript>();
    spy.PromptBar = InterfaceOf(day.GetScene()).PromptBar;
    spy.Prompt = AddPrompt(spot, {.A = "Listen In", .Offset = {0, 1.2f, 0}, .Reach = 1.5f});
    spy.Prompt->SetEnabled(false);
    spy.SpyTarget = target;
    spy.SpySpot = spot;
    Node& lens = spot.AddChild(prefix + "SpyCamera", kSpyLens).SetActive(false);
    lens.LookAt(target.Position());
    Camera& camera = lens.Add<Camera>();
    camera.Depth = 1;
    camera.FieldOfView = kLensFieldOfView;
    spy.SpyCamera = lens;
    return spy;
}

}  // namespace zv
