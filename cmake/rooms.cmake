# Turns each row of rooms.txt into a static library, a library of test fixtures and a test program.

include(GoogleTest)

# A static library of `sources`; with none, a target that only passes its dependencies on.
function(tessary_add_library target header sources)
  if(sources)
    add_library(${target} STATIC ${sources})
    tessary_use_precompiled_header(${target} ${header})
    target_link_libraries(${target} PUBLIC ${ARGN})
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${ARGN})
  endif()
endfunction()

function(tessary_add_room folder below)
  string(REPLACE / _ room ${folder})
  string(REPLACE / _ below "${below}")

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${folder}/*.cpp)
  list(REMOVE_ITEM sources ${PROJECT_SOURCE_DIR}/src/${folder}/main.cpp)
  tessary_add_library(${room} game "${sources}" source_root ${below} ${${room}_LIBRARIES})

  # Fixtures may start the local server, though the client rooms themselves never include it.
  list(TRANSFORM below APPEND _support)
  if(room STREQUAL backend_services)
    list(APPEND below server_support)
  endif()
  file(GLOB_RECURSE fixtures CONFIGURE_DEPENDS tests/${folder}/support/*.cpp)
  tessary_add_library(${room}_support testing "${fixtures}" test_root ${room} ${below})

  file(GLOB_RECURSE tests CONFIGURE_DEPENDS tests/${folder}/*.cpp)
  list(REMOVE_ITEM tests "" ${fixtures})
  tessary_add_tests(${room}_tests ${room} "${tests}")
endfunction()

function(tessary_add_tests target room sources)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  tessary_use_precompiled_header(${target} testing)
  target_link_libraries(${target} PRIVATE ${room}_support GTest::gtest_main)
  # The board maker's tests read whole lexicons and dictionaries, and measure every served board.
  set(timeout 900)
  if(room STREQUAL "tools_boards")
    set(timeout 1800)
  endif()
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES LABELS ${target} TIMEOUT ${timeout})
endfunction()

function(tessary_add_rooms table)
  add_library(source_root INTERFACE)
  target_include_directories(source_root INTERFACE src)
  add_library(test_root INTERFACE)
  target_include_directories(test_root INTERFACE tests)
  target_link_libraries(test_root INTERFACE GTest::gmock server_libraries)

  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
  file(STRINGS ${table} rows REGEX "^[a-z/_]+:")
  foreach(row ${rows})
    string(REGEX MATCHALL "[a-z/_]+" below ${row})
    list(POP_FRONT below folder)
    tessary_add_room(${folder} "${below}")
  endforeach()
endfunction()

# The tests in tests/`folder`, which use the whole game.
function(tessary_add_game_tests target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS tests/${folder}/*.cpp)
  if(sources)
    tessary_add_tests(${target} main "${sources}")
    add_dependencies(${target} generated_files tessary)
  endif()
endfunction()

# The program whose main.cpp lies in the room `folder`.
function(tessary_add_program target folder)
  file(GLOB source CONFIGURE_DEPENDS src/${folder}/main.cpp)
  if(source)
    string(REPLACE / _ room ${folder})
    add_executable(${target} ${source})
    tessary_use_precompiled_header(${target} game)
    target_link_libraries(${target} PRIVATE ${room})
  endif()
endfunction()

function(tessary_add_benchmarks)
  file(GLOB sources CONFIGURE_DEPENDS bench/*.cpp)
  if(sources)
    add_executable(tessary-bench ${sources})
    tessary_use_precompiled_header(tessary-bench testing)
    target_link_libraries(tessary-bench PRIVATE main_support benchmark::benchmark_main)
  endif()
endfunction()
