# Runs griddump and compares what it prints with a dump checked by hand. EXTRA may add an option
# (--layout).
execute_process(COMMAND ${GRIDDUMP} --history ${HISTORY} --button ${BUTTON} --tab ${TAB} --fit-rows 9 ${EXTRA}
                OUTPUT_VARIABLE printed RESULT_VARIABLE result ERROR_QUIET)
file(READ ${EXPECTED} expected)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "griddump failed: ${result}")
endif()
if(NOT printed STREQUAL expected)
    file(WRITE ${ACTUAL} "${printed}")
    message(FATAL_ERROR "griddump printed ${ACTUAL}, which differs from ${EXPECTED}")
endif()
