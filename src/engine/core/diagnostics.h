#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace zv {

/// `throw Error("no clip {}", name)`. Inside a behaviour it ends only the current call.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// What the game survives but must not hide. The driver and the tests fail on all but `Pending`.
enum class Problem { Failure, Missing, Unwired, Pending };

std::string_view NameOf(Problem problem);
/// Counts a problem; each distinct description is logged once.
void Report(Problem problem, std::string_view description);
/// Every failure counts; of the other problems, each distinct one does.
int ProblemCount(Problem problem);
std::vector<std::string> ProblemDescriptions(Problem problem);
void ClearProblems();

/// E.g. `ReportMissing("sound", name)`, before going on with a placeholder.
void ReportMissing(std::string_view kind, std::string_view name);
/// Marks an operation whose owner is not built yet: `Pending("Class::Operation")`.
void Pending(std::string_view operation);

/// A class's name without its namespaces.
std::string ClassName(const std::type_info& type);

}  // namespace zv
