# Plays one script in a fresh data folder with a fixed seed. Relative paths in the script
# (shots) land in that folder, build/e2e-work/<script>/, to be looked at after a run.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${GAME} --headless --seed 1 --data ${WORK} --script ${SCRIPT} ${EXTRA}
                WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "script ${SCRIPT} failed (exit ${rc})")
endif()
