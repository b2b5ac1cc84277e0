// Runs the real game from a script, with no window and as fast as it can. See docs/driver.md.

#include <CLI/CLI.hpp>
#include <chrono>
#include <fstream>
#include <iostream>

#include "app/scene_list.h"
#include "driver/registry.h"
#include "engine/core/text.h"
#include "engine/storage/files.h"
#include "engine/storage/storage.h"
#include "modding/script/word_page.h"

namespace zv {
namespace {

// The exit codes: 1 when a command or the game failed, 2 when the command line or the script could
// not be understood. Success is 0.
constexpr int kCheckFailed = 1;
constexpr int kUnreadable = 2;
constexpr int kLargestSide = 8192;
constexpr std::string_view kTemporaryPrefix = "zelvire-drive-";
/// A folder of ours that has no lock yet may belong to a driver that is only starting.
constexpr auto kUnlockedFolderAge = std::chrono::hours(1);

/// A driver that was killed leaves its temporary folder behind; the next one clears it.
void RemoveStaleFolders() {
    namespace fs = std::filesystem;
    std::error_code error;
    // Given an error code, the iterator does not throw if the folder can't be opened; the loop is
    // then empty.
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::temp_directory_path(), error)) {
        const fs::path& folder = entry.path();
        // is_directory follows links, so a link to a folder has to be ruled out separately.
        if (!folder.filename().string().starts_with(kTemporaryPrefix) || !entry.is_directory() || entry.is_symlink()) {
            continue;
        }
        // A folder with a lock goes if nobody is using it; one without goes by age, so at 20
        // minutes it stays and at two hours it is removed.
        const bool stale = fs::exists(folder / "lock", error)
                               ? !Storage::IsInUse(folder)
                               : fs::file_time_type::clock::now() - entry.last_write_time(error) > kUnlockedFolderAge;
        // A folder that can't be removed is left, and does not stop this run.
        if (stale) fs::remove_all(folder, error);
    }
}

// One command, ready to run; the number and text are kept for messages about its failure.
struct Line {
    int Number;
    std::string Text;
    Action Run;
};

std::vector<Line> ReadScript(std::istream& input) {
    std::vector<Line> script;
    std::string text;
    // Blank lines are skipped but still counted, so the numbers in messages match the script.
    for (int number = 1; std::getline(input, text); ++number) {
        try {
            Words words(SplitWords(text));
            if (words.Left() == 0) continue;
            script.push_back({number, text, Keyword<Action>::Read(words)});
            // Each command takes only the words it needs, so this has to follow the reading to
            // catch any left over.
            words.ExpectEnd();
        } catch (const Error& error) {
            // Whatever went wrong in reading becomes a ScriptError, which main turns into exit
            // code 2.
            throw ScriptError("line {}: {}: {}", number, Trim(text), error.what());
        }
    }
    return script;
}

std::vector<Line> ReadScript(const std::string& path) {
    if (path == "-") return ReadScript(std::cin);
    std::ifstream file(path);
    // Opening a directory as a stream can succeed on Linux, so it is tested for by itself.
    if (!file || std::filesystem::is_directory(path)) throw ScriptError("the script {} can't be read", path);
    return ReadScript(file);
}

glm::ivec2 ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Split(text, 'x');
    const glm::ivec2 size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
    // A side that is no number became 0 and fails here. The count matters for "640" alone, whose
    // first and last parts are the same.
    if (sides.size() != 2 || std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestSide) {
        throw ScriptError("--size takes a width and a height, such as 1280x720");
    }
    return size;
}

void Run(const std::vector<Line>& script, DriverOptions options) {
    Driver driver(std::move(options));
    for (const Line& line : script) {
        try {
            line.Run(driver);
        } catch (const std::exception& error) {
            // Rethrown as a plain Error, so even a ScriptError thrown while a command runs, such
            // as asking whether a locker is alive, ends in exit code 1.
            throw Error("line {}: {}: {}", line.Number, Trim(line.Text), error.what());
        }
    }
}

// Prints every recorded problem of these three kinds and tells whether there was any. Pending ones
// are left out: the stats count them, but they fail no run.
bool NameCulprits() {
    bool any = false;
    for (const Problem problem : {Problem::Failure, Problem::Missing, Problem::Unwired}) {
        for (const std::string& description : ProblemDescriptions(problem)) {
            fmt::print(stderr, "FAILED: {} {}\n", NameOf(problem), description);
            any = true;
        }
    }
    return any;
}

}  // namespace
}  // namespace zv

int main(int argc, char** argv) {
    using namespace zv;
    CLI::App app("Runs Zelvire from a script.");
    DriverOptions options;
    std::string data;
    std::string size = "1280x720";
    std::string script;
    app.add_option("--seed", options.Game.Seed, "The random seed");
    app.add_option("--data", data, "The data folder; a fresh temporary one by default");
    app.add_option("--size", size, "The picture's size");
    app.add_flag("--draw", options.DrawEveryFrame, "Draw every frame");
    bool script_words = false;
    app.add_flag("--script-words", script_words, "Print the page of cutscene script words and stop");
    app.add_option("script", script, "The script, or - for standard input");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives as a ParseError, with exit code 0, and is kept apart from
        // real mistakes.
        return app.exit(error) == 0 ? 0 : kUnreadable;
    }
    if (script_words) {
        fmt::print("{}", ScriptWordsPage());
        return 0;
    }
    if (script.empty()) {
        fmt::print(stderr, "A script is required.\n");
        return kUnreadable;
    }

    try {
        RemoveStaleFolders();
        // Lives until the end of this block, so the folder outlasts the driver that Run creates
        // and destroys.
        const TemporaryFolder temporary(kTemporaryPrefix);
        options.Size = ParseSize(size);
        options.Game.DataFolder = data.empty() ? temporary.Path().string() : data;
        options.Game.SceneList = GameScenes();
        Run(ReadScript(script), std::move(options));
    } catch (const std::exception& error) {
        fmt::print(stderr, "FAILED: {}\n", error.what());
        NameCulprits();
        // Only a ScriptError from reading the size or the script reaches here as one.
        return dynamic_cast<const ScriptError*>(&error) ? kUnreadable : kCheckFailed;
    }
    // A script whose commands all succeeded still fails if the game recorded problems on the way.
    return NameCulprits() ? kCheckFailed : 0;
}
