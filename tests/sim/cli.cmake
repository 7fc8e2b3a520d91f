# velquor-sim's command line (SIM): three trips on two threads print the table for tools,
# and a bad option stops the program with status 2 and says what was wrong.
execute_process(COMMAND ${SIM} --runs 3 --dungeon 1 --csv --threads 2
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "velquor-sim --runs 3 exited ${rc}:\n${err}")
endif()
string(REPLACE "\n" ";" lines "${out}")
list(GET lines 0 header)
if(NOT header STREQUAL "dungeon,level,runs,cleared,died,retired,avg_trip_s,avg_exp,avg_money,avg_cards")
  message(FATAL_ERROR "unexpected header: '${header}'")
endif()
# Three new characters meet dungeon 1 in the first level band: one row of three runs.
list(GET lines 1 row)
if(NOT row MATCHES "^1,1,3,[0-9]+,[0-9]+,[0-9]+,[0-9.]+,[0-9.]+,-?[0-9.]+,-?[0-9.]+$")
  message(FATAL_ERROR "unexpected row: '${row}'")
endif()

# Each bad command line, then the words its message must contain.
set(cases "--runs 0|--runs needs a number" "--bogus|unknown option '--bogus'"
          "--threads x|--threads needs" "--runs|needs a value" "extra|unexpected argument 'extra'")
foreach(case IN LISTS cases)
  string(FIND "${case}" "|" bar)
  string(SUBSTRING "${case}" 0 ${bar} argstr)
  math(EXPR bar "${bar} + 1")
  string(SUBSTRING "${case}" ${bar} -1 expected)
  separate_arguments(args UNIX_COMMAND "${argstr}")
  execute_process(COMMAND ${SIM} ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "velquor-sim ${argstr} exited ${rc}, not 2")
  endif()
  string(FIND "${err}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "velquor-sim ${argstr}: the message lacks '${expected}':\n${err}")
  endif()
  if(NOT out STREQUAL "")
    message(FATAL_ERROR "velquor-sim ${argstr} printed a table anyway:\n${out}")
  endif()
endforeach()
