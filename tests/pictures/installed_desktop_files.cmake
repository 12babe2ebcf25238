# Installs the build into a scratch prefix and fails unless the desktop entry and both icon sizes are there.
# Called by ctest with -DBUILD=<build folder> -DPREFIX=<folder>.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}" RESULT_VARIABLE status
                OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
foreach(path share/applications/vantorel.desktop share/icons/hicolor/16x16/apps/vantorel.png
             share/icons/hicolor/32x32/apps/vantorel.png)
  if(NOT EXISTS "${PREFIX}/${path}")
    message(FATAL_ERROR "${path} is not installed")
  endif()
endforeach()
file(STRINGS "${PREFIX}/share/applications/vantorel.desktop" entry)
foreach(line "Name=Vantorel" "Exec=vantorel" "Icon=vantorel" "StartupWMClass=vantorel")
  if(NOT line IN_LIST entry)
    message(FATAL_ERROR "the desktop entry lacks ${line}")
  endif()
endforeach()
