# Runs one scenario headless on a fresh data folder, so no run sees what an
# earlier one stored.
file(REMOVE_RECURSE ${DATA_DIR})
set(args --headless --scenario ${SCENARIO} --data-dir ${DATA_DIR} --ads ${ADS})
if(LIBRARY)
    list(APPEND args --library ${LIBRARY} --root ${ROOT})
endif()
if(PROMO_SITE)
    # The app runs beside a local web server that the wrapper starts and stops.
    execute_process(COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/run_with_promo_server.sh
                            ${PROMO_ROOT} ${PROMO_SITE} ${APP} ${args}
                    RESULT_VARIABLE status OUTPUT_VARIABLE output)
else()
    if(PROMO_BASE)
        list(APPEND args --promo-base ${PROMO_BASE})
    endif()
    execute_process(COMMAND ${APP} ${args} RESULT_VARIABLE status OUTPUT_VARIABLE output)
endif()
message("${output}")
# A run that held every check ends with its summary line.
if(status EQUAL 0 AND NOT output MATCHES "(^|\n)[0-9]+ passed, 0 failed\n$")
    message(FATAL_ERROR "${SCENARIO}: the run ended without its summary line")
endif()
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${SCENARIO}: exit status ${status}")
endif()
