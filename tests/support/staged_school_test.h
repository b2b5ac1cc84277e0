#pragma once

#include "engine/render/scene_painter.h"
#include "support/school_test.h"

namespace zv {

/// A test that stages a small scene in the real school, with only the people that it names.
class StagedSchoolTest : public SchoolTest {
protected:
    ~StagedSchoolTest() override;

    /// A point of the ground floor's north corridor, which runs along x from -18 to 18.
    static Vec3 InCorridor(float x, float aside = 0) { return {x, 0, 20 + aside}; }
    static constexpr float kEast = 90, kWest = 270;

    /// Loads the school afresh at 8:00 with the clock stopped, and sends all but these home.
    void Stage(std::vector<int> cast);
    /// Has the student wait there.
    StudentScript& Stand(int id, const Vec3& position, float yaw);
    /// Puts her there with the camera behind her.
    void PlaceHer(const Vec3& position, float yaw);
    void DrawKnife();
    /// She steps behind the student and holds the attack button.
    void Stab(StudentScript& victim);
    /// Stages the two, with `other` waiting just east of `broken`, and sends `broken`, a broken student with her knife,
    /// after `target` (herself, or `other`), while she watches from that point of the corridor.
    StudentScript& SendBrokenAfter(int broken, int other, int target, float watch_at);
    /// Kills the student, unseen, and leaves the body there.
    void LayCorpse(int id, const Vec3& position);

    /// As RunUntil, in game seconds that pass faster.
    bool Await(const std::function<bool()>& condition, float seconds);
    void Pass(float seconds);

    /// These save a picture to the folder in ZELVIRE_SHOTS, and do nothing without one.
    void Shot(std::string_view name);
    void Shot(std::string_view name, const StudentScript& subject, const Vec3& offset = {1.4f, 1.5f, 2.2f});

private:
    std::unique_ptr<ScenePainter> painter_;
};

}  // namespace zv
