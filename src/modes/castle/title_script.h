#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/fwd.h"
#include "engine/core/array.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/input/fwd.h"

namespace zv {

/// The console game's title: a logo over its jingle and four entries, or, once the boss is beaten, the prologue
/// scroll and the error window that sends her home.
class ZelvaniaTitleScript : public Behaviour {
public:
    enum Entry { kStart = 1, kControls, kCredits, kExit };

    WIRED(InputManagerScript, InputManager);
    WIRED(Node, ButtonEffect);
    WIRED(Node, ErrorWindow);
    WIRED(Node, SkipButton);
    WIRED(Node, Highlight);
    WIRED(Node, Prologue);
    WIRED(Panel, Controls);
    WIRED(Panel, Credits);
    WIRED(Panel, Buttons);
    WIRED(Sprite, Darkness);
    WIRED(Picture, Vovire);
    WIRED(Picture, Logo);
    AudioClip SelectSound;
    AudioClip ExitSound;
    AudioClip BGM;
    /// By entry: the panels' back buttons at 2 and 3.
    Array<Ref<Node>> BackButtons;
    std::shared_ptr<Texture> SadVovire;
    bool FadeButtons = false;
    bool ErrorLeave = false;
    bool FadeOut = false;
    float ScrollSpeed = 0;
    int Selected = kStart;

    /// Straight to the menu, with its music from the start.
    void Skip();

    void Start() override;
    void Update() override;

private:
    bool ReadDeveloperKeys();
    void UpdateFadeOut();
    void UpdateEasterEgg();
    void UpdatePrologue();
    void UpdatePanel();
    void UpdateMenu();
    void SpawnButtonEffect(const Node& at);
    AudioSource& Music();
};

}  // namespace zv
