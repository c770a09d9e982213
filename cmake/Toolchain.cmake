# Language level, warnings, sanitizers and the tools that make a build quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-pthread -Wall -Wextra -Wpedantic -Werror -Wnon-virtual-dtor -Wsuggest-override
                    -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 reports these inside std::string, std::optional and std::variant once they are inlined.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
    # And this in a class test by dynamic_cast, when a template is given the very class that it starts from. The
    # sanitizers hide it, so only the builds without them see it.
    add_compile_options($<$<NOT:$<BOOL:${VOSTRANE_SANITIZE}>>:-Wno-nonnull-compare>)
endif()

if(VOSTRANE_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let two checkouts share one cache; the sloppiness is what precompiled headers need.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(CMAKE_BUILD_TYPE STREQUAL "Release")
    # The programs that are shipped and measured pack their relative relocations, a tenth of the room that the table
    # of the game's vtables and pointers takes otherwise, all of it resident. The system's linker does it, because
    # mold 1.10 leaves out the version of the C library that the loader then asks for.
    add_link_options(-fuse-ld=bfd -Wl,-z,pack-relative-relocs)
    # Whole-program optimisation and the sweep of what nothing calls take the game's code from 5.9 MB to 3.6 MB.
    # The kernel maps a program's pages round every one that is touched, so nearly all the code that is left is
    # resident, and each megabyte less is a megabyte less of the player's memory.
    set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ON)
    add_compile_options(-ffunction-sections -fdata-sections)
    add_link_options(-Wl,--gc-sections)
elseif(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
