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
    Ref<StudentManagerScript> StudentManager;
    Ref<ClubManagerScript> ClubManager;
    Ref<HeartbrokenScript> Heartbroken;
    Ref<PauseScreenScript> PauseScreen;
    Ref<ReputationScript> Reputation;
    Ref<TranqCaseScript> TranqCase;
    Ref<EndOfDayScript> EndOfDay;
    Ref<JukeboxScript> Jukebox;
    Ref<ZelvireScript> Zelvire;
    Ref<ClockScript> Clock;
    Ref<Node> HeartbeatCamera, DetectionCamera, Icons;
    /// Every pool and footprint is a child of it.
    WIRED(Node, BloodParent);
    WIRED(Sprite, Darkness);
    Array<Ref<Label>> ResultsLabels;
    Ref<Label> ContinueLabel, TimeLabel;
    Ref<Sprite> ContinueButton, BloodIcon, UniformIcon, WeaponIcon, CorpseIcon, PartsIcon, SanityIcon;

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
    bool FadeOut = false, ClubActivity = false, ShowResults = false, FadeResults = false;
    bool TeacherReport = false, GameOver = false;
    float ResultsTimer = 0;

    /// Lists and counts the body, once however often it is asked.
    void AddCorpse(const Ref<RagdollScript>& body) {
        if (CorpseList.Contains(body)) return;
        CorpseList.Add(body);
        ++Corpses;
    }
    /// Takes a body that has been disposed of out of the list; only a listed one lowers the count.
    void RemoveCorpse(const Ref<RagdollScript>& body) {
        if (CorpseList.Remove(body)) --Corpses;
    }
    int CorpsesInView() const { return Corpses - HiddenCorpses; }

    void BeginFadingOut();
    void DetermineResults();
    void KillStudents();
};

}  // namespace zv
