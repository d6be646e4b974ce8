set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_SANITIZE "-O1 -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS")

# Both default to what suits development; a package build, with another compiler or linker, turns them off.
option(TOPPLETOWN_WERROR "Stop the build at any warning" ON)
option(TOPPLETOWN_MOLD "Link with mold where it is installed" ON)

# Designated initialisers may leave members out.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports -Wrestrict falsely inside std::string (bug 105329).
    add_compile_options(-Wno-restrict)
endif()
if(TOPPLETOWN_WERROR)
    add_compile_options(-Werror)
endif()
# Fused multiply-add would make the formulas round differently from one processor to another.
add_compile_options(-ffp-contract=off)

set(TOPPLETOWN_SANITIZERS "" CACHE STRING "Comma-separated list for -fsanitize")
if(TOPPLETOWN_SANITIZERS)
    add_compile_options(-fsanitize=${TOPPLETOWN_SANITIZERS} -fno-sanitize-recover=all)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        add_compile_options(-Wno-maybe-uninitialized)
    endif()
    add_link_options(-fsanitize=${TOPPLETOWN_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(ccache_settings CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        # Otherwise clang stamps its precompiled headers with the time, and ccache cannot reuse what used them. A
        # precompiled header also records the size of every header in it, so one is looked up by the headers' own
        # bytes: by their preprocessed text, a changed comment would bring back one that clang refuses.
        add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
        list(APPEND ccache_settings CCACHE_DEPEND=1)
    endif()
    set(CMAKE_CXX_COMPILER_LAUNCHER env ${ccache_settings} ${CCACHE})
endif()
if(TOPPLETOWN_MOLD)
    find_program(MOLD mold)
    if(MOLD)
        add_link_options(-fuse-ld=mold)
    endif()
endif()
