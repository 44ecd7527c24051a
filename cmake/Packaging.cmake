# Installing Zodiara on a Linux desktop, and the Debian package made from that installation:
# the program and the command-line tool (installed by their own targets), the desktop entry
# and the program icon in the places desktops look for them.
include(GNUInstallDirs)

if(ZODIARA_WITH_UI)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/zodiara.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/zodiara.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  foreach(size 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/zodiara-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME zodiara.png)
  endforeach()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zodiara)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Starhall")
set(CPACK_PACKAGE_CONTACT "Zodiara developers <zodiara@starhall.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "essential dignities of the planets in a birth chart")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Zodiara computes the Sun, the Moon and the planets Mercury to Pluto for a
birth date, time and place, and tells in which sign each stands and whether
it is in rulership, exaltation, detriment, fall or peregrine there, with a
short reading for each. Readings can be saved and opened again.
.
The package holds the desktop program and the command-line tool zodiara-cli.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Zodiara developers <zodiara@starhall.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://zodiara.starhall.example/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Libraries come from the binaries. What is loaded at run time is named here: the windowing
# plugin, the font, the time-zone rules of the location search and the ephemeris files of the
# precise positions.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core, tzdata, swe-basic-data")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # zodiara_<version>_<arch>.deb
set(CPACK_STRIP_FILES ON)

include(CPack)
