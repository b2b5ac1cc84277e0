#pragma once

#include <functional>
#include <string>
#include <vector>

#include "state/tables/student_json.h"
#include "state/tables/tf_utils.h"

// What the table loaders share.
namespace zv::JsonData {

/// The array of objects in a file of the asset folder.
TFUtils::Value Deserialize(std::string_view filename);

/// Reads rows in the file's order until `read` gives false. An error names the file and the row.
void ForEachRow(std::string_view filename, const std::function<bool(const TFUtils::Value&)>& read);

/// A student id, 0 to 100; throws on any other.
int LoadStudentId(const TFUtils::Value& row, std::string_view key);
/// The row's "ID": a student id, or 0 for the end of the table.
int LoadId(const TFUtils::Value& row);

Array<ScheduleBlock> DeserializeScheduleBlocks(const TFUtils::Value& row);
StudentJson DeserializeStudent(const TFUtils::Value& row);

}  // namespace zv::JsonData
