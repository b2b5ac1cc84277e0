/*
 * Works out which entry of a scrolled list a menu line stands for, and gathers the lists that the
 * pages show. A position is the index of the entry on the first entry line; the scroll functions
 * return a new one, which the caller stores. Nothing is kept between calls.
 */
#include "modding/editor/menu_lists.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/storage/assets.h"
#include "school/student/student_basics.h"

namespace zv::editor {
namespace {

constexpr std::string_view kText = ".txt";

}  // namespace

int WithinList(int first, int count) {
    return std::clamp(first, 0, std::max(0, count - 1));
}

// With three entries shown, a count of 10 stops at 7, so the last lines stay filled; a count of 2
// stays at 0.
int ScrollDown(int first, int count) {
    return std::min(first + 1, std::max(0, count - kShownEntries));
}

int ScrollUp(int first) {
    return std::max(0, first - 1);
}

int EntryOnLine(int first, int line, int count) {
    const int entry = first + line - kFirstEntryLine;
    return line >= kFirstEntryLine && line < kFirstEntryLine + kShownEntries && entry >= 0 && entry < count ? entry
                                                                                                            : -1;
}

std::vector<std::string> FolderList(std::string_view folder, bool any) {
    std::vector<std::string> names;
    for (const std::string& name : Assets::List(folder)) {
        if (any) {
            // A file named just ".txt" is left out, as its cut name would be empty, which
            // ChooseFile returns for no pick.
            names.push_back(name);
        } else if (name.size() > kText.size() && name.ends_with(kText)) {
            names.push_back(name.substr(0, name.size() - kText.size()));
        }
    }
    return names;
}

std::vector<StudentScript*> EveryStudent(Scene& scene) {
    return scene.FindAll<StudentScript>();
}

std::vector<Node*> UpFrom(Node& object) {
    std::vector<Node*> chain;
    for (Node* node = &object; node; node = node->Parent()) chain.push_back(node);
    return chain;
}

std::vector<Node*> DownFrom(Node& object) {
    return object.Descendants(Search::All);
}

}  // namespace zv::editor
