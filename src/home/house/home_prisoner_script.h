#pragma once

#include <functional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/fwd.h"
#include "engine/core/array.h"
#include "home/house/home_hub.h"
#include "home/house/prisoner_options.h"
#include "player/prompts/fwd.h"

namespace zv {

/// The menu before the prisoner: four ways to wear her down, each of which costs her some sanity and decides how the
/// day goes on, and once she is broken, taking her to school. Near her, she talks.
class HomePrisonerScript : public HomeActivityScript {
public:
    WIRED(HomePrisonerChanScript, Prisoner);
    WIRED(PromptBarScript, PromptBar);
    /// By option, from 1.
    Array<Ref<Label>> OptionLabels;
    Array<std::string> Descriptions;
    /// Where the camera creeps in during the scene, and what it looks at.
    WIRED(Node, TortureDestination);
    WIRED(Node, TortureTarget);
    WIRED(Node, NowLoading);
    WIRED(Node, Highlight);
    WIRED(AudioSource, Jukebox);
    WIRED(Label, SanityLabel);
    WIRED(Label, DescLabel);
    WIRED(Label, Subtitle);
    AudioClip FirstTorture, Under50Torture, Over50Torture, TortureHit;
    /// By sanity: at 100, from 50, above 0, and at 0. Line 0 of each is never said.
    Array<std::string> FullSanityBanterText, HighSanityBanterText, LowSanityBanterText, NoSanityBanterText, BanterText;
    Array<AudioClip> FullSanityBanter, HighSanityBanter, LowSanityBanter, NoSanityBanter, Banter;
    /// What the room shows of the pressure that A accepted, given its option; the scene may leave it empty.
    std::function<void(int option)> Stage;

    bool PlayedAudio = false;
    bool ZoomIn = false;
    bool Bantering = false;
    float Sanity = 100;
    float Timer = 0, BanterTimer = 0;
    int ID = kQuestion;
    int BanterID = 0;
    /// The option that A accepted, which nothing changes after; 0 until then.
    int Chosen = 0;

    /// Hides her captor from the camera and offers the buttons.
    void Open();
    /// The selected option's description, or why it can't be chosen.
    void UpdateDesc();

    void Start() override;
    void Update() override;

private:
    PrisonerDay Today() const;
    void ChooseBanter();
    void Dim();
    void UpdateBanter();
    bool IsOpen() const;
    void ReadMenuInput();
    void Accept();
    void Close();
    void Press();
    void ApplyOutcome();
    void ShowSanity(const std::string& value);
};

}  // namespace zv
