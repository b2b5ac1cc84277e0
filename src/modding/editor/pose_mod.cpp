#include "modding/editor/pose_mod.h"

#include <utility>

#include "crime/shrine/pray_script.h"
#include "engine/input/input.h"
#include "engine/runtime.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/storage/assets.h"
#include "modding/editor/folder_names.h"
#include "modding/script/cutscene_module.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_screen.h"

namespace zv {
namespace {

constexpr std::array kFolders = {"PoseMode/Cutscenes/ModScript",
                                 "PoseMode/Cutscenes/",
                                 "PoseMode/Plugins/",
                                 "PoseMode/Sounds/",
                                 "PoseMode/Poses/",
                                 "PoseMode/Saves/",
                                 "PoseMode/Phone/"};
constexpr std::string_view kSettings = "PoseMode/Settings.txt";
constexpr std::string_view kFreshSettings = "UsePhoneMenu:false\nCustomBackground:\n\n";
constexpr std::string_view kEntryScripts = "/ModScript/";

bool EntryScriptExists(std::string_view name) {
    return Assets::Exists(fmt::format("{}ModScript/{}.txt", qz_PoseMod::kCutscenes, name));
}

}  // namespace

void qz_PoseMod::OnCreate() {
    Added = Added2 = false;
    for (const char* folder : kFolders) {
        if (!Assets::MakeFolder(folder)) break;
    }
    if (!Assets::Exists(kSettings)) (void)Assets::Write(kSettings, kFreshSettings);
    // Every scene has its own editor; the welcome script is for the start of a run, in its first scene.
    if (Runtime::Current().LoadCount() == 0 && EntryScriptExists("welcome")) {
        (void)StartCutscene(fmt::format("{}welcome", kEntryScripts), true);
    }
}

void qz_PoseMod::Update() {
    if (!Added) return EnterScene();
    if (Input::Released(Key::BackQuote)) {
        LevelRestarted = true;
        if (PoseMode) CloseMenu();
    }
    if (LevelRestarted) {
        // Cleared here, where it is acted on, so that a scene without the shrine enters once and not every frame.
        LevelRestarted = false;
        Added = Added2 = false;
        return;
    }
    // Whichever of the two updates first, a press on the card is the card's: it showed then or the frame before.
    const bool card = HiddenCardShown();
    if (Input::Pressed(Key::X)) x_for_card_ = card || card_shown_;
    card_shown_ = card;
    if (Input::Released(Key::X) && !std::exchange(x_for_card_, false) && !FreeCam) ToggleMenu();
    if (!Turtle) return;
    if (Turtle->Show && PoseMode && !MenuInput()) return;
    FreeCamera();
}

bool qz_PoseMod::HiddenCardShown() const {
    const Ref<ZelvireScript> zelvire = BoundProtagonist();
    if (!zelvire) return false;
    const Ref<Node>& card = Facet<ZelvireScreen>(zelvire).EasterEggMenu;
    return card && card->IsActiveSelf();
}

void qz_PoseMod::ToggleMenu() {
    if (PoseMode) return CloseMenu();
    try {
        OpenMenu();
    } catch (const std::exception&) {
        // A window lost since the school start is bound again.
        SchoolStart();
        try {
            OpenMenu();
        } catch (const std::exception&) {
        }
    }
}

void qz_PoseMod::EnterScene() {
    const std::string& scene = GetScene().Name();
    if (scene == "WelcomeScene" && Input::Released(Key::L)) Scenes::Load("LoadingScene");
    if (scene == "HomeScene" && !std::exchange(Added2, true) && EntryScriptExists("home")) {
        (void)StartEntryScript("home");
    }
    if (scene == "SchoolScene") {
        SchoolStart();
        Added = true;
        if (EntryScriptExists("zel")) (void)StartEntryScript("zel");
    }
    if (EntryScriptExists(scene)) {
        Added = true;
        (void)StartEntryScript(scene);
    }
}

bool qz_PoseMod::StartEntryScript(std::string_view name) {
    return StartCutscene(fmt::format("{}{}", kEntryScripts, name), !BoundProtagonist());
}

Ref<ZelvireScript> qz_PoseMod::BoundProtagonist() const {
    return Turtle ? Ref<ZelvireScript>(Turtle->Zelvire) : Ref<ZelvireScript>();
}

bool qz_PoseMod::StartCutscene(std::string_view Filename, bool Keep) {
    // A scene-entry name begins with "/" and stays inside the folder.
    if (editor::ClimbsOut(Filename)) return false;
    const Ref<ZelvireScript> bound = BoundProtagonist();
    if (!Keep && !bound) return false;
    const std::string path = fmt::format("{}{}.txt", kCutscenes, Filename);
    // Read first, so that a start that fails, and is tried again every frame, leaves nothing behind.
    std::optional<std::vector<std::string>> lines = qz_CutsceneModule::ReadScript(path);
    if (!lines) return false;
    Node& host = Keep ? GetNode() : Facet<Behaviour>(bound).GetNode();
    auto& module = host.Add<qz_CutsceneModule>();
    module.mPoseMode = this;
    module.Begin(std::move(*lines));
    return true;
}

}  // namespace zv
