#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/fwd.h"
#include "engine/core/array.h"
#include "engine/core/math.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "modes/mission/mission_id.h"
#include "player/fwd.h"

namespace zv {

class JsonScript;

/// The broker's mission menu: a random mission, a custom one built cell by cell, or one loaded from its Mission ID.
/// The school has a second one, which only lists the objectives of the mission being played (`UpdateGraphics`).
class MissionModeMenuScript : public Behaviour {
public:
    static constexpr int kSlotCount = 11, kCellCount = 18, kRowCount = 10;
    enum Phase { kIntro = 1, kList, kRandom, kLeaving, kCustom, kLoad };
    enum Entry { kRandomEntry = 1, kCustomEntry, kLoadEntry, kChatEntry, kReturnEntry };
    /// Cells of the custom grid that are no condition.
    static constexpr int kTargetCell = 1, kWeaponCell = 2, kClothingCell = 3, kDisposalCell = 4, kStartCell = 6,
                         kNemesisCell = 12;
    /// The line played on starting a mission.
    static constexpr int kStartLine = 6;

    // The menu scene sets these; the school's list needs only the condition tables, the rows and `JSON`.
    Ref<JsonScript> JSON;
    Ref<InputManagerScript> InputManager;
    Ref<PromptBarScript> PromptBar;
    Ref<Picture> CustomTargetPortrait, TargetPortrait, NemesisPortrait;
    Ref<Label> CustomDifficultyLabel, DifficultyLabel, CustomPopulationLabel, PopulationLabel, CustomNemesisLabel,
        NemesisLabel, DescriptionLabel, LoadMissionLabel, ErrorLabel, MissionIDLabel, Header, Subtitle;
    Ref<Sprite> Highlight, Darkness;
    Ref<Node> CustomMissionWindow, LoadMissionWindow, MissionWindow, ObjectiveHighlight, VuvoZovi, Neck, Options,
        NowLoading;
    Array<Ref<Node>> Option;
    Ref<AudioSource> Jukebox, Voice;
    /// 0 greeting, 1 to 5 one per list entry, 6 on starting a mission; the words of each under it.
    Array<AudioClip> DaroLines;
    Array<std::string> DaroTexts;
    Array<bool> DaroSpoke = Array<bool>(kStartLine);

    /// By condition code; index 0 carries none.
    Array<std::string> ConditionDescs;
    Array<std::shared_ptr<Texture>> ConditionIcons;
    Array<std::string> WeaponNames, ClothingNames, DisposalNames;
    /// Objective rows from 1; row 1 is the kill.
    Array<Ref<Node>> Objectives;
    Array<Ref<Picture>> Icons;
    Array<Ref<Label>> Descs;
    /// Nemesis rules 1 to 3.
    Array<Ref<Node>> NemesisObjectives, CustomNemesisObjectives;
    /// By grid cell; cells 6 and 12 have none.
    Array<Ref<Widget>> CustomObjectives = Array<Ref<Widget>>(kCellCount);
    Array<Ref<Label>> CustomDescs = Array<Ref<Label>>(kCellCount);
    std::shared_ptr<Texture> NemesisGraphic, BlankPortrait;

    /// The condition code of each objective slot, 2 to 10.
    Array<int> Conditions = Array<int>(kSlotCount);
    Array<std::string> ConditionString = Array<std::string>(kCellCount);

    /// 0 in the school's objective list, which does nothing by itself.
    int Phase = kIntro, Selected = 1, Row = 1, Column = 1, CustomSelected = 1;
    /// The objectives, the kill included: 1 to 10.
    int Difficulty = 1;
    int NemesisDifficulty = 0, TargetID = 0;
    std::string TargetName;
    int RequiredWeaponID = 0, RequiredClothingID = 0, RequiredDisposalID = 0;
    float Speed = 0, Rotation = 0, Timer = 0;

    // The Mission ID, written and read.
    std::string MissionID, TargetString, WeaponString, ClothingString, DisposalString, MissionIDString;
    MissionNumbers Numbers;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    /// Fills the school's objective list from the stored mission.
    void UpdateGraphics();
    void UpdateHighlight();
    void ChooseTarget();
    void UpdateDifficulty();
    void UpdateDifficultyLabel();
    void UpdateNemesisDifficulty();
    void PickNewCondition(int slot);
    void ErasePreviousCondition();
    void UpdatePopulation();
    void UpdateObjectiveHighlight();
    void CalculateMissionID();
    void GetNumbers();
    void StartMission();

private:
    void UpdateIntro();
    void SkipIntro();
    void FaceTheView();
    void UpdateList();
    void Choose();
    void UpdateRandom();
    void ShowNemesisRules(const Array<Ref<Node>>& rules) const;
    void ShowWindow(const Ref<Node>& shown);
    void ReturnToList();
    void UpdateLeaving();
    void UpdateCustom();
    void PressInCell();
    void ChangeInCell();
    void UpdateLoad();
    void LoadMission();
    void Speak(int line);
    void ResetRequirementTexts();
    void SetCellLit(int cell, bool lit);
    bool CellLit(int cell) const;
    void SetRequirement(int cell, int id);
    std::string RequirementText(int code, int id) const;
    std::string NameOf(int code, int id) const;
    void ShowPortrait(int id, std::initializer_list<Ref<Picture>> pictures) const;
    void ShowPopulation();
    void ClearOrphanedRequirement(int code);
    bool SlotsHold(int code, int last) const;
    void ShowGridBar();

    float subtitle_left_ = 0;
    /// Where the grid's frame glides to.
    Vec3 frame_at_{};
    bool pressed_a_ = false;
};

}  // namespace zv
