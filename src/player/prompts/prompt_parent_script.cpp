/*
 * Turns the prompts in view into widgets: a set of buttons for the one she addresses and squares
 * for others. The first prompt to call `Allows` in a step triggers `BeginStep`, which empties
 * `shown_` and takes fresh facts about her; prompts that pass their own tests then add themselves
 * with `NoteShown`. `LateUpdate` draws from that list without clearing it, so a frame without a
 * step of its own still draws the last step's prompts.
 */
#include "player/prompts/prompt_parent_script.h"

#include "engine/render/camera.h"
#include "engine/scripting.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "player/zelvire/zelvire_script.h"

namespace zv {
namespace {

constexpr float kRowStep = 76;
/// What a row's plate adds to the width of its text.
constexpr float kPlatePadding = 104;
constexpr float kScreenMargin = 60;
/// Clear of the prompt bar and the subtitles.
constexpr float kLowestRow = -370;
constexpr float kPopInScale = 0.8f;
constexpr float kPopInRate = 22;
constexpr Color kSuspiciousText = Color::Hex(0xFF6A55);
constexpr Color kIdleCircle{0.5f, 0.5f, 0.5f, 1};
/// Her figure, as the camera sees it: a marker of someone she hides would float on her.
constexpr float kHerHalfWidth = 0.25f, kHerHeight = 1.65f;

struct Installed : System {
    Ref<PromptParentScript> Parent;
};

// For text of blanks alone the search gives npos, which the minimum turns into the text's size, so
// `substr` returns an empty view instead of throwing.
std::string_view WithoutIndent(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

}  // namespace

Ref<PromptParentScript> PromptParentScript::Of(Scene& scene) {
    return scene.GetSystem<Installed>().Parent;
}

// `PromptScript::OnCreate` asks `Of` once and `Step` does nothing while the answer is null, so
// this has to run before the prompts are created.
void PromptParentScript::Install() {
    GetScene().GetSystem<Installed>().Parent = this;
}

void PromptParentScript::BeginStep() {
    const ZelvireScript& zelvire = *Zelvire;
    const StanceType stance = zelvire.Stance.Current();
    step_ = Time::StepCount();
    shown_.clear();
    crouching_ = stance == StanceType::Crouching;
    free_ = zelvire.CanMove && stance != StanceType::Crawling && !zelvire.Aiming && !zelvire.Mopping &&
            !zelvire.NearRavoza && !zelvire.IsPaused();
    // Her position and the view volume keep their old values here; prompts do not read them in
    // such a step, since `Allows` gives false and `Step` returns first.
    if (!free_) return;
    her_position_ = zelvire.Position();
    view_volume_ = zelvire.MainCamera->GetView().Volume;
}

const Node& PromptParentScript::BearerOf(const PromptScript& prompt) {
    const Node* bearer = &prompt.GetNode();
    for (const Node* above = bearer->Parent(); above; above = above->Parent()) {
        if (above->Get<PromptScript>()) bearer = above;
    }
    return *bearer;
}

void PromptParentScript::LateUpdate() {
    Ref<PromptScript> addressed;
    markers_.clear();
    for (const Ref<PromptScript>& prompt : shown_) {
        // The list may be older than this frame, so each prompt is tested again: it may have been
        // destroyed, switched off or hidden since it was noted.
        if (!prompt || !prompt->IsRunning() || prompt->Hidden || !prompt->OffersAny()) continue;
        if (prompt->IsAddressed()) {
            addressed = prompt;
            continue;
        }
        const Node& bearer = BearerOf(*prompt);
        const auto marker = std::ranges::find(markers_, &bearer, &Marker::Bearer);
        if (marker == markers_.end()) {
            markers_.push_back({&bearer, &*prompt});
        } else if (prompt->DistanceSqr < marker->Prompt->DistanceSqr) {
            marker->Prompt = &*prompt;
        }
    }
    // Whoever she is addressing shows her buttons, and no marker besides.
    const Node* busy = addressed ? &BearerOf(*addressed) : nullptr;
    int squares = 0;
    for (const Marker& marker : markers_) {
        // `squares` rises for a drawn marker alone, so the indices have no gaps, which
        // `DrawSquare` needs to grow its pool by one at a time.
        if (marker.Bearer != busy && !BehindHer(*marker.Prompt)) DrawSquare(squares++, *marker.Prompt);
    }
    for (int unused = squares; unused < squares_.Size(); ++unused) squares_[unused]->SetActive(false);

    Buttons->SetActive(static_cast<bool>(addressed));
    if (std::exchange(drawn_, addressed) != addressed) Buttons->SetLocalScale(kPopInScale);
    if (addressed) DrawButtons(*addressed);
}

Vec2 PromptParentScript::OnCanvas(const Vec3& world) const {
    const Vec2 viewport(Zelvire->MainCamera->WorldToViewport(world));
    return (viewport - 0.5f) * Vec2(Canvas::Width(), Canvas::kHeight);
}

Vec2 PromptParentScript::CanvasPoint(const PromptScript& prompt) const {
    return OnCanvas(prompt.ButtonsPoint());
}

bool PromptParentScript::BehindHer(const PromptScript& prompt) const {
    const Node& eye = Zelvire->MainCamera->GetNode();
    const Vec3 feet = Zelvire->Position(), across = eye.Right() * kHerHalfWidth;
    const Vec3 point = prompt.ButtonsPoint();
    if (Distance(eye.Position(), point) <= Distance(eye.Position(), feet + kUp * (kHerHeight / 2))) return false;
    const Vec2 low = OnCanvas(feet - across), high = OnCanvas(feet + kUp * kHerHeight + across);
    const Vec2 at = CanvasPoint(prompt);
    return at.x > std::min(low.x, high.x) && at.x < std::max(low.x, high.x) && at.y > low.y && at.y < high.y;
}

void PromptParentScript::DrawButtons(const PromptScript& prompt) {
    Vec2 size(0);
    for (int button = 0; button < kPromptButtons; ++button) {
        const Row& row = Rows[button];
        row.Root->SetActive(prompt.Offers(button));
        if (!prompt.Offers(button)) continue;
        // `size.y` is the height of the rows so far, so offered rows sit at 0, -76, -152, and a
        // button not offered leaves no gap.
        row.Root->SetLocalY(-size.y);
        row.Label->Text = WithoutIndent(prompt.LabelText(button));
        row.Label->Tint = prompt.Suspicious ? kSuspiciousText : palette::kPaper;
        row.Plate->Size.x = row.Label->Extent().x + kPlatePadding;
        row.Circle->SetFill(prompt.Fill(button));
        row.Circle->Tint = prompt.Fill(button) < 1 ? kWhite : kIdleCircle;
        size = {std::max(size.x, row.Plate->Size.x), size.y + kRowStep};
    }
    Speaker->SetActive(prompt.Noisy);

    const Vec2 corner = Vec2(Canvas::Width(), Canvas::kHeight) / 2.0f - kScreenMargin;
    const Vec2 at = CanvasPoint(prompt);
    // `at` places the first row, so the lower limit rises with the rows: two give -370 + 152 - 76
    // = -294, which puts the second at -370. On the right the margin is given back, so the widest
    // plate may reach the canvas's edge.
    Buttons->SetLocalPosition({Clamp(at.x, -corner.x, corner.x + kScreenMargin - size.x),
                               Clamp(at.y, kLowestRow + size.y - kRowStep, corner.y), 0});
    Buttons->SetLocalScale(EasedUnscaled(Buttons->LocalScale(), kOne, kPopInRate));
}

void PromptParentScript::DrawSquare(int index, const PromptScript& prompt) {
    if (!squares_.HasIndex(index)) {
        // The scene's own square is entry 0; later entries are copies, kept and reused once made.
        squares_.Add(index == 0 ? *SquareObject : Instantiate(*SquareObject, SquareObject->Parent()));
    }
    squares_[index]->SetActive(true).SetLocalPosition(Vec3(CanvasPoint(prompt), 0));
}

}  // namespace zv
