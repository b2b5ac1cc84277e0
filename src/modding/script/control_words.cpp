/*
 * Steers the course of a script: batch mode, random ranges, waiting, jumps, conditions and
 * stopping. The words work by changing the module's state, above all CurrentCommand, and their
 * result tells Update whether to step on. After Advance it adds one to the pointer; after EndRun
 * it leaves the pointer alone and ends the frame's run.
 */
#include <array>

#include "crime/police/police_script.h"
#include "engine/animation/animation.h"
#include "engine/core/time.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/node.h"
#include "engine/storage/prefs.h"
#include "modding/script/command_table.h"
#include "modding/script/cutscene_module.h"
#include "modding/script/holding.h"
#include "modding/script/routes.h"
#include "modding/script/script_line.h"
#include "player/zelvire/zelvire_anims.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_school.h"
#include "school/student/student_basics.h"
#include "school/student/student_identity.h"
#include "school/time/clock_script.h"
#include "state/globals/school_globals.h"
#include "state/globals/student_globals.h"

namespace zv {
namespace {

// -- The forms of "if": each gives the number of lines to skip.

using Condition = int (*)(const ScriptLine& line);

// Skips returns a count: a condition that holds gives 1 from its bool, and DeadIs can give 2.
struct IfForm {
    std::string_view Form;
    Condition Skips;
};

Vec3 ZelvireAt(const ScriptLine& line) {
    return Facet<Behaviour>(BoundZelvire(line)).GetNode().Position();
}

// Without a chosen object the line fails, so the script waits until EditObject is set.
Node& EditObjectOf(const ScriptLine& line) {
    if (!line.Module.EditObject) FailLine();
    return *line.Module.EditObject;
}

int ZelIdle(const ScriptLine& line) {
    ZelvireScript& zelvire = BoundZelvire(line);
    return Facet<ZelvireRig>(zelvire).CharacterAnimation->IsPlaying(Facet<ZelvireAnims>(zelvire).IdleAnim);
}
// Strictly above: a stored 50 against a limit of 50 skips nothing. Field 0 is the word and field 1
// the form, so a form's arguments start at field 2.
int AtmosphereAbove(const ScriptLine& line) {
    return Prefs::GetFloat("SchoolAtmosphere") > line.FloatQ(2);
}
int SanityAbove(const ScriptLine& line) {
    return Facet<ZelvireMethods>(BoundZelvire(line)).Sanity() > line.FloatQ(2);
}
int TimeAfter(const ScriptLine& line) {
    return Facet<ZelvireSchool>(BoundZelvire(line)).Police->Clock->HourTime > line.FloatQ(2);
}
// The point takes fields 2 to 4, which puts the distance at field 5.
int ZelNearPoint(const ScriptLine& line) {
    return Distance(ZelvireAt(line), line.VectorQ(2)) < line.FloatQ(5);
}
// Serves the form "ZelNearEditObject" and skips when she is farther than the limit: with a limit
// of 2, a distance of 3 skips the next line and a distance of 1 lets it run.
int ZelFarFromEditObject(const ScriptLine& line) {
    return Distance(ZelvireAt(line), EditObjectOf(line).Position()) > line.FloatQ(2);
}
int EditObjectNearPoint(const ScriptLine& line) {
    return Distance(EditObjectOf(line).Position(), line.VectorQ(2)) < line.FloatQ(5);
}
int EditObjectNearOtherObject(const ScriptLine& line) {
    return Distance(EditObjectOf(line).Position(), line.Object(2).Position()) < line.FloatQ(3);
}
int ObjectNearOtherObject(const ScriptLine& line) {
    return Distance(line.Object(2).Position(), line.Object(3).Position()) < line.FloatQ(4);
}
int IntIs(const ScriptLine& line) {
    return Prefs::GetInt(line.Text(2)) == line.IntQ(3);
}
// Exact equality: a stored value reached by arithmetic may miss the written one by its last bit.
int FloatIs(const ScriptLine& line) {
    return Prefs::GetFloat(line.Text(2)) == line.FloatQ(3);
}
int StringIs(const ScriptLine& line) {
    return Prefs::GetString(line.Text(2)) == line.Text(3);
}
// Behind "pInt": the next line runs when the stored value equals the given one, the reverse of
// "ppInt". "pFloat" and "pString" follow the same pattern.
int IntIsNot(const ScriptLine& line) {
    return !IntIs(line);
}
int FloatIsNot(const ScriptLine& line) {
    return !FloatIs(line);
}
int StringIsNot(const ScriptLine& line) {
    return !StringIs(line);
}
/// Counted twice: once for dead and once for dying. The stored flags go by the student's own id.
int DeadIs(const ScriptLine& line) {
    const bool wanted = line.Bool(2);
    const int id = Facet<StudentIdentity>(line.Student(3)).StudentID;
    // With true wanted, a student who is dead but not dying gives 1 + 0 and one line is skipped;
    // with both flags set, two are. With false wanted, a student with neither flag gives 2.
    return (StudentGlobals::GetStudentDead(id) == wanted) + (StudentGlobals::GetStudentDying(id) == wanted);
}

constexpr std::array kIfForms{
    IfForm{"ZelIdle", ZelIdle},
    IfForm{"Atmosphere", AtmosphereAbove},
    IfForm{"Sanity", SanityAbove},
    IfForm{"Time", TimeAfter},
    IfForm{"ZelNearPoint", ZelNearPoint},
    IfForm{"ZelNearEditObject", ZelFarFromEditObject},
    IfForm{"EditObjectNearPoint", EditObjectNearPoint},
    IfForm{"EditObjectNearOtherObject", EditObjectNearOtherObject},
    IfForm{"ObjectNearOtherObject", ObjectNearOtherObject},
    IfForm{"ppInt", IntIs},
    IfForm{"ppFloat", FloatIs},
    IfForm{"ppString", StringIs},
    IfForm{"pInt", IntIsNot},
    IfForm{"pFloat", FloatIsNot},
    IfForm{"pString", StringIsNot},
    IfForm{"Dead", DeadIs},
};

// -- The control words.

LineEnd OneFrame(ScriptLine& line) {
    // Update looks at this flag after the line is done: true already joins the next line to this
    // frame, false makes this line the frame's last.
    line.Module.OneFrame = line.Bool(1);
    return LineEnd::Advance;
}

LineEnd IntRange(ScriptLine& line) {
    // Both ends are read before either is stored, so a line that fails on the second leaves the
    // old range whole.
    const int low = line.IntQ(1);
    const int high = line.IntQ(2);
    line.Module.IntRangeMin = low;
    line.Module.IntRangeMax = high;
    return LineEnd::Advance;
}

LineEnd FloatRange(ScriptLine& line) {
    const float low = line.FloatQ(1);
    const float high = line.FloatQ(2);
    line.Module.FloatRangeMin = low;
    line.Module.FloatRangeMax = high;
    return LineEnd::Advance;
}

LineEnd Wait(ScriptLine& line) {
    return Hold(line, 1, [] {});
}

/// The first line that is exactly "label:NAME" or "lbl:NAME"; past the end when none is.
LineEnd Jump(ScriptLine& line) {
    const std::string& label = line.Text(1);
    qz_CutsceneModule& module = line.Module;
    // Whole lines are compared, so "label:a:b" or a trailing space doesn't match the label "a".
    const std::string long_form = "label:" + label;
    const std::string short_form = "lbl:" + label;
    uint32_t target = 0;
    while (target < module.FileLines.size() && module.FileLines[target] != long_form &&
           module.FileLines[target] != short_form) {
        ++target;
    }
    // The pointer lands on the label line itself, as EndRun keeps Update from stepping past it.
    // The run ends in batch mode too, so a script that loops by jumping spends at least one frame
    // on each pass. With no match the target equals the line count, and the next Update stops the
    // script.
    module.CurrentCommand = target;
    return LineEnd::EndRun;
}

LineEnd If(ScriptLine& line) {
    const std::string& form = line.Text(1);
    for (const IfForm& candidate : kIfForms) {
        if (candidate.Form == form) {
            line.Module.CurrentCommand += static_cast<uint32_t>(candidate.Skips(line));
            break;
        }
    }
    return LineEnd::Advance;
}

LineEnd Switch(ScriptLine& line) {
    const int value = Prefs::GetInt(line.Text(1));
    const int top = line.IntQ(2);
    // A negative value would turn into a huge unsigned step.
    if (value < 0) FailLine();
    line.Module.CurrentCommand += value <= top ? static_cast<uint32_t>(value) : line.Unsigned(2);
    return LineEnd::Advance;
}

LineEnd Skip(ScriptLine& line) {
    // EndRun stops Update from moving the pointer, so it is moved here; otherwise the script would
    // stay on this line for good.
    ++line.Module.CurrentCommand;
    return LineEnd::EndRun;
}

LineEnd End(ScriptLine& line) {
    line.Module.Stop();
    return LineEnd::EndRun;
}

/// Words that are kept for old scripts and do nothing.
LineEnd Nothing(ScriptLine& /*line*/) {
    return LineEnd::Advance;
}

constexpr std::array kWords{
    ScriptWord{"OneFrame", OneFrame, "on",
               "true turns batch mode on: the following lines run together in one frame; false turns it off and ends "
               "the frame's run."},
    ScriptWord{"IntRange", IntRange, "low:high",
               "Sets the range from which an int field written as \"?\" is drawn (the high end excluded)."},
    ScriptWord{"FloatRange", FloatRange, "low:high",
               "Sets the range from which a float field written as \"?\" is drawn, both ends included."},
    ScriptWord{"Wait", Wait, "seconds", "Holds the script here for that long; leaves batch mode."},
    ScriptWord{"jmp", Jump, "label",
               "Goes on at the first line that is exactly \"label:NAME\" or \"lbl:NAME\"; past the end (so the script "
               "ends) when there is none."},
    ScriptWord{"if", If, "form:...",
               "When the condition holds, the next line is skipped; docs/scripts.md lists the sixteen forms."},
    ScriptWord{"switch", Switch, "key:max",
               "With v the stored int under the key, runs the line min(v, max) after this one, counting from 0; a "
               "negative value fails the line."},
    ScriptWord{"Skip", Skip, "", "Ends this frame's run; the next line runs next frame, and batch mode stays on."},
    ScriptWord{"end", End, "", "Stops the script."},
    ScriptWord{"Colorfy1", Nothing, "any", "Does nothing; kept so that old scripts still read."},
    ScriptWord{"Colorfy2", Nothing, "any", "Does nothing; kept so that old scripts still read."},
    ScriptWord{"Light", Nothing, "any", "Does nothing; kept so that old scripts still read."},
    ScriptWord{"ZelCustomPose", Nothing, "any", "Does nothing; kept so that old scripts still read."},
    ScriptWord{"ZelPlayCustomAnimation", Nothing, "any", "Does nothing; kept so that old scripts still read."},
};

}  // namespace

std::span<const ScriptWord> ControlWords() {
    return kWords;
}

}  // namespace zv
