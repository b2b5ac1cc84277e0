/*
 * Builds the box for the boss cutscene and hands its parts to the text box script, which runs the
 * scene. One table of lines supplies both the shown text and the speech clips, so the two cannot
 * drift apart. The boss and the glass are taken from the level at the end, so both must be set
 * before this runs.
 */
#include "content/castle/castle_screens.h"
#include "engine/audio/audio_source.h"
#include "engine/render/texture.h"
#include "engine/ui/typewriter.h"
#include "engine/ui/widgets.h"
#include "modes/castle/jukebox_script.h"
#include "modes/castle/text_box_script.h"
#include "modes/castle/zelmont_script.h"

namespace zv {
namespace {

constexpr Vec2 kBox{1500, 270};
constexpr float kTypingSpeed = 30;

struct SpokenLine {
    const char* Text;
    /// How long the voice speaks it, which paces the scene.
    float Seconds;
};

// Lines 1, 3 and 5 are hers, 2, 4 and 6 the lord's.
constexpr SpokenLine kLines[] = {
    {"", 0},
    {"Every lantern in this hall is out but yours. Come down and face me.", 3.6f},
    {"Down? Child, I am the night. Go home while the road still remembers you.", 5.2f},
    {"The village sleeps with its doors barred because of you. Tonight they open.", 4.2f},
    {"How brave. I toasted the last hunter too, just like this.", 3.4f},
    {"Then drink up. This whip has heard enough of your speeches, and so have I.", 5.6f},
    {"Very well. Let the glass fall. When it breaks, so will you.", 4.6f},
};

constexpr const char* kHeroineVoice = "voice_castle_heroine";
constexpr const char* kLordVoice = "voice_castle_lord";

}  // namespace

void AddDialogueBox(CastleLevel& level) {
    const Ui box = level.Screen.Windows.ClearOfTouch(kBox.x).Group("TextBox", {0, -330});
    auto& dialogue = box->Add<ZelvaniaTextBoxScript>();
    box->Add<AudioSource>();
    // The frame is 20 larger than the box both ways, 1520 by 290.
    dialogue.BG = box.Picture("castle/box", {}, kBox);
    dialogue.Border = box.Picture("castle/frame", {}, kBox + 20.0f);
    // The portrait sits at x -750 + 150 = -600, while the speaker's name and the lines both start
    // at -450, clear of it.
    dialogue.Portrait = box.Picture("", {-kBox.x / 2 + 150, 0}, {230, 230});
    dialogue.SpeakerLabel = box.Text("", {-kBox.x / 2 + 300, 95}, text::kHeading.Colored(palette::kGold).Left());
    dialogue.NewLabelSpawnPoint = box.Group("Lines", {-kBox.x / 2 + 300, 50}).GetNode();
    dialogue.BloodWipe = box.Picture("castle/wipe", {}, {40, 330});
    // Names and portraits share their indices: 0 is nobody, 1 the lord, 2 the heroine. Reorder
    // both lists together.
    dialogue.SpeakerNames = {"", "Lord of the Keep", "Zelmont"};
    dialogue.Portraits = {nullptr, Texture::Named("castle/portrait-lord"), Texture::Named("castle/portrait-heroine")};

    // Each pass adds one entry to `Lines` and one to `Voices`, so a line and its clip keep the
    // same index.
    for (int line = 0; line < static_cast<int>(std::size(kLines)); ++line) {
        dialogue.Lines.Add(kLines[line].Text);
        const char* voice = line % 2 == 1 ? kHeroineVoice : kLordVoice;
        dialogue.Voices.Add(line == 0 ? AudioClip()
                                      : AudioClip::Speech(voice, kLines[line].Text, kLines[line].Seconds));
    }

    Node& label = level.World.NewTemplate("DialogueLine");
    // Wraps at 1500 - 360 = 1140. From -450 that ends at 690, 60 short of the box's right edge at
    // 750.
    label.Add<Label>("", text::kBody.Colored(palette::kPaper).TopLeft().Wrapped(kBox.x - 360));
    label.Add<Typewriter>().CharsPerSecond = kTypingSpeed;
    dialogue.Label = label;
    dialogue.Jukebox = level.Jukebox;
    dialogue.Zelmont = level.Zelmont;
    dialogue.Dracula = level.Dracula;
    dialogue.Glass = level.Glass;
    // The link goes both ways: the script holds her, and she holds the box's node.
    level.Zelmont.TextBox = box.GetNode();
}

}  // namespace zv
