# Everything that makes the program a desktop program: the icon inside the
# binary, the files for the desktop's menu and software centres, and the
# Debian package.
include(GNUInstallDirs)

set(FUNDAMIRA_APP_ID de.fundamira.Fundamira)
set(FUNDAMIRA_ICON_SIZES 16 32 48 64 128 256)
set(FUNDAMIRA_DATA ${CMAKE_CURRENT_SOURCE_DIR}/data)

# Window icon as a Qt resource (":/icons/fundamira-256.png" and so on).
# The resource registers itself from a static initialiser that nothing
# references, so inside the static fundamira_gui the linker would drop it.
# As an object library handed on as sources, it is linked into every
# program that uses fundamira_gui.
add_library(fundamira_icons OBJECT ${FUNDAMIRA_DATA}/fundamira.qrc)
set_target_properties(fundamira_icons PROPERTIES AUTORCC ON AUTOMOC OFF)
target_link_libraries(fundamira_icons PRIVATE Qt6::Core)
target_sources(fundamira_gui INTERFACE $<TARGET_OBJECTS:fundamira_icons>)

install(FILES ${FUNDAMIRA_DATA}/${FUNDAMIRA_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${FUNDAMIRA_DATA}/${FUNDAMIRA_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${FUNDAMIRA_DATA}/icons/${FUNDAMIRA_APP_ID}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size ${FUNDAMIRA_ICON_SIZES})
  install(FILES ${FUNDAMIRA_DATA}/icons/fundamira-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${FUNDAMIRA_APP_ID}.png)
endforeach()

# What Debian asks of every package besides the program: the copyright file,
# the changelog and manual pages, compressed as the Debian tools do (gzip -9n:
# no name or time stamp inside, so equal sources give an equal package). The
# package has no Debian revision, as there is no packaging apart from the
# program's own: for such a package the changelog is changelog.gz, not
# changelog.Debian.gz, and its top entry carries the project's version.
set(FUNDAMIRA_MAN_DATE 2026-12-15)
set(FUNDAMIRA_DOC ${CMAKE_CURRENT_BINARY_DIR}/doc)
configure_file(${FUNDAMIRA_DATA}/man/fundamira.1.in ${FUNDAMIRA_DOC}/man/fundamira.1 @ONLY)
configure_file(${FUNDAMIRA_DATA}/man/fundamira.de.1.in ${FUNDAMIRA_DOC}/man-de/fundamira.1 @ONLY)
set(FUNDAMIRA_DOC_GZ)
foreach(pair "man/fundamira.1;${FUNDAMIRA_DOC}/man/fundamira.1"
             "man-de/fundamira.1;${FUNDAMIRA_DOC}/man-de/fundamira.1"
             "changelog;${FUNDAMIRA_DATA}/debian/changelog")
  list(GET pair 0 out)
  list(GET pair 1 in)
  add_custom_command(OUTPUT ${FUNDAMIRA_DOC}/${out}.gz
    COMMAND gzip -9n -c ${in} > ${FUNDAMIRA_DOC}/${out}.gz
    DEPENDS ${in})
  list(APPEND FUNDAMIRA_DOC_GZ ${FUNDAMIRA_DOC}/${out}.gz)
endforeach()
add_custom_target(fundamira_doc ALL DEPENDS ${FUNDAMIRA_DOC_GZ})
install(FILES ${FUNDAMIRA_DOC}/man/fundamira.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${FUNDAMIRA_DOC}/man-de/fundamira.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1)
install(FILES ${FUNDAMIRA_DATA}/debian/copyright ${FUNDAMIRA_DOC}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/fundamira)

# Debian package: cpack -G DEB in the build folder.
set(CPACK_PACKAGE_NAME fundamira)
set(CPACK_PACKAGE_VENDOR "Fundamira")
set(CPACK_PACKAGE_CONTACT "Fundamira developers <packages@fundamira.de>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "compute and draw frustums of pyramids and cones")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Fundamira is a school geometry program with a German user interface. It\n"
  "computes the frustum of a pyramid on a regular polygon with any number of\n"
  "corners, or of a cone, from three given quantities out of thirteen (base\n"
  "edges, height, slant height, lateral edge, base areas, volume, total and\n"
  "lateral surface, the two angles of inclination and the height of the whole\n"
  "pyramid), with units, and draws it as a wire frame that can be rotated,\n"
  "tilted and scaled.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://fundamira.de/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's font is Arial; Liberation Sans is the face with its metrics.
# The status text's face is DejaVu Sans, named by the program.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

if(FUNDAMIRA_TESTS)
  foreach(name validate install deb lintian)
    add_test(NAME packaging_${name}
      COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/packaging/${name}.sh
              ${CMAKE_BINARY_DIR} ${PROJECT_VERSION})
    set_tests_properties(packaging_${name} PROPERTIES TIMEOUT 120 LABELS packaging)
  endforeach()
endif()
