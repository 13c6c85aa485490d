# Run after a test binary is built: lists its suites and writes one CTest entry per suite.
#   cmake -D BINARY=... -D OUTPUT=... -D DATA_DIR=... -D WORKING_DIR=... -P ZuvTestSuites.cmake
# Starting a sanitized test binary costs more than most of its tests, so each process runs a whole
# suite; gtest's output in a failed entry names the failing tests.
execute_process(COMMAND "${BINARY}" --gtest_list_tests
    WORKING_DIRECTORY "${WORKING_DIR}"
    OUTPUT_VARIABLE listing
    RESULT_VARIABLE status
    TIMEOUT 60)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${BINARY} --gtest_list_tests failed (${status}):\n${listing}")
endif()

# Suite lines start in the first column and end in a dot, maybe followed by the type parameter;
# test lines are indented.
string(REGEX MATCHALL "(^|\n)[A-Za-z_0-9/]+\\.(  #[^\n]*)?(\n|$)" suite_lines "${listing}")
set(script "")
set(count 0)
foreach(line IN LISTS suite_lines)
    string(REGEX REPLACE "^\n?([A-Za-z_0-9/]+)\\..*$" "\\1" suite "${line}")
    string(STRIP "${suite}" suite)
    string(APPEND script "add_test([=[${suite}]=] [=[${BINARY}]=] [=[--gtest_filter=${suite}.*]=])\n")
    string(APPEND script "set_tests_properties([=[${suite}]=] PROPERTIES WORKING_DIRECTORY [=[${WORKING_DIR}]=]"
                         " ENVIRONMENT [=[ZUV_DATA_DIR=${DATA_DIR};ZUV_SETTINGS=]=])\n")
    math(EXPR count "${count} + 1")
endforeach()
if(count EQUAL 0)
    message(FATAL_ERROR "${BINARY} lists no test suites:\n${listing}")
endif()
file(WRITE "${OUTPUT}" "${script}")
