enable_testing()
include(GoogleTest)
gtest_discover_tests(zelvire-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900)

# Each driver script is a test, and so is each shell script, which is given the build folder and exits with 77 when
# it can't measure what it tests here.
file(GLOB_RECURSE scripts CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests/play
    ${PROJECT_SOURCE_DIR}/tests/play/*.drive ${PROJECT_SOURCE_DIR}/tests/play/*.sh)
foreach(script ${scripts})
    set(path ${PROJECT_SOURCE_DIR}/tests/play/${script})
    if(script MATCHES "\\.sh$")
        add_test(NAME play/${script} COMMAND bash ${path} ${PROJECT_BINARY_DIR})
        set_tests_properties(play/${script} PROPERTIES SKIP_RETURN_CODE 77)
    else()
        add_test(NAME play/${script} COMMAND zelvire-drive ${path})
    endif()
    set_tests_properties(play/${script} PROPERTIES TIMEOUT 1800)
endforeach()

# A steady drawn frame allocates nothing in the game's own code; the graphics driver's allocations are counted apart.
add_test(NAME bench/steady_frame_allocations COMMAND zelvire-bench --benchmark_filter=^SteadyDrawnSchoolFrame)
set_tests_properties(bench/steady_frame_allocations PROPERTIES TIMEOUT 600 ENVIRONMENT LIBGL_ALWAYS_SOFTWARE=1
    PASS_REGULAR_EXPRESSION " game_allocations=0 " FAIL_REGULAR_EXPRESSION "ERROR OCCURRED")
