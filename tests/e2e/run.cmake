# Plays one script (SCRIPT), or every script of a folder in name order (SEQUENCE), in a fresh
# data folder with a fixed seed. Relative paths in a script (shots) land in that folder,
# build/e2e-work/<name>/, to be looked at after a run.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
if(SEQUENCE)
  file(GLOB scripts ${SEQUENCE}/*.vqs)
  list(SORT scripts)
else()
  set(scripts ${SCRIPT})
endif()
# A recipe beside a single script (name.save) writes the player's save first.
if(SCRIPT AND MAKE_SAVE)
  get_filename_component(dir ${SCRIPT} DIRECTORY)
  get_filename_component(name ${SCRIPT} NAME_WE)
  if(EXISTS ${dir}/${name}.save)
    execute_process(COMMAND ${MAKE_SAVE} ${WORK} ${dir}/${name}.save RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "the save of ${dir}/${name}.save could not be made (exit ${rc})")
    endif()
  endif()
endif()
set(seed 1)
foreach(script IN LISTS scripts)
  execute_process(COMMAND ${GAME} --headless --seed ${seed} --data ${WORK} --script ${script} ${EXTRA}
                  WORKING_DIRECTORY ${WORK}
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "script ${script} failed (exit ${rc})")
  endif()
  math(EXPR seed "${seed} + 1")
endforeach()
