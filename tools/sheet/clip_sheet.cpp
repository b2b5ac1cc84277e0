/*
 * Turns wishes for clips into rows of pictures that show a figure at chosen moments. DrawClipSheet
 * loads the clip sources, has Choose pick the scripts, and builds one Stage for each script in the
 * scene of a shared Studio. For each moment it calls Show first, then Extent to frame the pose,
 * then Shoot, and hands the picture to the Sheet. The times come from the options or, when none
 * are given, from Moments.
 */
#include "sheet/clip_sheet.h"

#include "clips/baker.h"
#include "content/figures/student_figure.h"
#include "engine/animation/animation.h"
#include "engine/animation/clip_library.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "school/looks/cosmetic_script.h"
#include "sheet/stand_ins.h"
#include "sheet/studio.h"

namespace zv {
namespace {

using clips::Script;

constexpr const char* kUnderOverlays = "idleShort_00";
constexpr int kHairstyle = 2;
const Color kHairColor{0.5f, 0.25f, 0, 1};
constexpr float kPictureAspect = 0.8f;

bool Matches(const clips::Block& clip, std::string_view wanted) {
    // The added slash makes the whole file name count, so "walk.clips" does not match
    // "sidewalk.clips".
    if (wanted.ends_with(".clips")) return clip.Header.File.ends_with(fmt::format("/{}", wanted));
    return std::ranges::any_of(clip.Names, [&](const std::string& name) {
        return wanted.ends_with('*') ? name.starts_with(wanted.substr(0, wanted.size() - 1)) : name == wanted;
    });
}

// Scripts follow the order of the wishes, so a clip that matches two of them gets two rows. A wish
// without a match stops the run, even if others matched.
std::vector<Script> Choose(const clips::Source& source, const std::vector<std::string>& wishes) {
    std::vector<Script> scripts;
    for (const std::string& wanted : wishes) {
        const std::size_t before = scripts.size();
        for (const clips::Block& clip : source.Clips()) {
            if (Matches(clip, wanted)) scripts.push_back(ReadScript(source, clip));
        }
        if (scripts.size() == before) throw Error("No clip matches \"{}\"", wanted);
    }
    return scripts;
}

/// The keys are what the writer wants to check; the widest gaps between them take the other frames.
std::vector<float> Moments(const Script& script, int count) {
    std::vector<float> times;
    // A reversed clip plays its keys from the end: with a length of 2, a key at 0.5 is seen at
    // 1.5. Sorting must come after this, since the order flips.
    for (const clips::Key& key : script.Keys) times.push_back(script.Reversed ? script.Length - key.Time : key.Time);
    std::ranges::sort(times);
    // Most clips start from plain standing.
    if (std::ssize(times) > count) times.erase(times.begin());
    // A walk, or a single remaining time, gives no useful gaps, so the frames are spread evenly.
    // The end is left out: a length of 2 and four frames give 0, 0.5, 1 and 1.5.
    if (script.Walk || times.size() == 1) {
        times.clear();
        for (int i = 0; i < count; ++i)
            times.push_back(script.Length * static_cast<float>(i) / static_cast<float>(count));
    }
    // Each pass halves the widest gap, the first one on a tie, and the last gap runs to the clip's
    // end. Times 0 and 1 in a length of 2 grow to 0, 0.5, 1 and then 0, 0.5, 1, 1.5.
    while (std::ssize(times) < count) {
        const auto gap = [&](std::size_t i) {
            return (i + 1 < times.size() ? times[i + 1] : script.Length) - times[i];
        };
        std::size_t widest = 0;
        for (std::size_t i = 1; i < times.size(); ++i) widest = gap(i) > gap(widest) ? i : widest;
        times.insert(times.begin() + static_cast<int>(widest) + 1, times[widest] + gap(widest) / 2);
    }
    std::vector<float> chosen;
    // Takes the middle of each of `count` equal shares. Nine times and four frames give the
    // indices 1, 3, 5 and 7; when the sizes are equal, each time is taken once.
    for (int i = 0; i < count; ++i) chosen.push_back(times[(2 * i + 1) * times.size() / (2 * count)]);
    return chosen;
}

/// One clip's figures, standing still at any moment of it.
class Stage {
public:
    Stage(Scene& scene, const clips::Source& source, const Script& script, const std::vector<std::string>& shown)
        : source_(source), root_(scene.NewNode("Stage")) {
        root_.Add<MeshRenderer>(MeshBuilder().Paint(0xDDD3BC).Disc(kZero, 1.1f).Build());
        const StudentFigure lead = AddFigure(script);
        // The asked-for things go to the lead alone, while a partner gets just what its own script
        // shows.
        for (const std::string& name : shown) AddStandIn(lead, name);
        if (script.With) {
            AddFigure(ReadScript(source, *source.FindClip(script.With->Clip)))
                .Root->SetLocalPose(script.With->Position, Euler(0, script.With->Yaw, 0));
        }
    }
    // Rows share one scene, so a stage must leave it before the next is built.
    ~Stage() { root_.SetActive(false).Destroy(); }

