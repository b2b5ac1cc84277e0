#pragma once

#include <memory>
#include <string>

#include "engine/audio/fwd.h"
#include "engine/core/array.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "home/fwd.h"
#include "player/fwd.h"
#include "social/fwd.h"

namespace zv {

class JsonScript;
struct StudentJson;

/// The last three cells are not the teachers with those ids, but people who need no photograph.
inline constexpr int kCounselorProfile = 98, kHeadmasterProfile = 99, kBrokerProfile = 100;

/// What is known about one of those three.
const StudentJson& FixedRecord(int id);
/// Empty if the file is missing or damaged.
std::shared_ptr<Texture> LoadPortrait(int student_id);

/// The phone's page about one student.
class StudentDaroScript : public Behaviour {
public:
    WIRED(StudentDaroMenuScript, StudentDaroMenu);
    WIRED(PromptBarScript, PromptBar);
    WIRED(JsonScript, JSON);
    // Empty at home.
    Ref<DialogueWheelScript> DialogueWheel;
    Ref<ShutterScript> Shutter;
    /// Only at home.
    Ref<HomeInternetScript> HomeInternet;

    WIRED(Picture, Portrait);
    WIRED(Label, NameLabel);
    WIRED(Label, ReputationLabel);
    WIRED(Label, PersonaLabel);
    WIRED(Label, CrushLabel);
    WIRED(Label, OccupationLabel);
    WIRED(Label, ClubLabel);
    WIRED(Label, StrengthLabel);
    WIRED(Label, DaroLabel);
    WIRED(Node, ReputationBar);
    /// The snow over the broker's picture, and her voice.
    WIRED(Node, Static);
    WIRED(AudioSource, MyAudio);
    /// The sub-page of interests.
    WIRED(Node, Topics);
    /// By topic.
    Array<Ref<Sprite>> TopicIcons, TopicOpinionIcons;
    /// By opinion.
    Array<std::string> OpinionSpriteNames;
    int CurrentStudent = 0;

    void UpdateDaro(int id);
    void UpdateTopics();

    void Update() override;

private:
    bool IsOpenedByCamera() const;
    void ShowPortrait(int id, bool fixed);
    void Pick();
    void Back();
};

}  // namespace zv
