# What a Linux desktop needs beside the binary: the desktop entry, the
# AppStream metainfo, the icons (drawn by the art generator into the resource
# folder), the man page (help2man from --help) and the listing's screenshots.
set(TAVRELO_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/assets/desktop)

install(FILES ${TAVRELO_DESKTOP_DIR}/${TAVRELO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TAVRELO_DESKTOP_DIR}/${TAVRELO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${TAVRELO_RESOURCE_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The man page, from the binary's own --help and --version. Sanitizer
# builds skip it (their binary is not what gets installed).
find_program(HELP2MAN help2man)
find_program(GZIP gzip)
if(HELP2MAN AND GZIP AND NOT TAVRELO_SANITIZE)
  set(TAVRELO_MAN_PAGE ${CMAKE_BINARY_DIR}/man/tavrelo.6)
  add_custom_command(
    OUTPUT ${TAVRELO_MAN_PAGE}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND ${HELP2MAN} --no-info --section=6 --name=dress\ up\ an\ anime-style\ character
            --source=Tavrelo --output=${TAVRELO_MAN_PAGE} $<TARGET_FILE:tavrelo>
    COMMAND ${GZIP} -9nf ${TAVRELO_MAN_PAGE}
    DEPENDS tavrelo
    COMMENT "Writing the man page"
    VERBATIM)
  add_custom_target(manpage ALL DEPENDS ${TAVRELO_MAN_PAGE}.gz)
  install(FILES ${TAVRELO_MAN_PAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endif()

# The metainfo's screenshots, taken by the app itself (headless, 1080 x 1920)
# into build/.../screenshots for publishing at the addresses the metainfo
# names: cmake --build --preset run --target screenshots.
set(TAVRELO_SHOTS ${CMAKE_BINARY_DIR}/screenshots)
add_custom_target(screenshots
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY $<TARGET_FILE:tavrelo> --headless --scene Editor
          --scenario ${TAVRELO_DESKTOP_DIR}/screenshots.scenario --data-dir ${TAVRELO_SHOTS}/data
          --gallery-dir ${TAVRELO_SHOTS}/gallery --fresh --screenshot-dir ${TAVRELO_SHOTS}
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY $<TARGET_FILE:tavrelo> --headless --frames 150
          --data-dir ${TAVRELO_SHOTS}/data --fresh --screenshot ${TAVRELO_SHOTS}/start.png
  DEPENDS tavrelo
  COMMENT "Taking the listing's screenshots"
  VERBATIM)
