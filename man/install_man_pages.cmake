# Part of the install script (cmake --install, cpack): fills the pages in for
# the prefix being installed to and installs them. Relative folders count
# from that prefix.
foreach(folder RALLY_MAN_DIR RALLY_DATA_DIR RALLY_HELP_DIR)
  if(NOT IS_ABSOLUTE "${${folder}}")
    set(${folder} "${CMAKE_INSTALL_PREFIX}/${${folder}}")
  endif()
endforeach()

# One stage folder per destination, gone once installed, so that two
# installs at once (the tests do that) do not fill each other's pages.
string(MD5 destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
# Compressed, as Debian's man finds them; without a time or name in the gzip
# header, so that two installs agree byte for byte.
set(pages)
foreach(program IN LISTS RALLY_MAN_PAGES)
  set(page "${RALLY_MAN_STAGE_DIR}/${destination}/${program}.1")
  configure_file("${RALLY_MAN_SOURCE_DIR}/${program}.1" "${page}" @ONLY)
  execute_process(COMMAND gzip -9n -f "${page}" RESULT_VARIABLE gzipped)
  if(NOT gzipped EQUAL 0)
    message(FATAL_ERROR "gzip could not compress ${page}")
  endif()
  list(APPEND pages "${page}.gz")
endforeach()
file(INSTALL ${pages} DESTINATION "${RALLY_MAN_DIR}")
file(REMOVE_RECURSE "${RALLY_MAN_STAGE_DIR}/${destination}")
