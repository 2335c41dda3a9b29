# Compiler and linker flags for the flavours, and the compiler cache.

set(TESSARY_FLAVOUR dev CACHE STRING "dev, asan, fuzz or release")

set(TESSARY_FLAGS
    -std=c++20 -pthread -fPIE -fdebug-compilation-dir=. -D_GLIBCXX_ASSERTIONS
    -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers)
add_link_options(-pthread -fuse-ld=lld)

if(TESSARY_FLAVOUR STREQUAL release)
  list(APPEND TESSARY_FLAGS -O2 -DNDEBUG -ffunction-sections -fdata-sections)
  add_link_options(-Wl,--gc-sections)
elseif(TESSARY_FLAVOUR MATCHES "asan|fuzz")
  set(sanitizers -fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=all)
  list(APPEND TESSARY_FLAGS -O0 -gline-tables-only -fno-omit-frame-pointer ${sanitizers})
  add_link_options(${sanitizers})
else()
  list(APPEND TESSARY_FLAGS -O0 -gline-tables-only)
endif()
add_compile_options(${TESSARY_FLAGS})

# Paths are made relative and the folder is not hashed, so checkouts share their cache entries.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env
      CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
