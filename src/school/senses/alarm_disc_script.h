#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/array.h"
#include "school/senses/hearing_disc.h"

namespace zv {

/// A scream that alarms everyone it reaches, or a radio that calls one of them over. Copy the template a metre above
/// the floor, then set what kind it is.
class AlarmDiscScript : public HearingDisc {
public:
    Array<AudioClip> LongFemaleScreams, LongMaleScreams, FemaleScreams, MaleScreams;
    /// Whose scream it is, if anyone's.
    Ref<StudentScript> Originator;
    Ref<RadioScript> SourceRadio;
    /// The last one it has reached.
    Ref<StudentScript> Student;
    bool NoScream = false;
    /// Those it alarms take twice as long to react.
    bool Shocking = false;
    bool Radio = false, Male = false, Long = false;

    void OnCreate() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Scream();
    void CallToRadio(StudentScript& student);
    void Startle(StudentScript& student);
};

}  // namespace zv
