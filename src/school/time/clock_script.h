#pragma once

#include <string>

#include "crime/fwd.h"
#include "engine/audio/fwd.h"
#include "engine/core/array.h"
#include "engine/physics/fwd.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"
#include "school/fwd.h"
#include "state/enums.h"

namespace zv {

enum class SchoolPeriod { None, BeforeClass, MorningClass, Lunch, AfternoonClass, Cleaning, AfterSchool };

inline constexpr float kMinutesPerHour = 60;
inline constexpr float kMorningClassHour = 8.5f;
inline constexpr float kLunchHour = 13;
inline constexpr float kAfternoonClassHour = 13.5f;
inline constexpr float kCleaningHour = 15.5f;
inline constexpr float kAfterSchoolHour = 16;
inline constexpr float kClosingHour = 18;

/// The school's time of day, with its periods, its bell, its light and the time skip.
class ClockScript : public Behaviour {
public:
    /// Before the student manager, which may move it on.
    static constexpr int kOrder = -150;

    WIRED(StudentManagerScript, StudentManager);
    WIRED(ZelvireScript, Zelvire);
    WIRED(PoliceScript, Police);
    WIRED(Bloom, BloomEffect);
    WIRED(MotionBlur, Blur);
    WIRED(Node, PromptParent);
    WIRED(Node, MinuteHand);
    WIRED(Node, HourHand);
    WIRED(Node, TowerMinuteHand);
    WIRED(Node, TowerHourHand);
    WIRED(Node, Sun);
    WIRED(Light, MainLight);
    WIRED(Label, PeriodLabel);
    WIRED(Label, TimeLabel);
    WIRED(Label, DayLabel);
    WIRED(AudioSource, SchoolBell);
    Array<Ref<Collider>> TrespassZones;

    float StartHour = 7;
    /// Game seconds for each real second.
    float TimeSpeed = 6;
    /// Minutes since midnight.
    float PresentTime = 0;
    /// The same in hours, which schedules compare against.
    float HourTime = 0;
    int Hour = 0, Minute = 0;
    std::string TimeText;
    SchoolPeriod Period{};
    bool StopTime = false;

    /// Set both to start a time skip.
    float TargetTime = 0;
    bool TimeSkip = false;

    void Start() override;
    void Update() override;

    bool IsClassTime() const { return Period == SchoolPeriod::MorningClass || Period == SchoolPeriod::AfternoonClass; }
    /// Jumps to that many minutes after midnight.
    void SetTime(float minutes);
    /// Enters the period of the present time at once, with its label, zones and one bell.
    void AnnouncePeriod();
    void ActivateTrespassZones();
    void DeactivateTrespassZones();
    void EndTimeSkip();
    static std::string GetWeekdayText(DayOfWeek weekday);

private:
    void UpdateOpening();
    void EndDayIfDue();
    void ShowTime();
    void UpdatePeriod();
    void UpdateLight();
    void UpdateTimeSkip();
    void SetTrespassZones(bool on);

    /// What the float `PresentTime` was too coarse to take of the last advance.
    float carry_ = 0;
    float glare_timer_ = 0;
    float ambient_light_dim_ = 0.75f;
    bool fade_in_ = false;
    bool skip_begun_ = false;
    bool day_ended_ = false;
};

}  // namespace zv
