# Install rules and the Debian package. `cmake --install` puts the programs in
# bin/, any module they load at run time in lib/kolom/, and the desktop entry,
# icon, AppStream metainfo and message catalogues under share/ (the catalogues
# are installed by translations.cmake); the licence (MIT, in the Debian
# machine-readable copyright format) and the changelog in share/doc/kolom/,
# the manual pages in share/man/man1/.
include(GNUInstallDirs)

# Debian wants the changelog compressed with gzip -9 -n: no name or time stamp
# in the header, so that the package is the same from build to build.
find_program(KOLOM_GZIP gzip REQUIRED)
set(kolom_changelog_gz ${CMAKE_BINARY_DIR}/doc/changelog.gz)
add_custom_command(
  OUTPUT ${kolom_changelog_gz}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
  COMMAND ${KOLOM_GZIP} -9 -n -c ${CMAKE_SOURCE_DIR}/data/debian/changelog > ${kolom_changelog_gz}
  DEPENDS ${CMAKE_SOURCE_DIR}/data/debian/changelog
  COMMENT "Compressing the changelog"
  VERBATIM)
install(FILES ${CMAKE_SOURCE_DIR}/data/debian/copyright ${kolom_changelog_gz}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kolom)
# The manual pages, compressed the same way.
set(kolom_man_pages kolom.1)
if(TARGET kolom-gui)
  list(APPEND kolom_man_pages kolom-gui.1)
endif()
set(kolom_doc_files ${kolom_changelog_gz})
foreach(page IN LISTS kolom_man_pages)
  set(gz ${CMAKE_BINARY_DIR}/doc/${page}.gz)
  add_custom_command(
    OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
    COMMAND ${KOLOM_GZIP} -9 -n -c ${CMAKE_SOURCE_DIR}/data/man/${page} > ${gz}
    DEPENDS ${CMAKE_SOURCE_DIR}/data/man/${page}
    COMMENT "Compressing the manual page ${page}"
    VERBATIM)
  list(APPEND kolom_doc_files ${gz})
  install(FILES ${gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
add_custom_target(kolom_docs ALL DEPENDS ${kolom_doc_files})

install(TARGETS kolom RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET kolom-gui)
  install(TARGETS kolom-gui RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${CMAKE_SOURCE_DIR}/data/org.kolom.Kolom.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_SOURCE_DIR}/data/org.kolom.Kolom.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES ${CMAKE_SOURCE_DIR}/data/org.kolom.Kolom.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

# Modules (MODULE libraries) that kolom loads only when asked for, such as the
# PNG export: every one of the project's that is built.
function(kolom_collect_modules dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  set(found)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "MODULE_LIBRARY")
      list(APPEND found ${t})
    endif()
  endforeach()
  foreach(sub IN LISTS subdirs)
    kolom_collect_modules(${sub} sub_found)
    list(APPEND found ${sub_found})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()
kolom_collect_modules(${CMAKE_SOURCE_DIR}/src kolom_modules)
if(kolom_modules)
  install(TARGETS ${kolom_modules} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/kolom)
endif()

# cpack -G DEB: one package with both programs. The shared libraries come from
# dpkg-shlibdeps; what Qt and the drawings load at run time is declared here:
# the platform plugins (xcb for a desktop, offscreen for PNG export without
# one) and a font for the captions and the diagram's numbers.
set(CPACK_PACKAGE_NAME kolom)
set(CPACK_PACKAGE_VENDOR "The kolom developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Interaction diagram of a composite column")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
# Binaries without their debugging symbols; directories as Debian has them.
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                                GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_INSTALL_DIRECTORY kolom)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The kolom developers <kolom@kolom.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The synopsis is the summary above; the extended description must not repeat it.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "kolom computes the axial load and bending moment interaction diagram of\n"
  "a square or circular reinforced-concrete column with an encased H steel\n"
  "profile, writes its report and data file, draws the section and the\n"
  "curves, checks load cases against them and searches for the bars and\n"
  "profile that carry them. It has a command line (kolom) and a window\n"
  "(kolom-gui).")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
if(TARGET kolom-gui)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", qt6-qpa-plugins")
endif()
include(CPack)

# The install into a temporary prefix with the validators, and the package's
# file list and dependencies.
if(KOLOM_BUILD_TESTS)
  add_test(NAME install.IntoATemporaryPrefix
           COMMAND ${CMAKE_SOURCE_DIR}/tests/install/check-install.sh ${CMAKE_BINARY_DIR})
  add_test(NAME install.DebianPackage
           COMMAND ${CMAKE_SOURCE_DIR}/tests/install/check-deb.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(install.IntoATemporaryPrefix install.DebianPackage PROPERTIES TIMEOUT 300)
endif()
