// bake-sounds FOLDER FILE [OTHER...]: bakes the recipes of FILE into FOLDER. The others are read for clashing names.

#include <map>

#include "engine/audio/sample_stream.h"
#include "engine/core/diagnostics.h"
#include "engine/storage/files.h"
#include "sounds/recipe.h"

namespace zv {
namespace {

// Each WAV is named after its recipe, so names must be unique across all the files. Only the first
// file is baked. It is told apart by its address in the list, not by its path, so a path given
// twice fails on its repeated names. Its WAVs are written before the later files are read.
void Bake(const std::filesystem::path& folder, const std::vector<std::string>& files) {
    std::map<std::string, std::string> places;
    for (const std::string& file : files) {
        const bool baking = &file == &files.front();
        for (const Recipe& recipe : ReadRecipes(file)) {
            const auto [known, is_new] = places.emplace(recipe.Name, recipe.Place);
            if (!is_new) throw Error("{}: \"{}\" is also at {}", recipe.Place, recipe.Name, known->second);
            if (baking) WriteFile(folder / (recipe.Name + ".wav"), EncodeWav(Synthesise(recipe)));
        }
    }
}

}  // namespace
}  // namespace zv

int main(int argc, char** argv) {
    try {
        if (argc < 3) throw zv::Error("usage: bake-sounds FOLDER FILE [OTHER...]");
        // The check above leaves at least one file here, which files.front() in Bake relies on.
        zv::Bake(argv[1], {argv + 2, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}
