# How the game installs on a Linux desktop (cmake --install, and the Debian package of CPack):
#   bin/bugsummer                                      the program
#   share/bugsummer/assets/                            its packed tables, font and art
#   share/applications/<id>.desktop                    the menu entry
#   share/metainfo/<id>.metainfo.xml                   the software centres' page (AppStream)
#   share/icons/hicolor/<N>x<N>/apps/<id>.png          the icon, 16 to 512 pixels
#   share/icons/hicolor/scalable/apps/<id>.svg         and drawn as an SVG
#   share/doc/bugsummer/README.md                      the README, with the licences
# and, as a package of its own, the cloud save service:
#   bin/bugsummer-cloud, lib/systemd/system/bugsummer-cloud.service
# The program finds its assets relative to itself, so the prefix can be moved after installing.
include(GNUInstallDirs)

set(BUGSUMMER_APP_ID "org.bugsummer.BugSummer" CACHE STRING "the desktop's id of the game (reverse DNS)")
set(BUGSUMMER_SCREENSHOT_URL "https://bugsummer.org/screenshots" CACHE STRING
    "where the AppStream page finds the screenshots of docs/screenshots")
set(BUGSUMMER_RELEASE_DATE "2027-01-04" CACHE STRING "the date of this version's release (AppStream)")

# The installed program looks for share/bugsummer/assets beside its own bin directory.
file(RELATIVE_PATH _data_from_bin "/${CMAKE_INSTALL_BINDIR}" "/${CMAKE_INSTALL_DATADIR}/bugsummer/assets")
set_property(SOURCE engine/resources/Resources.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             BUGSUMMER_INSTALLED_ASSETS="${_data_from_bin}")

# The icon, painted by the game's drawing code at build time.
add_executable(make_icon tools/make_icon.cpp)
target_link_libraries(make_icon PRIVATE bs_game)
set(BUGSUMMER_ICON_OUT "${CMAKE_BINARY_DIR}/icons")
set(_icons "")
foreach(size 16 24 32 48 64 128 256 512)
  list(APPEND _icons "${BUGSUMMER_ICON_OUT}/${size}x${size}/apps/${BUGSUMMER_APP_ID}.png")
endforeach()
add_custom_command(OUTPUT ${_icons}
  COMMAND make_icon "${BUGSUMMER_ICON_OUT}" "${BUGSUMMER_APP_ID}"
  DEPENDS make_icon VERBATIM)
add_custom_target(bs_icons ALL DEPENDS ${_icons})

set(BUGSUMMER_DESKTOP_FILE "${CMAKE_BINARY_DIR}/packaging/${BUGSUMMER_APP_ID}.desktop")
set(BUGSUMMER_METAINFO_FILE "${CMAKE_BINARY_DIR}/packaging/${BUGSUMMER_APP_ID}.metainfo.xml")
configure_file(packaging/bugsummer.desktop.in "${BUGSUMMER_DESKTOP_FILE}" @ONLY)
configure_file(packaging/bugsummer.metainfo.xml.in "${BUGSUMMER_METAINFO_FILE}" @ONLY)

# A release build installs its programs stripped: the symbols are a megabyte of the game's size
# and serve a debugger, not a player (the packages strip too, CPACK_STRIP_FILES below).
if(CMAKE_BUILD_TYPE MATCHES "^(Release|MinSizeRel)$")
  install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)" ALL_COMPONENTS)
