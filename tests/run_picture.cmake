# Runs one picture script in a fresh folder of its own and checks that every PNG its `shot`
# lines name was written there. Pixels are not compared: pictures change with the scenes.
#   cmake -DGAME=... -DSCRIPT=... -DDIR=... [-DENV=...] -P run_picture.cmake
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
execute_process(COMMAND ${GAME} play ${SCRIPT} --prefs :memory: --quiet
  WORKING_DIRECTORY ${DIR} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} ended with status ${status}")
endif()
file(STRINGS ${SCRIPT} shots REGEX "^shot ")
if(NOT shots)
  message(FATAL_ERROR "${SCRIPT} takes no picture")
endif()
foreach(line ${shots})
  string(REGEX REPLACE "^shot +([^ ]+).*$" "\\1" picture "${line}")
  if(NOT EXISTS ${DIR}/${picture})
    message(FATAL_ERROR "${SCRIPT} did not write ${picture}")
  endif()
  file(SIZE ${DIR}/${picture} bytes)
  message(STATUS "${picture}: ${bytes} bytes")
endforeach()
