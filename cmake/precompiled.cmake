# The precompiled header, in one form for the game and one for its tests.
#
# CMake's own support writes the checkout's path into the result, which makes every object file
# differ between checkouts. Read from standard input in the root folder, the header holds no path of
# ours and comes out the same everywhere, so the compiler cache is shared.

function(tessary_add_precompiled_header name)
  set(header ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
  set(result ${PROJECT_BINARY_DIR}/${name}.pch)
  add_custom_command(
    OUTPUT ${name}.pch
    COMMAND ${CMAKE_CXX_COMPILER} ${TESSARY_FLAGS} ${ARGN} -Xclang -fno-pch-timestamp
            -fpch-instantiate-templates -x c++-header - -o ${result}
            -MD -MF ${result}.d -MT ${result} < ${header}
    WORKING_DIRECTORY /
    DEPENDS ${header} ${CMAKE_CXX_COMPILER}
    DEPFILE ${result}.d
    COMMENT "Precompiling ${name}.pch")
  add_custom_target(${name}_pch DEPENDS ${name}.pch)
endfunction()

function(tessary_use_precompiled_header target name)
  add_dependencies(${target} ${name}_pch)
  target_compile_options(${target} PRIVATE "SHELL:-include-pch ${name}.pch")
  get_target_property(sources ${target} SOURCES)
  set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${PROJECT_BINARY_DIR}/${name}.pch)
endfunction()

tessary_add_precompiled_header(game)
tessary_add_precompiled_header(testing -DTESSARY_PRECOMPILE_TESTING -DGTEST_HAS_PTHREAD=1)
