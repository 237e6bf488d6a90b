# Installs the build into a scratch prefix and checks that every installed piece is in place.
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()
foreach(file bin/kavro-tallowin bin/ENG.FR3 bin/GER.FR3 share/applications/kavro-tallowin.desktop
    share/icons/hicolor/scalable/apps/kavro-tallowin.svg
    share/mime/packages/kavro-tallowin-mime.xml
    share/kavro-tallowin/examples/office-supply-fan-us.SVX)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
