#pragma once

#include <functional>
#include "engine/audio/audio_clip.h"
#include "engine/audio/fwd.h"
#include "engine/core/array.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "home/fwd.h"
#include "player/prompts/fwd.h"

namespace zv {

/// What she can do at home. The hub's lists go by these numbers.
enum HomeActivity {
    kWalkingAtHome,
    kFrontExit,
    kBed,
    kComputer,
    kCorkboard,
    kConsole,
    kShrine,
    kCharmDrawer,
    kBasementExit,
    kMangaShelf,
    kPrisoner,
    kBasementTape,
    kHomeActivityCount,
};

/// The task whose giver lends her the castle game.
inline constexpr int kConsoleTask = 14;

/// The hub of the home scene, on its camera: it opens the activities, glides between their spots, and sets the light
/// and the music for the time of day.
class HomeCameraScript : public Behaviour {
public:
    Array<Ref<HomeWindowScript>> HomeWindows = decltype(HomeWindows)(kHomeActivityCount);
    Array<Ref<HomeTriggerScript>> Triggers = decltype(Triggers)(kHomeActivityCount);
    /// Where the camera goes and what it looks at.
    Array<Ref<Node>> Destinations = decltype(Destinations)(kHomeActivityCount),
                     Targets = decltype(Targets)(kHomeActivityCount);
    /// What starts each activity once the hub has opened it. One that has none is not opened.
    Array<std::function<void()>> Openers = decltype(Openers)(kHomeActivityCount);

    WIRED(HomeDarknessScript, HomeDarkness);
    WIRED(HomeZelvireScript, HomeZelvire);
    WIRED(Vignette, Vignette);
    WIRED(Label, CharmMangaLabel);
    WIRED(Widget, Button);
    WIRED(Node, ComputerScreen);
    WIRED(Node, LoveSickCamera);
    WIRED(Node, CeilingLight);
    WIRED(Node, RavozaLight);
    WIRED(Node, NightLight);
    WIRED(Light, DayLight);
    WIRED(Node, RopeGroup);
    WIRED(Node, Tripod);
    WIRED(Node, Victim);
    WIRED(Node, Destination);
    WIRED(Node, Target);
    WIRED(Node, Focus);
    WIRED(AudioSource, BasementJukebox);
    WIRED(AudioSource, RoomJukebox);
    AudioClip NightBasement, NightRoom, HomeLoveSick;
    /// These keep their colours in the love-sick mode.
    WIRED(Node, PromptBarPanel);
    WIRED(Node, PauseScreen);

    /// The activity that she stands at.
    int ID = kWalkingAtHome;
    bool Torturing = false;

    bool IsAt(int activity) const { return Destination == Destinations[activity]; }
    bool IsFree() const { return IsAt(kWalkingAtHome); }
    void HeadFor(int activity);
    /// Skips the glide.
    void Arrive();
    /// Ends an activity: its window closes, the camera follows her again and she may walk.
    void HandBack(HomeWindowScript& window);
    void PlayMusic();
    void LoveSickColorSwap();

    void Start() override;
    void LateUpdate() override;

private:
    void SetTimeOfDay();
    void SetPrisoner();
    void Open();
    void UpdateVignette(bool upstairs);
    void UpdateMusic(bool upstairs);
    void ReadDeveloperKeys();
};

}  // namespace zv
