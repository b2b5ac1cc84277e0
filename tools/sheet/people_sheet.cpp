/*
 * Draws people in a grid, with a picture for each side asked for. The names are first turned into
 * a list of subjects, whose Build functions run later, once the studio and its JsonScript exist.
 * Each person is then built under a root of their own, posed, given a frame in which to dress,
 * photographed and removed before the next one comes.
 */
#include "sheet/people_sheet.h"

#include "content/figures/student_figure.h"
#include "content/figures/zelvire_figure.h"
#include "engine/animation/animation.h"
#include "engine/core/text.h"
#include "engine/scripting.h"
#include "school/looks/cosmetic_script.h"
#include "sheet/studio.h"
#include "state/tables/json_script.h"

namespace zv {
namespace {

// The order must follow the Outfit enum, as AddOutfits uses one index for both the outfit and its
// caption.
constexpr std::string_view kOutfitNames[kOutfitCount] = {
    "Uniform1", "Uniform2", "Uniform3", "Uniform4", "Uniform5", "Uniform6", "Robe",    "Swimsuit", "Gym",   "JudoGi",
    "Apron",    "LabCoat",  "Pajamas",  "Teacher",  "Coach",    "Nurse",    "Costume", "Suit",     "Police"};

// Holds a recipe instead of a figure, so the sheet's size can be worked out before anyone is
// built.
struct Subject {
    std::string Caption;
    std::function<Figure(Node&)> Build;
};

void AddOutfits(std::vector<Subject>& subjects, Wearer wearer) {
    for (int i = 0; i < kOutfitCount; ++i) {
        // Each outfit gets another hairdo, starting from index 2, so both lists need at least
        // kOutfitCount + 2 entries. The look keeps a pointer to the hairdo, which must live until
        // Build runs.
        const Hairdo& hair = (wearer == Wearer::Boy ? BoysHairdos() : GirlsHairdos())[i + 2];
        const Look look{wearer,
                        static_cast<Outfit>(i),
                        &hair,
                        *ColorNamed("Brown"),
                        *ColorNamed("Green"),
                        static_cast<FaceType>(i % kFaceTypeCount),
                        i % kSkinToneCount};
        subjects.push_back({std::string(kOutfitNames[i]), [look](Node& root) { return BuildFigure(root, look); }});
    }
}

void AddStudents(std::vector<Subject>& subjects, const std::string& range) {
    // A lone "7" has one part, which serves as both ends; "1-40" gives 1 and 40, both included.
    const std::vector<std::string> ends = Split(range, '-');
    const std::optional<int> first = ParseInt(ends.front()), last = ParseInt(ends.back());
    if (!first || !last) throw Error("\"{}\" names nobody", range);
    for (int id = *first; id <= *last; ++id) {
        subjects.push_back({std::to_string(id), [id](Node& root) {
                                // The row is looked up when the figure is built, since no
                                // JsonScript has started while the list is being made.
                                const StudentJson& row = root.GetScene().FindFirst<JsonScript>()->Students[id];
                                const Figure figure = IsStaff(row.Club) ? BuildCastFigure(root, false)
                                                                        : BuildStudentFigure(root, row.Gender != 0);
                                // The id must be in place before the first frame runs, as that is
                                // when the figure dresses.
                                figure.Cosmetic->StudentID = id;
                                return figure;
                            }});
    }
}

}  // namespace

void DrawPeopleSheet(const PeopleSheetOptions& options) {
    std::vector<Subject> subjects;
    for (const std::string& name : options.Subjects) {
        if (name == "zelvire") {
            subjects.push_back({"Zelvire", BuildZelvireFigure});
        } else if (name == "girls-outfits" || name == "boys-outfits") {
            AddOutfits(subjects, name == "boys-outfits" ? Wearer::Boy : Wearer::Girl);
        } else {
            AddStudents(subjects, name);
        }
    }

    // Room for a standing person needs less width than a close-up: a size of 400 gives 180x400, or
    // 360x400 up close.
    const glm::ivec2 size(options.Size * (options.CloseUp ? 0.9f : 0.45f), options.Size);
    Sheet sheet(size, options.Columns, static_cast<int>(subjects.size() * options.Yaws.size()));
    Studio studio(size);
    studio.GetScene().NewNode("JSON").Add<JsonScript>().Start();
    for (const Subject& subject : subjects) {
        Node& root = studio.GetScene().NewNode("Person");
        const Figure figure = subject.Build(root);
        if (!options.Clip.empty()) {
            ClipState& clip = figure.CharacterAnimation->Play(options.Clip);
            clip.Time = options.Time;
            // Holds the pose still, so the frames run for the different sides show the same
            // moment.
            clip.Speed = 0;
        }
        for (const std::string& prop : options.Shown) root.FindDescendant(prop)->SetActive(true);
        studio.Shoot(kZero, 1, 0, 0);  // A frame in which to dress.
        for (const float yaw : options.Yaws) {
            // The head is found after the first frame, so a close-up follows the pose. The full
            // view spans 1.85 metres around 0.87, from about 0.05 below the floor to 1.8 above it.
            const Vec3 focus = options.CloseUp ? figure[Bone::Head].Position() + 0.07f * kUp : 0.87f * kUp;
            sheet.Add(studio.Shoot(focus, options.CloseUp ? 0.56f : 1.85f, yaw, 4),
                      yaw == options.Yaws[0] ? subject.Caption : "");
        }
        root.SetActive(false).Destroy();
    }
    sheet.Save(options.Output);
}

}  // namespace zv
