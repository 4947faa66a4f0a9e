# The manual page jetlane(6), written by help2man from the program's own --help and --version, so the page
# never tells of an option the program lacks; data/jetlane.h2m adds what --help does not say (how to play,
# where progress is saved). Games have section 6. Without help2man the page is left out
# unless JETLANE_MAN_PAGE is REQUIRED (the package asks for it).
set(JETLANE_MAN_PAGE AUTO CACHE STRING "Build the manual page: AUTO (when help2man is found), REQUIRED or OFF")
set_property(CACHE JETLANE_MAN_PAGE PROPERTY STRINGS AUTO REQUIRED OFF)

if(NOT JETLANE_MAN_PAGE STREQUAL "OFF")
  find_program(JETLANE_HELP2MAN help2man)
  if(NOT JETLANE_HELP2MAN AND JETLANE_MAN_PAGE STREQUAL "REQUIRED")
    message(FATAL_ERROR "The manual page needs help2man (apt-get install help2man)")
  endif()
endif()

if(JETLANE_HELP2MAN AND NOT JETLANE_MAN_PAGE STREQUAL "OFF")
  set(JETLANE_MAN_DIR ${CMAKE_CURRENT_BINARY_DIR}/man)
  # The page's date is the release's, not the day it happened to be built.
  execute_process(COMMAND date -u -d "${JETLANE_RELEASE_DATE}" +%s OUTPUT_VARIABLE JETLANE_RELEASE_EPOCH
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  add_custom_command(
    OUTPUT ${JETLANE_MAN_DIR}/jetlane.6.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${JETLANE_MAN_DIR}
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${JETLANE_RELEASE_EPOCH} ${JETLANE_HELP2MAN} --section=6
            --no-info "--name=fly a jet low over an endless highway of traffic"
            --include=${CMAKE_CURRENT_SOURCE_DIR}/data/jetlane.h2m --output=${JETLANE_MAN_DIR}/jetlane.6
            $<TARGET_FILE:jetlane>
    # -n leaves the time and name out of the gzip header, so the same page packs to the same bytes.
    COMMAND gzip -9nf ${JETLANE_MAN_DIR}/jetlane.6
    DEPENDS jetlane ${CMAKE_CURRENT_SOURCE_DIR}/data/jetlane.h2m
    COMMENT "Writing the manual page from --help")
  add_custom_target(jetlane_man_page ALL DEPENDS ${JETLANE_MAN_DIR}/jetlane.6.gz)
  install(FILES ${JETLANE_MAN_DIR}/jetlane.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endif()
