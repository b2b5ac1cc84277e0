#pragma once

#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "state/tables/student_json.h"

namespace zv {

class InputManagerScript;
class PromptBarScript;

/// The main panel of the table viewer: three entries, each opening a panel.
class EditorManagerScript : public Behaviour {
public:
    WIRED(Node, MainPanel);
    WIRED(Node, Cursor);
    WIRED(PromptBarScript, PromptBar);
    WIRED(InputManagerScript, InputManager);
    Array<Ref<Node>> EditorPanels;
    int ButtonIndex = 0;

    void OnEnable() override;
    void Update() override;
};

/// A panel of the viewer, on the panel's own node. B leads back.
class EditorPanelScript : public Behaviour {
public:
    WIRED(Node, MainPanel);
    WIRED(PromptBarScript, PromptBar);

    void OnEnable() override;
    void Update() override;
};

class RivalEditorScript : public EditorPanelScript {};
class EventEditorScript : public EditorPanelScript {};

/// Lists the student table as it stands in its file, and shows one record.
class StudentEditorScript : public EditorPanelScript {
public:
    struct StudentData {
        int ID = 0;
        StudentJson Row;
    };

    WIRED(Label, BodyLabel);
    WIRED(Node, ListLabelsOrigin);
    WIRED(Label, StudentLabelTemplate);
    /// Marks the record shown. The list slides to keep it in view.
    WIRED(Node, ListCursor);
    WIRED(InputManagerScript, InputManager);
    int VisibleRows = 1;

    Array<StudentData> Students;
    int StudentIndex = 0;

    static std::string GetStudentText(const StudentData& data);

    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void ShowRecord();
};

}  // namespace zv
