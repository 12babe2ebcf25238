# Runs the picture maker into a scratch folder and fails unless every file matches the committed one.
# Called by ctest with -DMAKER=<tool> -DASSETS=<assets folder> -DSCRATCH=<folder>.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${SCRATCH}")
execute_process(COMMAND "${MAKER}" "${SCRATCH}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the picture maker failed: ${status}")
endif()
foreach(name rink.bmp blue.gif red.gif vantorel.ico vantorel-16.png vantorel-32.png)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${SCRATCH}/${name}" "${ASSETS}/${name}"
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "${name} drawn now differs from assets/${name}; redraw with the vantorel_pictures target")
  endif()
endforeach()
