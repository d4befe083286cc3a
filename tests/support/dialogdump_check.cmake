# Runs dialogdump with ARGS and compares what it prints with EXPECTED; with SAVED, the tool also
# writes the condition store to WORK/Condition.bin, which must equal SAVED byte for byte.
set(TOOL ${DIALOGDUMP})
file(MAKE_DIRECTORY ${WORK})
if(SAVED)
    file(REMOVE ${WORK}/Condition.bin)
    list(APPEND ARGS --save ${WORK}/Condition.bin)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/compare_tool.cmake)
if(SAVED)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/Condition.bin ${SAVED}
                    RESULT_VARIABLE same)
    if(NOT same EQUAL 0)
        message(FATAL_ERROR "the saved ${WORK}/Condition.bin differs from ${SAVED}")
    endif()
endif()