    void Show(float time) {
        // Both states have speed 0, so time moves only here. Sampling at once lets Extent read the
        // new pose before a frame is drawn.
        for (const auto& [animation, state] : players_) {
            state->Time = time;
            animation->Sample();
        }
    }

    /// Of every bone, and the floor below.
    Bounds Extent() const {
        Bounds bounds{HeadPosition(), HeadPosition()};
        for (const auto& player : players_) {
            for (const Bone bone : BonesFromRoot()) {
                if (bone == Bone::PelvisRoot) continue;
                const Vec3 point = player.first->GetNode().FindDescendant(RestOf(bone).Name)->Position();
                bounds = {glm::min(bounds.Min, Flat(point)), glm::max(bounds.Max, point)};
            }
        }
        return bounds;
    }
    Vec3 HeadPosition() const { return root_.FindDescendant(RestOf(Bone::Head).Name)->Position(); }

private:
    const clips::Source& source_;
    Node& root_;
    std::vector<std::pair<Animation*, ClipState*>> players_;

    StudentFigure AddFigure(const Script& script) {
        const bool male = !script.Names[0].starts_with("f02_");
        const StudentFigure figure = BuildStudentFigure(root_.AddChild("Figure"), male);
        figure.Cosmetic->SetEnabled(false);
        AddHair(figure, (male ? BoysHairdos() : GirlsHairdos())[kHairstyle], kHairColor);
        for (const std::string& thing : script.Shown) AddStandIn(figure, thing);
        Animation& animation = *figure.CharacterAnimation;
        animation.Play(kUnderOverlays).Speed = 0;
        animation.AddClip(ClipLibrary::Shared().Add(Bake(source_, script)), "Shown");
        ClipState& state = animation.Overlay("Shown", 1, 1);
        state.Speed = 0;
        players_.emplace_back(&animation, &state);
        return figure;
    }
};

}  // namespace

void DrawClipSheet(const ClipSheetOptions& options) {
    clips::Source source;
    source.AddFolder(ZELVIRE_CLIP_SOURCES);
    const std::vector<Script> scripts = Choose(source, options.Clips);
    const int frames = options.Times.empty() ? options.Frames : static_cast<int>(options.Times.size());
    const glm::ivec2 size(static_cast<float>(options.Size) * kPictureAspect, options.Size);
    Sheet sheet(size, options.Columns > 0 ? options.Columns : frames, frames * static_cast<int>(scripts.size()));
    Studio studio(size);
    for (const Script& script : scripts) {
        Stage stage(studio.GetScene(), source, script, options.Shown);
        std::string title = script.Names[0] + " ";
        for (const float time : options.Times.empty() ? Moments(script, frames) : options.Times) {
            stage.Show(time);
            const Bounds extent = stage.Extent();
            const Vec3 span = extent.Max - extent.Min;
            // The floor diagonal is used instead of the width, so the pose fits from whichever
            // side it is seen. A spread of 1.2 by 1.6 has a diagonal of 2, which needs (2 + 0.1) /
            // 0.8 = 2.625 metres of height.
            const float height = std::max({1.95f, span.y + 0.2f, (glm::length(Flat(span)) + 0.1f) / kPictureAspect});
            const Image picture =
                options.CloseUp
                    ? studio.Shoot(stage.HeadPosition() - 0.12f * kUp, 0.9f, options.Yaw, options.Pitch)
                    : studio.Shoot(WithY((extent.Min + extent.Max) / 2.0f, 0.88f), height, options.Yaw, options.Pitch);
            // The exchange empties the title after its first use, so the clip's name stands on the
            // row's first picture and later ones carry just the time.
            sheet.Add(picture, fmt::format("{}{:.3g}", std::exchange(title, ""), time));
        }
    }
    sheet.Save(options.Output);
}

}  // namespace zv
