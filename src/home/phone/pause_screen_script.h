#pragma once

#include <functional>
#include <string>
#include "crime/fwd.h"
#include "engine/core/array.h"
#include "engine/core/math.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "home/fwd.h"
#include "modes/mission/fwd.h"
#include "player/fwd.h"
#include "player/input/fwd.h"
#include "player/prompts/fwd.h"
#include "school/fwd.h"

namespace zv {

/// The places of the phone's grid, which has four rows of three.
enum class PhonePage { Photos = 1, Tasks, PassTime, Stats, Favors, Students, Settings = 8, Music = 10, Quit };
inline constexpr int kPhoneIconCount = 12;

/// Her phone, which is the pause menu. It runs in real time, and at school it slows the game to a stop.
class PauseScreenScript : public Behaviour {
public:
    static constexpr float kUprightScale = 0.9133334f;
    static constexpr float kSidewaysScale = 1.78f;
    static constexpr float kAwayX = 1350;

    WIRED(InputManagerScript, InputManager);
    WIRED(PromptBarScript, PromptBar);
    WIRED(StatsScript, Stats);
    WIRED(Label, SelectionLabel);
    WIRED(Panel, Panel);
    WIRED(Sprite, Wifi);
    /// The icon grid, active exactly while no page is open.
    WIRED(Node, MainMenu);
    WIRED(Node, LoadingScreen);
    /// What the phone shows of a mission; only the school's phone shows it.
    WIRED(Node, MissionModeIcons);
    /// Both by grid place, from 1. An icon can be chosen while its alpha is 1.
    Array<std::string> SelectionNames;
    Array<Ref<Sprite>> PhoneIcons;
    /// Every page; all are closed at the start.
    Array<Ref<Node>> Pages;
    /// What choosing an icon does, by grid place, for the pages that the phone doesn't open itself.
    Array<std::function<void()>> Openers = Array<std::function<void()>>(kPhoneIconCount + 1);
    Ref<PhotoGalleryScript> PhotoGallery;
    Ref<StudentDaroMenuScript> StudentDaroMenu;
    /// The page of a single profile.
    Ref<Node> StudentDaro;

    // At home only.
    bool Home = false;
    Ref<HomeZelvireScript> HomeZelvire;
    Ref<HomeCameraScript> HomeCamera;

    // At school only.
    Ref<ZelvireScript> Zelvire;
    /// Steps a mission's music, in place of the music page.
    Ref<MissionModeScript> MissionMode;
    Ref<PoliceScript> Police;
    Ref<ClockScript> Clock;
    Ref<PassTimeScript> PassTime;
    Ref<SettingsScript> Settings;
    Ref<zv::ScreenBlur> ScreenBlur;
    Ref<Node> PromptParent;
    /// Hidden things that the signal grows stronger near.
    Array<Ref<Node>> Eggs;

    int Selected = 1;
    int Row = 1;
    int Column = 2;
    /// The time scale is easing back to 1.
    bool CorrectingTime = false;
    /// The quit question was asked without the grid.
    bool BypassPhone = false;
    bool EggsChecked = false;
    /// A press that has been used and not yet released, and so must not act twice.
    bool PressedA = false, PressedB = false;
    bool Quitting = false;
    bool Sideways = false;
    bool Show = false;

    Sprite& Icon(PhonePage page) const;
    void UpdateSelection();
    void ExitPhone();
    void JumpToQuit();
    /// Puts the page in the grid's place.
    void OpenPage(Node& page, bool sideways);
    /// What a page does on B: it closes, and the grid and its prompts are back.
    void ReturnFrom(Node& page);

    void Start() override;
    void Update() override;

private:
    void UpdateOpen();
    void UpdateClosed();
    void Glide(const Vec3& position, float scale, float roll);
    void ShowGridPrompts();
    void ShowSignal();
    void UpdateGrid();
    void Choose();
    void UpdatePassTime();
    void UpdateQuitting();
    void CorrectTime();
    void OpenAtHome();
    void OpenAtSchool();
    void Raise();
};

}  // namespace zv
