// Draws contact sheets with the game's own renderer. See docs/animation.md.

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "sheet/clip_sheet.h"
#include "sheet/people_sheet.h"
#include "sheet/stand_ins.h"
#include "sheet/tile_sheet.h"

namespace {

// All three command lines are read here, as each file that reads one takes seconds to compile.

/// Gives the exit status of drawing a sheet.
template <typename Options>
int Draw(void (*draw)(const Options&), const Options& options) {
    // The drawing functions report trouble by throwing. What derives from std::exception ends here
    // as one line on stderr and status 1, so a shell or script can tell that no sheet was
    // finished.
    try {
        draw(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}

int RunPeopleSheet(int argc, char** argv) {
    CLI::App app("Draws a contact sheet of people.");
    zv::PeopleSheetOptions options;
    app.add_option("who", options.Subjects, "Student ids (7, 1-40), zelvire, girls-outfits, boys-outfits")->required();
    app.add_option("-o,--output", options.Output, "The PNG file to write");
    // A vector option would otherwise go on taking the words after it. With one argument for each
    // use, "--yaws 0,90 7" reads two yaws and leaves 7 as a subject.
    app.add_option("--yaws", options.Yaws, "The sides to show: 0 is the front")
        ->delimiter(',')
        ->allow_extra_args(false);
    app.add_option("--clip", options.Clip, "A clip to strike a pose from");
    app.add_option("--time", options.Time, "The moment of that clip");
    app.add_option("--show", options.Shown, "Hidden props to show, by name")->delimiter(',')->allow_extra_args(false);
    app.add_option("--columns", options.Columns, "Pictures in a row")->check(CLI::Range(1, 100));
    app.add_option("--size", options.Size, "A picture's height in pixels")->check(CLI::Range(64, 2048));
    app.add_flag("--close", options.CloseUp, "Shows only the head and shoulders");
    // The macro returns from this function with CLI11's own exit status on a bad command line or a
    // call for help, so drawing starts only with options that passed their checks.
    CLI11_PARSE(app, argc, argv);
    return Draw(zv::DrawPeopleSheet, options);
}

int RunTileSheet(int argc, char** argv) {
    CLI::App app("Lays pictures of one size side by side, each with its caption.");
    zv::TileSheetOptions options;
    // Being required keeps the list from being empty, which DrawTileSheet relies on when it takes
    // its size from the first picture.
    app.add_option("pictures", options.Pictures, "FILE.png or FILE.png=Caption")->required();
    app.add_option("-o,--output", options.Output, "The PNG file to write");
    app.add_option("--columns", options.Columns, "Pictures in a row")->check(CLI::Range(1, 100));
    CLI11_PARSE(app, argc, argv);
    return Draw(zv::DrawTileSheet, options);
}

}  // namespace

int main(int argc, char** argv) {
    // The mode's word must come first. Moving argv on by one puts that word where a program's name
    // stands, which the parser skips, so the rest reads like a command line of its own.
    if (argc > 1 && std::string_view(argv[1]) == "people") return RunPeopleSheet(argc - 1, argv + 1);
    if (argc > 1 && std::string_view(argv[1]) == "tile") return RunTileSheet(argc - 1, argv + 1);

    CLI::App app(
        "Draws a contact sheet of clips, one row for each. \"zelvire-sheet people\" draws people, and "
        "\"zelvire-sheet tile\" lays pictures side by side.");
    zv::ClipSheetOptions options;
    app.add_option("clips", options.Clips, "Clip names, PREFIX* or FILE.clips")->required();
    app.add_option("-o,--output", options.Output, "The PNG file to write");
    app.add_option("--frames", options.Frames, "Pictures of each clip")->check(CLI::Range(1, 60));
    // Given times also set the number of pictures, and --frames then has no effect.
    app.add_option("--times", options.Times, "The moments to show, in seconds")
        ->delimiter(',')
        ->allow_extra_args(false);
    // Left at 0, the row is as long as the number of frames, which gives each clip its own row.
    app.add_option("--columns", options.Columns, "Pictures in a row, to put several clips side by side");
    app.add_option("--size", options.Size, "A picture's height in pixels")->check(CLI::Range(64, 2048));
    app.add_option("--yaw", options.Yaw, "0 looks from the front, 90 from the figure's right");
    app.add_option("--pitch", options.Pitch, "How far the camera looks down");
    app.add_flag("--close", options.CloseUp, "Shows only the head and chest");
    app.add_option("--show", options.Shown, "Stand-ins (l.NAME for the left hand): " + zv::StandInNames())
        ->delimiter(',')
        ->allow_extra_args(false);
    CLI11_PARSE(app, argc, argv);
    return Draw(zv::DrawClipSheet, options);
}
