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
# A recipe beside a single script (name.save), or start.save in a sequence's folder, writes
# the player's save first.
if(MAKE_SAVE)
  if(SCRIPT)
    get_filename_component(dir ${SCRIPT} DIRECTORY)
    get_filename_component(name ${SCRIPT} NAME_WE)
    set(recipe ${dir}/${name}.save)
  else()
    set(recipe ${SEQUENCE}/start.save)
  endif()
  if(EXISTS ${recipe})
    execute_process(COMMAND ${MAKE_SAVE} ${WORK} ${recipe} RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "the save of ${recipe} could not be made (exit ${rc})")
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
