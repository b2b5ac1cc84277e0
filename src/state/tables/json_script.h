#pragma once

#include "engine/scene/behaviour.h"
#include "state/tables/student_json.h"

namespace zv {

/// One student's opinions of the conversation topics.
struct TopicJson {
    static constexpr std::string_view FilePath = "json/Topics.json";
    static constexpr int kTopicCount = 25;

    /// The rows by student id. A student without a row has no `Topics`.
    static Array<TopicJson> LoadFromJson(std::string_view path = FilePath);

    Array<int> Topics;  ///< By topic number, from 1.
};

/// One line of the credits roll.
struct CreditJson {
    static constexpr std::string_view FilePath = "json/Credits.json";

    static Array<CreditJson> LoadFromJson(std::string_view path = FilePath);

    std::string Name;
    int Size = 0;
};

/// Loads the tables of its scene before anything else starts, and holds them.
/// A damaged table is logged and stays empty, as do those that would have been loaded after it.
class JsonScript : public Behaviour {
public:
    Array<StudentJson> Students;
    Array<CreditJson> Credits;  ///< Only in the credits scene.
    Array<TopicJson> Topics;    ///< Only at school and at home.

    /// The student manager's name pools. The school scene sets them, for the staff who replace the dead.
    Array<std::string> FirstNames;
    Array<std::string> LastNames;

    /// Before the clock and the student manager.
    static constexpr int kOrder = -200;

    void Start() override;

    void ReplaceDeadTeachers(const Array<std::string>& first_names, const Array<std::string>& last_names);
};

}  // namespace zv
