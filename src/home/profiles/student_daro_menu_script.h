#pragma once

#include <memory>

#include "engine/core/array.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"
#include "school/fwd.h"
#include "state/tables/student_json.h"

namespace zv {

class JsonScript;
class PauseScreenScript;
class StudentDaroScript;

/// One cell of the portrait grid.
class StudentPortraitScript : public Behaviour {
public:
    WIRED(Picture, Portrait);
    WIRED(Node, DeathShadow);
    WIRED(Node, PrisonBars);
    WIRED(Node, Diary);
    WIRED(Node, Friend);
};

/// The phone's grid of portraits, which opens a profile or picks a student for an action.
class StudentDaroMenuScript : public Behaviour {
public:
    static constexpr int kColumns = 5, kRows = 20;

    WIRED(InputManagerScript, InputManager);
    WIRED(PauseScreenScript, PauseScreen);
    WIRED(StudentDaroScript, StudentDaro);
    WIRED(PromptBarScript, PromptBar);
    WIRED(JsonScript, JSON);
    /// Empty at home.
    Ref<StudentManagerScript> StudentManager;
    /// The template of a cell.
    WIRED(Node, StudentPortrait);
    WIRED(Node, PortraitGrid);
    WIRED(Node, Highlight);
    WIRED(Node, Scrollbar);
    WIRED(Label, NameLabel);
    std::shared_ptr<Texture> UnknownPortrait, BlankPortrait, Headmaster, Counselor, VuvoZovi;

    /// By student id.
    Array<Ref<StudentPortraitScript>> StudentPortraits;
    Array<bool> PortraitLoaded = Array<bool>(kStudentSlots);
    bool CustomPortraits = false;
    /// What the pick is for; none while she only browses.
    bool Gossiping = false, Distracting = false, CyberBullying = false, MatchMaking = false, Targeting = false;
    int StudentID = 1, Column = 0, Row = 0;

    /// Stops time and raises the phone on the grid. Set the mode first: `menu.Gossiping = true; menu.OpenPicker();`
    void OpenPicker();
    /// Shows the grid on the raised phone.
    void Open(std::string_view back_text);
    void UpdateHighlight();
    void UpdateNameLabel();
    /// Fills the cells over several frames.
    Routine UpdatePortraits();
    /// The picture of the counselor, the headmaster or the broker.
    const std::shared_ptr<Texture>& FixedPortrait(int id) const;
    /// Puts the phone away, and ends any mode.
    void ClosePicker();
    /// A pick at school, during which time stands still.
    bool IsPicking() const { return Gossiping || Distracting || MatchMaking || Targeting; }

    void OnCreate() override;
    void Update() override;

private:
    bool CanChoose(int id) const;
    void OpenProfile();
    void Cancel();
    void UpdateMarks(int id);
};

}  // namespace zv
