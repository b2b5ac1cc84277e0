// Listings that help a script's author find their way about the scene, and calls into code outside the script
// language: a player's plug-in, or an operation that the game offers scripts.

#include <array>

#include "crime/traps/pickpocket_minigame_script.h"
#include "engine/animation/animation.h"
#include "engine/core/text.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/storage/assets.h"
#include "modding/script/command_table.h"
#include "modding/script/cutscene_module.h"
#include "modding/script/plugins.h"
#include "modding/script/routes.h"
#include "modding/script/script_line.h"
#include "modding/script/script_operations.h"
#include "player/zelvire/zelvire_rig.h"

namespace zv {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kHairList = "hairs.txt";
constexpr size_t kClipLines = 400;
/// The game's pictures and data tables, whoever supplies them, are never a listing's file.
constexpr std::array<std::string_view, 4> kNeverWritten = {".png", ".jpg", ".jpeg", ".json"};

/// The file of a listing: inside the asset folder, and none of the game's own files or pictures.
std::string ListingFile(const ScriptLine& line, size_t index) {
    const std::string path = line.File(index);
    const std::string lower = ToLower(path);
    for (const std::string_view suffix : kNeverWritten) {
        if (lower.ends_with(suffix)) FailLine();
    }
    if (Assets::IsGames(path)) FailLine();
    return path;
}

void Put(std::string_view path, std::string_view text) {
    if (!Assets::Write(path, text)) FailLine();
}

void AddLine(std::string& text, std::string_view entry) {
    text += entry;
    text += kLineEnd;
}

LineEnd SaveObjs(ScriptLine& line) {
    const std::string file = ListingFile(line, 1);
    std::string text;
    for (Node* node : line.Module.GetScene().Nodes(Search::Active)) {
        AddLine(text, fmt::format("{} (Node)", node->Name()));
        for (const Component* component : node->Components()) {
            AddLine(text, fmt::format("{} ({})", node->Name(), component->Kind().Name));
        }
    }
    Put(file, text);
    return LineEnd::Advance;
}

// The object is found before the file is touched, so that a missing one leaves the file as it was.
LineEnd SaveChilds(ScriptLine& line) {
    const std::string file = ListingFile(line, 1);
    Node& object = line.Object(2);
    std::string text;
    for (const Node* node : object.Descendants(Search::Active)) AddLine(text, node->Name());
    Put(file, text);
    return LineEnd::Advance;
}

LineEnd SaveParents(ScriptLine& line) {
    const std::string file = ListingFile(line, 1);
    std::string text;
    for (const Node* node = &line.Object(2); node != nullptr; node = node->Parent()) {
        if (node->IsActive() && !node->IsPrivate()) AddLine(text, node->Name());
    }
    Put(file, text);
    return LineEnd::Advance;
}

/// Each run adds the list again. A slot that holds no style has no name to list.
LineEnd ListHairs(ScriptLine& line) {
    const Array<Ref<Node>>& styles = Facet<ZelvireRig>(BoundZelvire(line)).Hairstyles;
    std::string text = Assets::Read(kHairList).value_or("");
    for (const Ref<Node>& style : styles) {
        if (style) AddLine(text, style->Name());
    }
    Put(kHairList, text);
    return LineEnd::Advance;
}

LineEnd ListNurseAnimations(ScriptLine& line) {
    const std::string file = ListingFile(line, 1);
    const Ref<PickpocketMinigameScript> minigame = line.Module.GetScene().FindFirst<PickpocketMinigameScript>();
    const Ref<Animation> animation = minigame ? minigame->GetNode().Get<Animation>() : nullptr;
    if (!animation) FailLine();
    const std::vector<std::string> clips = animation->ClipNames();
    if (clips.size() > kClipLines) FailLine();
    std::string text;
    for (size_t n = 0; n < kClipLines; ++n) AddLine(text, n < clips.size() ? clips[n] : "");
    Put(file, text);
    return LineEnd::Advance;
}

LineEnd InvokeMethodEx(ScriptLine& line) {
    const std::string& plugin = line.Text(1);
    const std::string& type = line.Text(2);
    const std::string& operation = line.Text(3);
    // The plug-in reads further fields of its own from the whole line, as the file has it.
    const std::string& whole = line.Module.FileLines[line.Module.CurrentCommand];
    if (!CallPlugin(plugin, type, operation, whole)) FailLine();
    return LineEnd::Advance;
}

LineEnd InvokeMethodEx2(ScriptLine& line) {
    const ScriptOperation* operation = FindScriptOperation(line.Text(1), line.Text(2));
    if (!operation) FailLine();
    operation->Run(line.Module.GetScene());
    return LineEnd::Advance;
}

constexpr std::array kWords{
    ScriptWord{"SaveObjs", SaveObjs, "file",
               "Writes a list of every object in the scene and each of its parts to the file, with its kind."},
    ScriptWord{"SaveChilds", SaveChilds, "file:object",
               "Writes the names of the object and all that is active below it to the file, the object first."},
    ScriptWord{"SaveParents", SaveParents, "file:object",
               "Writes the names of the object and all that holds it to the file, up to the top."},
    ScriptWord{"ListHairs", ListHairs, "", "Adds the names of her hairstyles to hairs.txt."},
    ScriptWord{"ListNurseAnimations", ListNurseAnimations, "file",
               "Writes the clip names of the pickpocketing game's animation to the file, 400 lines in all."},
    ScriptWord{"InvokeMethodEx", InvokeMethodEx, "plugin:type:operation:...",
               "Calls an operation of a plug-in in PoseMode/Plugins/, handing it this whole line."},
    ScriptWord{"InvokeMethodEx2", InvokeMethodEx2, "type:operation",
               "Calls one of the operations the game offers scripts, such as qz_PoseMod:SaveScene."},
};

}  // namespace

std::span<const ScriptWord> DumpWords() {
    return kWords;
}

}  // namespace zv
