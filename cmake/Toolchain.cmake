# Compiler settings that every target shares, and the one function that makes a library of a folder.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Every program lies beside the shipped resources, which is where the engine looks for them.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Designated initialisers leave out the fields that keep their defaults, hence the one exception.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# GCC 12 reports these from inside the standard library once it inlines at -O2 (std::string and std::vector
# copies), where no code of ours is wrong. The unoptimised and sanitizer builds keep them.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options($<$<CONFIG:Release>:-Wno-maybe-uninitialized> $<$<CONFIG:Release>:-Wno-array-bounds>
        $<$<CONFIG:Release>:-Wno-stringop-overflow> $<$<CONFIG:Release>:-Wno-restrict>)
endif()

set(KOVRANE_SANITIZERS "" CACHE STRING "Sanitizers to build with, as given to -fsanitize=")
if(KOVRANE_SANITIZERS)
    add_compile_options(-fsanitize=${KOVRANE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${KOVRANE_SANITIZERS})
endif()
# The fuzzer learns from the coverage of the client alone: the stand-in and the test harness answer it the same
# way whatever it sends, and tracing them would only slow each visit down.
set(KOVRANE_UNTRACED "")
if(KOVRANE_SANITIZERS MATCHES "fuzzer")
    set(KOVRANE_UNTRACED -fno-sanitize-coverage=inline-8bit-counters,indirect-calls,trace-cmp,pc-table)
    # Neither the build nor the compiler cache looks into the list, so its copy is named after its content:
    # a change to it changes every command line. Ninja compiles in the build directory, and a name relative to
    # it lets checkouts elsewhere share the cached results.
    file(MD5 ${CMAKE_CURRENT_LIST_DIR}/coverage-ignored.txt ignored)
    set(ignored coverage-ignored-${ignored}.txt)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/coverage-ignored.txt ${CMAKE_BINARY_DIR}/${ignored} COPYONLY)
    add_compile_options(-fsanitize-coverage-ignorelist=${ignored})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # With these settings checkouts in different places share their results, precompiled headers included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD AND NOT CMAKE_CROSSCOMPILING)
    add_link_options(-fuse-ld=mold)
endif()

# Parsing the standard library is most of the time that a small file takes to compile.
set(KOVRANE_STANDARD_HEADERS <algorithm> <array> <cmath> <cstdint> <deque> <functional> <map> <memory>
    <numeric> <optional> <span> <stdexcept> <string> <string_view> <unordered_map> <variant> <vector>)
set(KOVRANE_EMPTY_SOURCE ${CMAKE_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${KOVRANE_EMPTY_SOURCE} CONTENT "")
add_library(standard_headers OBJECT ${KOVRANE_EMPTY_SOURCE})
target_precompile_headers(standard_headers PRIVATE ${KOVRANE_STANDARD_HEADERS})

# Makes the static library `name` of every source file under FOLDERS but the programs' entry points.
function(kovrane_library name)
    cmake_parse_arguments(arg "" "" "FOLDERS;USES" ${ARGN})
    list(TRANSFORM arg_FOLDERS APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources} ${KOVRANE_EMPTY_SOURCE})
    target_link_libraries(${name} PUBLIC ${arg_USES})
endfunction()
