# How a folder becomes a build target.
#
# A library shows the code that links it its own headers and nothing else:
# they are linked into build/include/NAME/<folder>/ and that folder is the
# library's include path (the source root is not). A header of a library that
# is not linked is therefore not found, and an include against the layers
# (say, common/ including a framework header) fails the build.
#
#   rally_add_library(rally_routes
#     SOURCES route_file.cpp station_index.cpp
#     LINKS rally_common            # public: its headers appear in ours
#     PRIVATE_LINKS ICU::uc)        # used by our sources only
#
# The headers are the folder's *.h; HEADER_FOLDERS adds subfolders that
# belong to the same library, HEADERS names them one by one instead (for a
# folder that holds two libraries). A library without SOURCES is header-only.

# Links HEADERS (paths from the current source folder) into the include
# tree of TARGET and puts that tree on its include path with SCOPE.
function(rally_expose_headers target scope)
  set(tree ${CMAKE_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${tree})
  foreach(header ${ARGN})
    cmake_path(ABSOLUTE_PATH header BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
               OUTPUT_VARIABLE source)
    cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR}
               OUTPUT_VARIABLE relative)
    cmake_path(GET relative PARENT_PATH folder)
    file(MAKE_DIRECTORY ${tree}/${folder})
    file(CREATE_LINK ${source} ${tree}/${relative} SYMBOLIC)
  endforeach()
  file(MAKE_DIRECTORY ${tree})
  target_include_directories(${target} ${scope} ${tree})
endfunction()

# The *.h of the current source folder and of each of FOLDERS below it.
function(rally_folder_headers out_var)
  set(headers)
  foreach(folder . ${ARGN})
    file(GLOB found CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
         ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
    list(APPEND headers ${found})
  endforeach()
  set(${out_var} ${headers} PARENT_SCOPE)
endfunction()

function(rally_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;HEADERS;HEADER_FOLDERS;LINKS;PRIVATE_LINKS" ${ARGN})
  if(NOT ARG_HEADERS)
    rally_folder_headers(ARG_HEADERS ${ARG_HEADER_FOLDERS})
  endif()
  if(ARG_SOURCES)
    add_library(${name} STATIC ${ARG_SOURCES})
    rally_expose_headers(${name} PUBLIC ${ARG_HEADERS})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
  else()
    add_library(${name} INTERFACE)
    rally_expose_headers(${name} INTERFACE ${ARG_HEADERS})
    target_link_libraries(${name} INTERFACE ${ARG_LINKS})
  endif()
endfunction()

# A GoogleTest executable, its tests registered with CTest. It sees the
# headers of its own folder and of LIBS. Each of PROGRAMS (targets) is built
# first and its path given to the test as NAME_PATH, e.g. MAPCHECK_PATH.
function(rally_add_test name)
  if(NOT RALLY_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PROGRAMS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  rally_folder_headers(headers)
  rally_expose_headers(${name} PRIVATE ${headers})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  foreach(program ${ARG_PROGRAMS})
    string(TOUPPER ${program} upper)
    target_compile_definitions(${name} PRIVATE ${upper}_PATH="$<TARGET_FILE:${program}>")
    add_dependencies(${name} ${program})
  endforeach()
  gtest_discover_tests(${name} NO_PRETTY_VALUES DISCOVERY_TIMEOUT 30 PROPERTIES TIMEOUT 120)
endfunction()

# Puts a program at build/NAME and installs it.
function(rally_add_program name)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${RALLY_PROGRAM_DIR})
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

# A batch program that reads a map and ends within a few milliseconds would
# spend about one of them resolving the C++ runtime's symbols at start, and
# a quarter more relocating its tables; linked whole (it uses no name
# service of the C library), it starts at once. Not under the sanitizers,
# whose own runtime wants the shared one.
function(rally_link_runtime_in name)
  if(NOT RALLY_SANITIZE)
    target_link_options(${name} PRIVATE -static)
    # The package tells Debian's lintian that these are static on purpose.
    set_property(GLOBAL APPEND PROPERTY RALLY_STATIC_PROGRAMS ${name})
  endif()
endfunction()
