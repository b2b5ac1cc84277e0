#pragma once

#include <string>

#include "crime/fwd.h"
#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"
#include "school/fwd.h"
#include "social/fwd.h"

namespace zv {

class PauseScreenScript;

/// The day's ledger of evidence, the police's countdown, and the darkness and results with which every day ends.
class PoliceScript : public Behaviour {
public:
    WIRED(StudentManagerScript, StudentManager);
    WIRED(HeartbrokenScript, Heartbroken);
    WIRED(ReputationScript, Reputation);
    WIRED(EndOfDayScript, EndOfDay);
    WIRED(ZelvireScript, Zelvire);
    WIRED(ClockScript, Clock);
    WIRED(JukeboxScript, Jukebox);
    WIRED(ClubManagerScript, ClubManager);
    Ref<PauseScreenScript> PauseScreen;
    Ref<Node> HeartbeatCamera, DetectionCamera;
    /// Every pool and footprint is a child of it.
    WIRED(Node, BloodParent);
    /// Over the HUD and the windows.
    WIRED(Sprite, Darkness);

    // The countdown's panel.
    WIRED(Node, Panel);
    WIRED(Node, Icons);
    WIRED(Label, TimeLabel);
    Ref<Sprite> BloodIcon, UniformIcon, WeaponIcon, CorpseIcon, PartsIcon, SanityIcon;

    // The results.
    Array<Ref<Label>> ResultsLabels;
    WIRED(Label, ContinueLabel);
    WIRED(Sprite, ContinueButton);

    /// The bodies that are counted and still lie somewhere. Change it with AddCorpse and RemoveCorpse.
    Array<Ref<RagdollScript>> CorpseList;
    int Corpses = 0, HiddenCorpses = 0, BodyParts = 0, Deaths = 0, Witnesses = 0;
    int MurderWeapons = 0, BloodyWeapons = 0, IncineratedWeapons = 0, BloodyClothing = 0;
    std::string ElectrocutedStudentName, DrownedStudentName;
    bool MurderSuicideScene = false, ElectroScene = false, SuicideScene = false, PoisonScene = false,
         DrownScene = false;
    bool Suicide = false, MaskReported = false;

    bool Called = false;
    /// They are on their way, and `Timer` counts down.
    bool Show = false;
    float Timer = 300;
    int Minutes = -1, Seconds = -1;
    bool FadeOut = false, ClubActivity = false, ShowResults = false, FadeResults = false;
    bool TeacherReport = false, GameOver = false;
    float ResultsTimer = 0;

    void Start() override;
    void Update() override;

    /// Lists and counts the body, once however often it is asked.
    void AddCorpse(const Ref<RagdollScript>& body) {
        if (CorpseList.Contains(body)) return;
        CorpseList.Add(body);
        ++Corpses;
    }
    /// Takes a body that has been disposed of out of the list, and out of `HiddenCorpses`; only a listed one lowers the
    /// count.
    void RemoveCorpse(const Ref<RagdollScript>& body);
    int CorpsesInView() const { return Corpses - HiddenCorpses; }
    /// The pools and footprints on the floors.
    int FloorBlood() const;

    /// Stops the school and starts the darkness that ends the day.
    void BeginFadingOut();
    /// Writes what the faculty find, and decides between the police, the game's end and the way home.
    void DetermineResults();
    /// Stores the day's deaths and grudges, and what they do to the school's atmosphere.
    void KillStudents();

private:
    void UpdateCountdown();
    void UpdateDarkness();
    void RevealResults();
    void FadeOutResults();
    void OpenAccount();
};

/// Sends a figure up the road, as a decoration.
class PoliceWalk : public Behaviour {
public:
    void Update() override;
};

}  // namespace zv
