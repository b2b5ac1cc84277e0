/*
 * Starts the game: reads the command line, opens window, sound, runtime and painter, loads the
 * first scene and stays in the main loop until it returns. Failures at any stage arrive in `main`
 * as exceptions, are written to stderr and give exit code 1.
 */
#include <SDL.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>

#include "app/scene_list.h"
#include "engine/audio/audio_device.h"
#include "engine/core/diagnostics.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/window.h"
#include "engine/render/scene_painter.h"
#include "engine/render/screen.h"
#include "engine/runtime.h"

namespace zv {
namespace {

constexpr glm::ivec2 kWindowSize{1280, 720};
constexpr int kSamplesWithGraphicsCard = 4;

std::string UsualDataFolder() {
    // SDL allocates this string, so `SDL_free` has to release it, also when copying it throws.
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "Zelvire"), SDL_free);
    if (!path) throw Error("No folder for the saved game could be made; name one with --data.");
    return path.get();
}

void Play(const std::string& scene, const std::string& data) {
    // Made first because the painter draws into it, and so destroyed last.
    Window window(Window::Kind::OnScreen, kWindowSize, "Zelvire");
    const AudioDevice speakers(AudioDevice::Kind::Speakers);
    Runtime runtime({data.empty() ? UsualDataFolder() : data, {}, std::random_device()(), GameScenes()});
    ScenePainter painter(window);
    runtime.SetPainter(&painter);
    Screen::SetSize(window.Size());
    // Multisampling is left alone when the painter runs in software.
    if (!painter.IsSoftware()) Screen::SetAntiAliasing(kSamplesWithGraphicsCard);
    // Without a name the first listed scene is loaded; `at` throws if the list is empty.
    runtime.LoadScene(scene.empty() ? runtime.SceneList().at(0).Name : scene);
    RunMainLoop(runtime, window);
}

}  // namespace
}  // namespace zv

int main(int argc, char** argv) {
    // Whatever fails, setting up included, ends the program with its reason rather than an abort.
    try {
        CLI::App app("Zelvire: a school week of studying, scheming and stealth.");
        std::string scene;
        std::string data;
        app.add_option("--scene", scene, "Start in this scene")->type_name("NAME");
        app.add_option("--data", data, "Keep the saved game and custom files in this folder")->type_name("DIR");
        app.set_version_flag("--version", "Zelvire " ZELVIRE_VERSION);
        // Returns from `main` by itself after `--help`, `--version` or a bad argument, so no
        // window opens then.
        CLI11_PARSE(app, argc, argv);
        zv::Play(scene, data);
    } catch (const std::exception& error) {
        std::fputs(error.what(), stderr);
        std::fputs("\n", stderr);
        return 1;
    }
    return 0;
}
