#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zv {

class Node;
class Scene;
class StudentScript;

namespace editor {

/// A list page shows three entries between its "UP" and "DOWN" lines.
inline constexpr int kShownEntries = 3;
inline constexpr int kFirstEntryLine = 2;

/// The first shown position, kept inside a list of that many entries.
int WithinList(int first, int count);
/// One entry further, as far as the last full page, or 0 for a short list.
int ScrollDown(int first, int count);
int ScrollUp(int first);
/// The entry that list line 2, 3 or 4 shows, or -1 for an empty line.
int EntryOnLine(int first, int line, int count);

/// The files of a folder by their name after the last "/": only ".txt" files, which lose the extension, unless
/// `any` keeps every file as it is named. A missing folder is an empty list.
std::vector<std::string> FolderList(std::string_view folder, bool any = false);
/// Every student of the scene, in its search order.
std::vector<StudentScript*> EveryStudent(Scene& scene);
/// The object and its ancestors, nearest first; the object and every one below it. Inactive ones too, as the pages
/// show them and pick from them.
std::vector<Node*> UpFrom(Node& object);
std::vector<Node*> DownFrom(Node& object);

}  // namespace editor
}  // namespace zv
