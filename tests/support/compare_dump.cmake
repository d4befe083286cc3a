# Runs griddump and compares what it prints with a dump checked by hand. EXTRA may add an option
# (--layout).
set(TOOL ${GRIDDUMP})
set(ARGS --history ${HISTORY} --button ${BUTTON} --tab ${TAB} --fit-rows 9 ${EXTRA})
include(${CMAKE_CURRENT_LIST_DIR}/compare_tool.cmake)
