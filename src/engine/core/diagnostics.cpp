/*
 * Keeps one tally for each Problem value and logs what it is told. The helpers that name a kind of
 * problem end in Report, the one place that adds to a tally, and the queries read the same
 * program-wide tallies. They last until ClearProblems, after which a description seen before is
 * logged and counted afresh.
 */
#include "engine/core/diagnostics.h"

#include <cxxabi.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <set>

#include "engine/core/log.h"

namespace zv {
namespace {

struct Tally {
    int Count = 0;
    // The transparent comparison lets Report search by string_view without building a string.
    std::set<std::string, std::less<>> Descriptions;
};

// Indexed by the value of Problem, so the order must match the enum. The number of tallies follows
// from it too.
constexpr std::array kProblemNames = {"failure", "missing", "unwired", "pending"};
std::array<Tally, kProblemNames.size()> tallies;

Tally& TallyOf(Problem problem) {
    return tallies[static_cast<size_t>(problem)];
}

}  // namespace

std::string_view NameOf(Problem problem) {
    return kProblemNames[static_cast<size_t>(problem)];
}

void Report(Problem problem, std::string_view description) {
    Tally& tally = TallyOf(problem);
    const bool known = tally.Descriptions.contains(description);
    // Three equal failures count as 3 but log one line; three equal missing things count as 1.
    if (!known || problem == Problem::Failure) ++tally.Count;
    if (known) return;
    tally.Descriptions.emplace(description);
    Log(problem == Problem::Pending ? LogLevel::Info : LogLevel::Error,
        fmt::format("{} {}", NameOf(problem), description));
}

int ProblemCount(Problem problem) {
    return TallyOf(problem).Count;
}

std::vector<std::string> ProblemDescriptions(Problem problem) {
    const auto& descriptions = TallyOf(problem).Descriptions;
    return {descriptions.begin(), descriptions.end()};
}

void ClearProblems() {
    tallies = {};
}

void ReportMissing(std::string_view kind, std::string_view name) {
    Report(Problem::Missing, fmt::format("{} \"{}\"", kind, name));
}

void Pending(std::string_view operation) {
    Report(Problem::Pending, operation);
}

std::string ClassName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    // Demangling gives null when it fails, and then the raw name serves.
    const std::string name = readable ? readable.get() : type.name();
    // Searching back from the first '<' skips scopes inside template arguments: zv::Box<zv::Item>
    // gives Box<zv::Item>.
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace zv
