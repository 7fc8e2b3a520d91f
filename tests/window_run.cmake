file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(ENV{SDL_AUDIODRIVER} dummy)
# The X and D-Bus client libraries that SDL's video brings up keep allocations to the end of
# the process; leak checking of our own code is the other tests' business.
set(ENV{ASAN_OPTIONS} "detect_leaks=0")
set(ENV{XDG_CONFIG_HOME} ${WORK}/config)
set(ENV{XDG_STATE_HOME} ${WORK}/state)
execute_process(
  COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24"
          timeout --preserve-status -s TERM 4 ${GAME} --data ${WORK} --seed 1
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game exited with ${rc}\n${out}\n${err}")
endif()
if(NOT EXISTS ${WORK}/dat2/my.dat)
  message(FATAL_ERROR "closing the window left no save in ${WORK}/dat2\n${err}")
endif()
