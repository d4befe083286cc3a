# Runs a developer's tool with ARGS (in WORK when given) and compares what it prints with a file
# checked by hand.
execute_process(COMMAND ${TOOL} ${ARGS} WORKING_DIRECTORY "${WORK}"
                OUTPUT_VARIABLE printed RESULT_VARIABLE result ERROR_QUIET)
file(READ ${EXPECTED} expected)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${TOOL} failed: ${result}")
endif()
if(NOT printed STREQUAL expected)
    file(WRITE ${ACTUAL} "${printed}")
    message(FATAL_ERROR "${TOOL} printed ${ACTUAL}, which differs from ${EXPECTED}")
endif()
