// A player's plug-in for the tests: "Record" keeps the line it was handed and how often it was called, "Fail" fails,
// and any other operation is unknown, which fails too.

#include <cstring>
#include <string>

namespace {

std::string last_line;
int calls = 0;

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int zelvire_plugin_call(const char* type, const char* operation,
                                                               const char* line) {
    ++calls;
    if (std::strcmp(type, "TestPlugin") != 0) return 2;
    if (std::strcmp(operation, "Record") == 0) {
        last_line = line;
        return 0;
    }
    return 1;
}

__attribute__((visibility("default"))) const char* zelvire_test_plugin_last_line() {
    return last_line.c_str();
}

__attribute__((visibility("default"))) int zelvire_test_plugin_calls() {
    return calls;
}
}
