# Runs one scenario headless on a fresh data folder, so no run sees what an
# earlier one stored.
file(REMOVE_RECURSE ${DATA_DIR})
set(args --headless --scenario ${SCENARIO} --data-dir ${DATA_DIR} --ads ${ADS})
if(LIBRARY)
    list(APPEND args --library ${LIBRARY} --root ${ROOT})
endif()
execute_process(COMMAND ${APP} ${args} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${SCENARIO}: exit status ${status}")
endif()
