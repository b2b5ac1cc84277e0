#pragma once

#include "crime/fwd.h"
#include "engine/core/array.h"
#include "engine/input/key.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"
#include "school/fwd.h"

namespace zv {

class FakeStudentSpawnerScript;
class ZoomScript;

/// The developer's window at school, opened with backslash: single keys set stored values and reload the day, move
/// her to fixed spots, stage test situations at fixed hours and switch parts of the world.
class DebugMenuScript : public Behaviour {
public:
    /// Students of the morning start.
    static constexpr int kMorningStudents[] = {7, 13, 16};
    /// The roof test's two students.
    static constexpr int kRoofRavoza = 1, kRoofRinaka = 33;

    WIRED(FakeStudentSpawnerScript, FakeStudentSpawner);
    WIRED(DelinquentManagerScript, DelinquentManager);
    WIRED(StudentManagerScript, StudentManager);
    WIRED(CameraEffectsScript, CameraEffects);
    WIRED(WeaponManagerScript, WeaponManager);
    WIRED(ReputationScript, Reputation);
    WIRED(ZelvireScript, Zelvire);
    WIRED(ClockScript, Clock);
    /// The shrine.
    WIRED(PrayScript, Turtle);
    WIRED(ZoomScript, Zoom);
    /// Hidden when this window toggles; the scene may have none.
    Ref<Node> EasterEggWindow;
    /// Entries 1 to 8 and 10 are used.
    Array<Ref<Node>> TeleportSpot;
    WIRED(Node, RooftopSpot);
    WIRED(Node, Lockers);
    WIRED(Node, Window);
    bool MissionMode = false, NoDebug = false;
    int RooftopStudent = 7;
    int ID = 0;

    void Start() override;
    void Update() override;

private:
    enum class Then { Stay, Close, Reload };
    struct Command {
        Key Pressed;
        void (DebugMenuScript::*Act)(int);
        int Value;
        Then After;
    };
    static const Command kCommands[];

    bool MayOpen() const;
    void ReadCommands();
    void ClearDying();

    void SetUniforms(int uniform);
    void SetWeekday(int weekday);
    void TeleportTo(int spot);
    void TeleportBesideSeat(int spot);
    void MorningStart(int spot);
    void ToggleCameraEffects(int);
    void StepAtmosphere(int);
    void CollectTapes(int);
    void SpawnFakeStudents(int);
    void RooftopTest(int);
    void MakeSlave(int);
    void SetEvent1(int);
    void GiveRivalPhone(int);
    void AddDiaryShots(int);
    void Nothing(int) {}
    void FlipReputation(int);
    void RaiseStats(int);
    void ToggleOverShoulder(int);
    void Befriend(int);
    void ToggleDelinquents(int);
    void Vanish(int);
    void ToggleHighPopulation(int);
    void NearlySix(int);
    void DeleteEverything(int);
    void AfterSchool(int spot);
    void SpawnWeaponsAt(int spot);
    void GoTo(int spot);
    void SpeedUp(int);
    void RoofTest(int spot);
    void SetSuitorCouple(int);
    void ToggleStopTime(int);

    void Place(int id, const Node& spot) const;
    void ChangeShoes(StudentScript& student) const;
    void SetClock(float present, float hours) const;
};

}  // namespace zv
