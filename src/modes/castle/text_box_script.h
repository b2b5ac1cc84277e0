/*
 * Declares a per-frame behaviour whose progress lives in its fields: references to scene objects,
 * parallel kinds of content held in arrays (names, portraits, voices, text), and the flags,
 * indices and timers that carry state from one Update to the next.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/array.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "modes/castle/fwd.h"

namespace zv {

using TexturePtr = std::shared_ptr<Texture>;
using TextLabel = Label;

/// The boss cutscene's dialogue: a wipe, six spoken lines under two portraits, the boss's wine, and the fight.
class ZelvaniaTextBoxScript : public Behaviour {
public:
    // Plain references, unlike the WIRED members that follow, so they are not declared as part of
    // the scene's wiring.
    Ref<Typewriter> NewTypewriter;
    Ref<TextLabel> NewLabelScript;
    Ref<Node> NewLabel;
    WIRED(ZelvaniaJukeboxScript, Jukebox);
    WIRED(ZelvaniaDraculaScript, Dracula);
    WIRED(ZelvaniaZelmontScript, Zelmont);
    WIRED(Node, NewLabelSpawnPoint);
    WIRED(Node, Glass);
    WIRED(Node, Label);
    WIRED(TextLabel, SpeakerLabel);
    WIRED(Picture, BloodWipe);
    WIRED(Picture, Portrait);
    WIRED(Picture, Border);
    WIRED(Picture, BG);
    bool UpdatePortrait = false;
    bool Display = false;
    bool Leave = false;
    bool Grow = false;
    Array<std::string> SpeakerNames;
    Array<TexturePtr> Portraits;
    Array<AudioClip> Voices;
    Array<std::string> Lines;
    // The two indices start apart, portraits at 1 and lines at 0, so neither can stand in for the
    // other.
    int PortraitID = 1;
    int LineID = 0;
    float NewLineTimer = 0;
    float AnimTimer = 0;
    float Timer = 0;

    void Start() override;
    void Update() override;
    void SpawnLabel();
    void StartFight();

private:
    void UpdateLeaving();
    void UpdateWipe();
    void UpdateLine();
    void UpdatePortraitChange();
    void StageLine();
    void StageLine3();
    void StageLine5();
    void StageLine6();
    void SkipDialogue();
};

}  // namespace zv
