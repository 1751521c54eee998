# How this project's libraries, programs and tests are declared.

add_library(cd_options INTERFACE)
# Damage is single precision and rounded at every step, so nothing may be fused.
target_compile_options(cd_options INTERFACE -pthread -ffp-contract=off -Wall -Wextra -Wshadow -Werror
                       -Wno-missing-designated-field-initializers -Wno-missing-field-initializers)
target_link_libraries(cd_options INTERFACE fmt::fmt)
target_link_options(cd_options INTERFACE -pthread)

# Everything outside the game's own layers (server, content, tests, benchmarks) sees the whole tree.
add_library(cd_whole_tree INTERFACE)
target_include_directories(cd_whole_tree INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/common.cpp CONTENT "")
add_library(cd_common OBJECT ${PROJECT_BINARY_DIR}/common.cpp)
target_link_libraries(cd_common PRIVATE cd_options cd_whole_tree)
target_precompile_headers(cd_common PRIVATE ${PROJECT_SOURCE_DIR}/cmake/common.h)

function(cd_sources_under out directory)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${directory}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${out} ${sources} ${PROJECT_BINARY_DIR}/common.cpp PARENT_SCOPE)
endfunction()

function(cd_configure target)
  target_link_libraries(${target} PUBLIC cd_options ${ARGN})
  target_precompile_headers(${target} REUSE_FROM cd_common)
endfunction()

# A library of every source under `directory` but its main.cpp, linked to the remaining arguments.
function(cd_library name directory)
  cd_sources_under(sources ${directory})
  add_library(${name} STATIC ${sources})
  cd_configure(${name} cd_whole_tree ${ARGN})
endfunction()

# One layer of the game under src/: it sees its own folder and the folders of the layers it links, nothing more, so
# an include that points the wrong way does not build. Every header of the layer is compiled once on its own side of
# the line too, since a header that only a higher layer includes would otherwise be checked with that layer's view.
function(cd_layer name directory)
  set(view ${CMAKE_CURRENT_BINARY_DIR}/layers/${directory})
  file(MAKE_DIRECTORY ${view})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${directory} ${view}/${directory} SYMBOLIC)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${directory}/*.h)
  list(TRANSFORM headers REPLACE "(.+)" "#include \"\\1\"\n")
  list(JOIN headers "" includes)
  file(CONFIGURE OUTPUT ${view}/headers.cpp CONTENT "${includes}")
  cd_sources_under(sources ${directory})
  add_library(${name} STATIC ${sources} ${view}/headers.cpp)
  target_include_directories(${name} PUBLIC ${view})
  cd_configure(${name} ${ARGN})
endfunction()

function(cd_program name main)
  add_executable(${name} ${main})
  cd_configure(${name} cd_whole_tree ${ARGN})
endfunction()

# A GoogleTest program of every source under `directory`.
function(cd_tests name directory)
  cd_sources_under(sources ${directory})
  add_executable(${name} ${sources})
  cd_configure(${name} cd_whole_tree GTest::gmock GTest::gtest_main ${ARGN})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900)
endfunction()