endif()
install(TARGETS bugsummer RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
install(DIRECTORY "${BUGSUMMER_ASSET_OUT}/" DESTINATION ${CMAKE_INSTALL_DATADIR}/bugsummer/assets COMPONENT game)
install(FILES "${BUGSUMMER_DESKTOP_FILE}" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
install(FILES "${BUGSUMMER_METAINFO_FILE}" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT game)
install(DIRECTORY "${BUGSUMMER_ICON_OUT}/" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor COMPONENT game)
install(FILES packaging/bugsummer.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${BUGSUMMER_APP_ID}.svg COMPONENT game)
# Debian keeps a package's documents under share/doc/<package>.
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/bugsummer COMPONENT game)

# The cloud save service with its systemd unit (systemd looks in lib/systemd/system of /usr).
if(TARGET bugsummer-cloud)
  install(TARGETS bugsummer-cloud RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT cloud)
  # The unit names the program by its full path, which is known only when installing (the
  # package installs under /usr, cmake --install wherever it is told): written then.
  install(CODE "
    set(CMAKE_INSTALL_FULL_BINDIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    set(CMAKE_INSTALL_FULL_DATADIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}\")
    configure_file(\"${CMAKE_SOURCE_DIR}/packaging/bugsummer-cloud.service.in\"
                   \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/lib/systemd/system/bugsummer-cloud.service\" @ONLY)
    message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/lib/systemd/system/bugsummer-cloud.service\")"
    COMPONENT cloud)
  install(FILES server/config.example.json DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/bugsummer-cloud COMPONENT cloud)
endif()

# What Debian asks of every package's documents: a copyright file and a compressed changelog
# (packaging/copyright, packaging/changelog), in share/doc/<package> of each.
set(_changelog_gz "${CMAKE_BINARY_DIR}/packaging/changelog.gz")
add_custom_command(OUTPUT "${_changelog_gz}"
  COMMAND gzip -9n -c "${CMAKE_SOURCE_DIR}/packaging/changelog" > "${_changelog_gz}"
  DEPENDS packaging/changelog)
add_custom_target(bs_changelog ALL DEPENDS "${_changelog_gz}")
foreach(_package game:bugsummer cloud:bugsummer-cloud)
  string(REPLACE ":" ";" _package "${_package}")
  list(GET _package 0 _component)
  list(GET _package 1 _name)
  install(FILES packaging/copyright "${_changelog_gz}" DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${_name}
          COMPONENT ${_component})
endforeach()
# The manual pages, compressed as Debian keeps them.
foreach(_page bugsummer.6:game bugsummer-cloud.8:cloud)
  string(REPLACE ":" ";" _page "${_page}")
  list(GET _page 0 _file)
  list(GET _page 1 _component)
  string(REGEX REPLACE ".*\\." "" _section "${_file}")
  configure_file(packaging/${_file} "${CMAKE_BINARY_DIR}/packaging/${_file}" @ONLY)
  add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/packaging/${_file}.gz"
    COMMAND gzip -9n -c "${CMAKE_BINARY_DIR}/packaging/${_file}" > "${CMAKE_BINARY_DIR}/packaging/${_file}.gz"
    DEPENDS "${CMAKE_BINARY_DIR}/packaging/${_file}")
  add_custom_target(bs_man_${_section} ALL DEPENDS "${CMAKE_BINARY_DIR}/packaging/${_file}.gz")
  install(FILES "${CMAKE_BINARY_DIR}/packaging/${_file}.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man${_section}
          COMPONENT ${_component})
endforeach()
# Section games asks for the program in /usr/games; the game follows the desktops' bin/ layout.
install(FILES packaging/bugsummer.lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME bugsummer COMPONENT game)

# cpack -G DEB: one package of the game; its library dependencies come from dpkg-shlibdeps, the
# font is shipped inside the assets.
set(CPACK_PACKAGE_NAME "bugsummer")
set(CPACK_PACKAGE_VENDOR "The Bug Summer project")
# No package-wide summary: each package's description starts with its own synopsis line.
set(CPACK_PACKAGE_CONTACT "The Bug Summer project <bugsummer@bugsummer.org>")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://bugsummer.org")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "bug catching and pushing fights game\nTravel from a map to four destinations, catch the bugs hiding there in a\ntiming-bar mini-game, level them up and climb a tournament and a weekly\nranked season in card-driven pushing fights. In English and Chinese;\nplays with a mouse, a touch screen, the keyboard or a gamepad.")
# One package per component: the game, and the cloud service for a server.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game cloud)
set(CPACK_DEBIAN_GAME_PACKAGE_NAME "bugsummer")
set(CPACK_DEBIAN_CLOUD_PACKAGE_NAME "bugsummer-cloud")
set(CPACK_DEBIAN_CLOUD_PACKAGE_SECTION "net")
set(CPACK_DEBIAN_CLOUD_DESCRIPTION
    "cloud save service of the Bug Summer game\nStores one save text per player for the game's cloud-save client, signed\nper request; SQLite on one machine, PostgreSQL behind a load balancer.\nShips a sandboxed systemd unit keeping its database under\n/var/lib/bugsummer-cloud.")
set(CPACK_DEBIAN_GAME_DESCRIPTION "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
set(CPACK_GENERATOR "DEB")
include(CPack)
