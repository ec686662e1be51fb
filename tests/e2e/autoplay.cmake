# Runs the built-in demo headless on a fresh data folder: it must exit 0, visit every activity
# in the loading screen's order and end on the activity menu, with no missing file.
# -DPUPPYDAY=binary -DWORK=folder [-DSEED=N]
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(seed_args "")
if(DEFINED SEED)
  set(seed_args --seed ${SEED})
endif()
execute_process(COMMAND ${PUPPYDAY} --headless --autoplay ${seed_args} --trace ${WORK}/trace.jsonl
                        --data-dir ${WORK}/data
                WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "puppyday --autoplay exited with ${rc}")
endif()

file(STRINGS ${WORK}/trace.jsonl missing REGEX "\"ev\":\"missing\"")
if(missing)
  string(REPLACE ";" "\n" missing "${missing}")
  message(FATAL_ERROR "missing assets:\n${missing}")
endif()

set(expected load_screen HelloWorld character_selection Level_Screen
    care_section Loading_AD doctor_section Loading_AD dressup_section Loading_AD
    Room_Cleanup Loading_AD Eating_View Loading_AD house_making Loading_AD
    Coloring_View Level_Screen)
file(STRINGS ${WORK}/trace.jsonl scene_lines REGEX "\"ev\":\"scene\"")
set(actual "")
foreach(line IN LISTS scene_lines)
  string(REGEX REPLACE ".*\"class\":\"([^\"]*)\".*" "\\1" cls "${line}")
  list(APPEND actual "${cls}")
endforeach()
if(NOT "${actual}" STREQUAL "${expected}")
  message(FATAL_ERROR "scene sequence differs\n expected: ${expected}\n actual:   ${actual}")
endif()
