# Runs one script headless on a fresh data folder and checks its trace (see CMakeLists.txt).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${PUPPYDAY} --headless --seed 1 --data-dir ${WORK}/data --script ${SCRIPT}
                        --trace ${WORK}/trace.jsonl
                WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "puppyday exited with ${rc}")
endif()

file(STRINGS ${WORK}/trace.jsonl missing REGEX "\"ev\":\"missing\"")
if(missing)
  string(REPLACE ";" "\n" missing "${missing}")
  message(FATAL_ERROR "missing assets:\n${missing}")
endif()

file(STRINGS ${SCRIPT} expect_lines REGEX "^# expect-scene: ")
set(expected "")
foreach(line IN LISTS expect_lines)
  string(REGEX REPLACE "^# expect-scene: *" "" cls "${line}")
  list(APPEND expected "${cls}")
endforeach()
file(STRINGS ${WORK}/trace.jsonl scene_lines REGEX "\"ev\":\"scene\"")
set(actual "")
foreach(line IN LISTS scene_lines)
  string(REGEX REPLACE ".*\"class\":\"([^\"]*)\".*" "\\1" cls "${line}")
  list(APPEND actual "${cls}")
endforeach()
if(NOT "${actual}" STREQUAL "${expected}")
  message(FATAL_ERROR "scene sequence differs\n expected: ${expected}\n actual:   ${actual}")
endif()
