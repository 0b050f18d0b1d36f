# Installs the build into a fresh prefix and runs the installed app headless on
# a scenario, so the installed layout (app folder, modules, assets under share)
# is what the app finds.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
if(IS_SYMLINK ${PREFIX}/lib/crayonbox/assets OR EXISTS ${PREFIX}/lib/crayonbox/assets)
    message(FATAL_ERROR "the installed app folder must not hold the assets")
endif()
file(MAKE_DIRECTORY ${PREFIX}/data)
execute_process(COMMAND ${PREFIX}/bin/crayonbox --headless --scenario ${SCENARIO}
                        --data-dir ${PREFIX}/data
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the installed app ran ${SCENARIO} with exit status ${status}")
endif()
