# The message catalogues: po/LANG.po compiled (msgfmt --check) into the
# resource folder's locale/LANG.mo, which platform/locale/Catalogue reads.
if(NOT TAVRELO_EXTERNAL_RESOURCES)
  find_program(MSGFMT msgfmt REQUIRED)
  file(GLOB TAV_PO_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/po/*.po)
  set(TAV_MO_FILES "")
  foreach(po ${TAV_PO_FILES})
    get_filename_component(lang ${po} NAME_WE)
    set(mo ${TAVRELO_RESOURCE_DIR}/locale/${lang}.mo)
    add_custom_command(
      OUTPUT ${mo}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${TAVRELO_RESOURCE_DIR}/locale
      COMMAND ${MSGFMT} --check --output-file=${mo} ${po}
      DEPENDS ${po}
      COMMENT "Compiling the ${lang} message catalogue"
      VERBATIM)
    list(APPEND TAV_MO_FILES ${mo})
  endforeach()
  add_custom_target(catalogues ALL DEPENDS ${TAV_MO_FILES})
  add_dependencies(resources catalogues)
endif()
