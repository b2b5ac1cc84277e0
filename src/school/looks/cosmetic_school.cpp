#include "engine/scripting.h"
#include "school/looks/cosmetic_script.h"
#include "school/love/love_manager_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_script.h"
#include "state/globals/mission_mode_globals.h"

namespace zv {

bool CosmeticScript::IsIndoors() const {
    return Student && Student->Indoors;
}

void CosmeticScript::DrawName(StudentJson& row) {
    if (!StudentManager) return;
    const std::string& first_name = Random::Pick(Male ? StudentManager->MaleNames : StudentManager->FirstNames);
    row.Name = first_name + " " + Random::Pick(StudentManager->LastNames);
    if (MissionModeGlobals::MissionMode && MissionModeGlobals::MissionTarget == StudentID)
        row.Name = MissionModeGlobals::MissionTargetName.Get();
    if (Student) Student->Name = row.Name;
}

void CosmeticScript::AddLoveTarget() {
    if (LoveManager && Student) LoveManager->Targets.Add(Student->Head);
}

void CosmeticScript::ApplyGiantMode() {
    if (Student && Student->AoT) Student->AttackOnTitan();
}

}  // namespace zv
