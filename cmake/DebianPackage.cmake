# The Debian package, built by `cpack -G DEB` from the install rules (scripts/release does it): the
# libraries it needs are found by dpkg-shlibdeps from the program itself, and the font comes from Debian's
# package rather than a copy. The copyright file and the changelog install with every install; only the
# package needs them, but they are true of any.
execute_process(COMMAND date -u -R -d "${JETLANE_RELEASE_DATE}" OUTPUT_VARIABLE JETLANE_RELEASE_DATE_RFC2822
                OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
set(JETLANE_DOC_BUILD_DIR ${CMAKE_CURRENT_BINARY_DIR}/doc)
configure_file(data/changelog.in ${JETLANE_DOC_BUILD_DIR}/changelog @ONLY)
add_custom_command(
  OUTPUT ${JETLANE_DOC_BUILD_DIR}/changelog.gz
  COMMAND gzip -9nkf ${JETLANE_DOC_BUILD_DIR}/changelog
  DEPENDS ${JETLANE_DOC_BUILD_DIR}/changelog
  COMMENT "Packing the changelog")
add_custom_target(jetlane_changelog ALL DEPENDS ${JETLANE_DOC_BUILD_DIR}/changelog.gz)
install(FILES data/copyright ${JETLANE_DOC_BUILD_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME jetlane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade game of a jet flying low over a highway of traffic")
# Lines under 80 columns, as apt and dpkg print them on a terminal.
set(CPACK_PACKAGE_DESCRIPTION
    "Jetlane is an arcade game: fly a jet craft low over an endless highway,
weave past cars and trucks for near-miss combos, skim the oncoming lanes
and grab coins, stars, hearts and nitro on the road.

Climb the career ladder, where every level is a race against the clock to
a finish gate, or chase a best score in the two endless modes. The money
from each run buys five aircraft and upgrades their engine, brakes and
handling. It plays with the keyboard, the mouse, a touch screen or a
gamepad.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${JETLANE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What dpkg-shlibdeps cannot see, as nothing links it: the font, opened by its path, and the GL libraries
# that SDL and libepoxy open at run time: GLX's libGL on X11, EGL on Wayland, libGLESv2 for OpenGL ES
# contexts there. libgl1 brings Mesa's drivers with it; without these the window has no context to draw in.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libgl1, libegl1, libgles2")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_STRIP_FILES ON)
# Owned by root, readable by all, whatever the umask of the build: as dpkg-deb expects of a package.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                                WORLD_READ WORLD_EXECUTE)
include(CPack)
