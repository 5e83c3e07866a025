# Install layout (cmake --install, make install PREFIX=..., the package):
#   bin/tavrelo
#   share/tavrelo/               scenes/, templates/ and the generated resource
#                                folder (sprite library, UI art, sounds, catalogues)
#   share/tavrelo/fuentes/*.ttf  links to the system's font packages' files
# The binary finds share/tavrelo from its own folder (platform/files/DataLookup).
include(GNUInstallDirs)
set(TAVRELO_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/tavrelo)

install(TARGETS tavrelo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/scenes ${PROJECT_SOURCE_DIR}/assets/templates
        DESTINATION ${TAVRELO_INSTALL_DATADIR})
install(DIRECTORY ${TAVRELO_RESOURCE_DIR}/ DESTINATION ${TAVRELO_INSTALL_DATADIR}
        PATTERN .stamp EXCLUDE
        PATTERN fuentes EXCLUDE
        PATTERN icons EXCLUDE)
install(FILES ${TAVRELO_RESOURCE_DIR}/fuentes/sources.txt DESTINATION ${TAVRELO_INSTALL_DATADIR}/fuentes)
# The fonts are not copied: each is a link to the file of the Debian package
# the generator took it from (fuentes/sources.txt: "name package path").
install(CODE "
  set(fonts_dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${TAVRELO_INSTALL_DATADIR}/fuentes\")
  file(MAKE_DIRECTORY \"\${fonts_dir}\")
  file(STRINGS \"${TAVRELO_RESOURCE_DIR}/fuentes/sources.txt\" font_lines)
  foreach(line IN LISTS font_lines)
    string(REPLACE \" \" \";\" fields \"\${line}\")
    list(GET fields 0 font_name)
    list(GET fields 2 font_file)
    message(STATUS \"Linking: \${fonts_dir}/\${font_name}.ttf -> \${font_file}\")
    file(REMOVE \"\${fonts_dir}/\${font_name}.ttf\")
    file(CREATE_LINK \"\${font_file}\" \"\${fonts_dir}/\${font_name}.ttf\" SYMBOLIC)
  endforeach()
")
