# The message catalogues: po/en.po (English for kolom's own messages, whose
# source language is Indonesian) and po/qt-id.po (Indonesian for the Qt texts
# the window shows, which Qt itself does not translate to Indonesian). msgfmt
# checks and compiles them into <build>/locale/<lang>/LC_MESSAGES/, the same
# tree they are installed in under share/locale.
include(GNUInstallDirs)
find_program(KOLOM_MSGFMT msgfmt REQUIRED)
find_program(KOLOM_XGETTEXT xgettext)
find_program(KOLOM_MSGCMP msgcmp)

set(KOLOM_BUILD_LOCALEDIR ${CMAKE_BINARY_DIR}/locale)
set(kolom_catalogues "en:kolom:${CMAKE_SOURCE_DIR}/po/en.po")
if(KOLOM_BUILD_GUI)
  list(APPEND kolom_catalogues "id:kolom-qt:${CMAKE_SOURCE_DIR}/po/qt-id.po")
endif()

set(kolom_mo_files)
foreach(entry IN LISTS kolom_catalogues)
  string(REPLACE ":" ";" parts "${entry}")
  list(GET parts 0 lang)
  list(GET parts 1 domain)
  list(GET parts 2 po)
  set(mo ${KOLOM_BUILD_LOCALEDIR}/${lang}/LC_MESSAGES/${domain}.mo)
  add_custom_command(
    OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KOLOM_BUILD_LOCALEDIR}/${lang}/LC_MESSAGES
    COMMAND ${KOLOM_MSGFMT} --check-format --check-domain --output-file=${mo} ${po}
    DEPENDS ${po}
    COMMENT "Compiling the ${lang} catalogue ${domain}.mo"
    VERBATIM)
  list(APPEND kolom_mo_files ${mo})
  install(FILES ${mo} DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${lang}/LC_MESSAGES)
endforeach()
add_custom_target(kolom_translations ALL DEPENDS ${kolom_mo_files})

# Where tr() looks for the catalogues besides <program>/../share/locale.
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/translation/message_catalogue.cpp TARGET_DIRECTORY kolom_translation
             APPEND PROPERTY
             COMPILE_DEFINITIONS KOLOM_BUILD_LOCALEDIR="${KOLOM_BUILD_LOCALEDIR}"
                                 KOLOM_INSTALL_LOCALEDIR="${CMAKE_INSTALL_FULL_LOCALEDIR}")
add_dependencies(kolom_translation kolom_translations)

# Every message given to tr() in src/ has a non-empty English translation:
# xgettext extracts them, msgcmp finds any that po/en.po lacks or leaves
# untranslated or fuzzy.
if(KOLOM_BUILD_TESTS AND KOLOM_XGETTEXT AND KOLOM_MSGCMP)
  add_test(NAME translations.EveryMessageHasItsEnglish
           COMMAND ${CMAKE_COMMAND} -DXGETTEXT=${KOLOM_XGETTEXT} -DMSGCMP=${KOLOM_MSGCMP}
                   -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DWORK_DIR=${CMAKE_BINARY_DIR}/po-check
                   -P ${CMAKE_SOURCE_DIR}/cmake/check-translations.cmake)
endif()
