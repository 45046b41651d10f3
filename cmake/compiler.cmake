set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

find_program(CCACHE ccache)
if(CCACHE)
    # Paths below the checkout count as relative, so that every clone of it shares one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    # Each segment on pages of its own: otherwise mold 1.10 can start the range that turns read-only after relocation
    # in the middle of a page, where a one-byte thread-local variable ends the one before, and the loader refuses it.
    add_link_options(-fuse-ld=mold -Wl,-z,separate-loadable-segments)
endif()

# Without contraction a seed replays the same round whichever instructions the processor has.
add_compile_options(-ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers)

# GCC 12 reports these falsely inside the standard library once it inlines strings, vectors and optionals.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

if(LAST_TILE_SANITIZE)
    add_compile_options(-fsanitize=${LAST_TILE_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${LAST_TILE_SANITIZE})
endif()
