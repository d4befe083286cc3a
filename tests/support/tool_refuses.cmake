# Runs a developer's tool with ARGS, which it must refuse the way it means to: exit code 2 and a line
# "NAME: MESSAGE..." on its error output, NAME being the tool's. A crash, a missing file or another
# refusal does not pass for this one.
execute_process(COMMAND ${TOOL} ${ARGS} RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE printed)
get_filename_component(name ${TOOL} NAME_WE)
string(FIND "\n${printed}" "\n${name}: ${MESSAGE}" at)
if(NOT result EQUAL 2 OR at EQUAL -1)
    message(FATAL_ERROR "${name} was to refuse with \"${name}: ${MESSAGE}\" and exit code 2; "
                        "it ended with ${result} and printed on its error output:\n${printed}")
endif()
