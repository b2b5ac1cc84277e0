/*
 * Ends a mission and leaves its scene. GameOver and Success put up the end screen and stop game
 * time; Result then advances by a fixed step per call, offers the choices, fades to black and
 * loads the chosen scene. After a failure it also drives FailureMusic, which moves GameOverPhase
 * on from kFailureShown. A retry passes through ResetGlobals, which wipes the store and writes the
 * same mission back, while the two menus are loaded with the store wiped.
 */
#include "engine/audio/audio_source.h"
#include "engine/render/image_effects.h"
#include "engine/scripting.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/mission/mission_mode_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_screen.h"
#include "player/zelvire/zelvire_state.h"
#include "school/audio/jukebox_script.h"
#include "state/globals/class_globals.h"
#include "state/globals/globals.h"
#include "state/globals/mission_mode_globals.h"
#include "state/globals/option_globals.h"
#include "state/globals/school_globals.h"

namespace zv {
namespace {

constexpr int kGreyCorrection = 2;
// The end screens set the time scale to 0, so Result counts a sixtieth of a second per call
// instead of scaled time.
constexpr float kFixedFrame = 1.0f / 60;
constexpr float kMenuDelay = 1;
// All are compared with Timer. Without a spoken line, kSkipLine lifts Timer from just over 2.5 to
// just over 7.5, so the music starts on the next call.
constexpr float kLineDelay = 2.5f, kSkipLine = 5, kMusicDelay = 7.5f;
/// The last step below full black that a fade of 1/60 a frame reaches.
constexpr float kFadedOut = 0.9921875f;
constexpr float kAfterFailureVolume = 0.5f;
constexpr int kLastTrack = 5;

// A node that is not set is skipped.
void Show(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

/// The options that a retry keeps, read before the store is wiped.
struct GraphicsOptions {
    // The default initialisers do the reading, so the moment of construction decides which values
    // are kept.
    bool FarAnimations = OptionGlobals::DisableFarAnimations, PostAliasing = OptionGlobals::DisablePostAliasing,
         Outlines = OptionGlobals::DisableOutlines, Shadows = OptionGlobals::DisableShadows,
         Bloom = OptionGlobals::DisableBloom, Fog = OptionGlobals::Fog;
    int LowDetail = OptionGlobals::LowDetailStudents, Particles = OptionGlobals::ParticleCount,
        Distance = OptionGlobals::DrawDistance, DistanceLimit = OptionGlobals::DrawDistanceLimit;

    // An option must be listed both here and among the fields, or a retry loses it.
    void Write() const {
        OptionGlobals::DisableFarAnimations = FarAnimations;
        OptionGlobals::DisablePostAliasing = PostAliasing;
        OptionGlobals::DisableOutlines = Outlines;
        OptionGlobals::LowDetailStudents = LowDetail;
        OptionGlobals::ParticleCount = Particles;
        OptionGlobals::DisableShadows = Shadows;
        OptionGlobals::DrawDistance = Distance;
        OptionGlobals::DrawDistanceLimit = DistanceLimit;
        OptionGlobals::DisableBloom = Bloom;
        OptionGlobals::Fog = Fog;
    }
};

}  // namespace

// The caller sets GameOverID beforehand, and moves Phase to kResult itself, as the metal detector
// does.
void MissionModeScript::GameOver() {
    auto& methods = Facet<ZelvireMethods>(Zelvire);
    if (Facet<ZelvireState>(Zelvire).Aiming) {
        methods.StopAiming();
        Facet<Behaviour>(Zelvire).SetEnabled(false);
    }
    GameOverReason->Text = GameOverReasons[GameOverID];
    GameOverReason->GetNode().SetActive(true);
    ColorCorrections[kGreyCorrection]->SetEnabled(true);
    MyAudio->PlayOneShot(GameOverSound);
    Show(DetectionCamera, false);
    Show(HeartbeatCamera, false);
    Show(WitnessCamera, false);
    GameOverText->SetActive(true);
    Facet<ZelvireScreen>(Zelvire).HUD->GetNode().SetActive(false);
    Show(Subtitle, false);
    Time::SetScale(0);
    GameOverPhase = kFailureShown;
    // The menu, the spoken line and the music are all timed from this moment.
    Timer = 0;
    Jukebox->MissionMode->Stop();
}

// Reuses the failure screen with another header and no reason. GameOverPhase is left alone, so
// Result plays no failure line unless a failure came first.
void MissionModeScript::Success() {
    GameOverHeader->GetNode().SetLocalPosition({GameOverHeader->GetNode().LocalPosition().x, 0, 0});
    GameOverHeader->Text = "MISSION ACCOMPLISHED";
    GameOverReason->Text = "";
    GameOverReason->GetNode().SetActive(false);
    ColorCorrections[kGreyCorrection]->SetEnabled(true);
    Show(DetectionCamera, false);
    Show(WitnessCamera, false);
    GameOverText->SetActive(true);
    Show(Subtitle, false);
    Jukebox->Volume = 1;
    Time::SetScale(0);
}

void MissionModeScript::Result() {
    Timer += kFixedFrame;
    if (GameOverPhase != kNoFailure) FailureMusic();
    if (Timer <= kMenuDelay) return;

    if (!FadeOut) {
        // The bar is opened once; if it is hidden afterwards, the check below ignores the buttons
        // and does not bring it back.
        if (!prompt_bar_shown_) {
            prompt_bar_shown_ = true;
            PromptBar->Open({.A = "Retry", .B = "Mission Menu", .X = "Title Screen"});
            PromptBar->Show = true;
        }
        if (!PromptBar->Show) return;
        const struct {
            Button Pressed;
            int Goes;
        } choices[] = {{Button::A, kRetry}, {Button::B, kMissionMenu}, {Button::X, kTitle}};
        // When several are pressed in one frame, the first in the list wins: A, then B, then X.
        for (const auto& choice : choices) {
            if (!Input::Pressed(choice.Pressed)) continue;
            Destination = choice.Goes;
            PromptBar->Close();
            FadeOut = true;
            return;
        }
        return;
    }

    // From an alpha of 0 the fade takes about 60 calls, or one second at 60 frames a second; the
    // music dips by the same step.
    Darkness->SetAlpha(MoveTowards(Darkness->Alpha(), 1, kFixedFrame));
    Jukebox->Dip = MoveTowards(Jukebox->Dip, 0, kFixedFrame);
    if (Darkness->Alpha() <= kFadedOut) return;
    switch (Destination) {
        case kTitle:
            Globals::DeleteAll();
            return Scenes::Load("TitleScene");
        case kMissionMenu:
            Globals::DeleteAll();
            return Scenes::Load("MissionModeScene");
        case kRetry:
            // The mission must be back in the store before the scene starts again.
            ResetGlobals();
            return Scenes::Reload();
        default:
            return;
    }
}

// Takes at most one step per call, and each step moves GameOverPhase on so that it cannot repeat.
void MissionModeScript::FailureMusic() {
    if (GameOverPhase == kFailureShown && Timer > kLineDelay) {
        if (Chastise)
            Remark(DaroFailure, DaroFailureText);
        else
            Timer += kSkipLine;
        GameOverPhase = kLineDone;
    } else if (GameOverPhase == kLineDone && Timer > kMusicDelay) {
        AudioSource& music = *Jukebox->MissionMode;
        music.Loop = true;
        // Track 0 is kept for this moment; ChangeMusic goes round 1 to 5.
        music.Play(StealthMusic[0]);
        Jukebox->Volume = kAfterFailureVolume;
        GameOverPhase = kMusicRestarted;
    }
}

void MissionModeScript::ResetGlobals() {
    const GraphicsOptions graphics;
    // The name and the population are read from the store, so they are copied before the wipe; the
    // other mission settings come from this script's own fields, which the wipe does not touch.
    const std::string name = MissionModeGlobals::MissionTargetName;
    const bool population = OptionGlobals::HighPopulation;
    Globals::DeleteAll();

    // Each level takes a tenth off: difficulty 3 gives 0.7, and 10 gives about 0.
    SchoolGlobals::SchoolAtmosphere = 1 - 0.1f * static_cast<float>(Difficulty);
    MissionModeGlobals::MissionTargetName = name;
    MissionModeGlobals::MissionDifficulty = Difficulty;
    OptionGlobals::HighPopulation = population;
    MissionModeGlobals::MissionTarget = TargetID;
    SchoolGlobals::SchoolAtmosphereSet = true;
    MissionModeGlobals::MissionMode = true;
    MissionModeGlobals::MissionRequiredWeapon = RequiredWeaponID;
    MissionModeGlobals::MissionRequiredClothing = RequiredClothingID;
    MissionModeGlobals::MissionRequiredDisposal = RequiredDisposalID;
    for (const Stored<int>* grade :
         {&ClassGlobals::BiologyGrade, &ClassGlobals::ChemistryGrade, &ClassGlobals::LanguageGrade,
          &ClassGlobals::PhysicalGrade, &ClassGlobals::PsychologyGrade})
        *grade = 1;
    for (int slot = kFirstObjectiveSlot; slot <= kLastObjectiveSlot; ++slot)
        MissionModeGlobals::SetMissionCondition(slot, Conditions[slot]);
    MissionModeGlobals::NemesisDifficulty = NemesisDifficulty;
    graphics.Write();
}

void MissionModeScript::ChangeMusic() {
    // From 5 it goes back to 1, and from 0 it goes on to 1.
    MusicID = MusicID >= kLastTrack ? 1 : MusicID + 1;
    AudioSource& music = *Jukebox->MissionMode;
    music.Loop = true;
    music.Play(StealthMusic[MusicID]);
}

}  // namespace zv
