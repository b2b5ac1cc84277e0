#include "engine/scripting.h"
#include "school/looks/cosmetic_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_script.h"
#include "state/globals/mission_mode_globals.h"

namespace zv {

bool CosmeticScript::IsIndoors() const {
    return Student && Student->Indoors;
}

void CosmeticScript::DrawName(StudentJson& row) {
    const StudentManagerScript* pools = StudentManager.Get();
    if (!pools) return;
    const std::string& first_name = Random::Pick(Male ? pools->MaleNames : pools->FirstNames);
    row.Name = first_name + " " + Random::Pick(pools->LastNames);
    if (MissionModeGlobals::MissionMode && MissionModeGlobals::MissionTarget == StudentID)
        row.Name = MissionModeGlobals::MissionTargetName.Get();
    if (Student) Student->Name = row.Name;
}

void CosmeticScript::AddLoveTarget() {
    if (LoveManager && Student) Pending("LoveManagerScript::Targets");
}

void CosmeticScript::ApplyGiantMode() {
    if (Student && Student->AoT) Pending("StudentScript::AttackOnTitan");
}

}  // namespace zv
