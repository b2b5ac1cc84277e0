enable_testing()
include(GoogleTest)
gtest_discover_tests(zelvire-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900)

# Each driver script is a test, and so is each shell script, which is given the build folder.
file(GLOB_RECURSE scripts CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests/play
    ${PROJECT_SOURCE_DIR}/tests/play/*.drive ${PROJECT_SOURCE_DIR}/tests/play/*.sh)
foreach(script ${scripts})
    set(path ${PROJECT_SOURCE_DIR}/tests/play/${script})
    if(script MATCHES "\\.sh$")
        add_test(NAME play/${script} COMMAND bash ${path} ${PROJECT_BINARY_DIR})
    else()
        add_test(NAME play/${script} COMMAND zelvire-drive ${path})
    endif()
    set_tests_properties(play/${script} PROPERTIES TIMEOUT 1800)
endforeach()
