# Compiler, linker and cache settings shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE OFF)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# The GCC builds keep the code free of warnings; another compiler's builds, such as the fuzz targets', only show theirs.
option(VUK_WARNINGS_ARE_ERRORS "Stop the build at a warning" ON)

if(MSVC)
    add_compile_options(/W4 /utf-8)
else()
    # Designated initialisers leave members to their defaults on purpose. The other three are GCC 12's
    # false alarms inside the standard library when it optimises.
    add_compile_options(-fPIC -Wall -Wextra $<$<BOOL:${VUK_WARNINGS_ARE_ERRORS}>:-Werror> -Wno-missing-field-initializers
        $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized> $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>
        $<$<CXX_COMPILER_ID:GNU>:-Wno-array-bounds>)
endif()

# Paths are made relative to the checkout, so that a second work tree builds from the first one's cache. The cache
# hashes the headers after the compiler has read them, so it must keep its check that none changed meanwhile: a header
# that a checkout or a generator rewrote during a compile would otherwise file an object made from its old text under
# its new one, and every later build that includes it would link mismatched layouts.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
