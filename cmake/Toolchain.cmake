set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
    # Without this sloppiness ccache refuses every file that uses the precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER env
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
# Thin archives only name their objects, which spares copying hundreds of megabytes whenever one of them changes.
set(archiveMode qcT)
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
    set(archiveMode qcTS) # mold needs no index either.
endif()
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> ${archiveMode} <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

# Gold sums are exact single-precision results, so no fused multiply-add.
add_compile_options(-ffp-contract=off -pthread -Wall -Wextra -Wno-missing-field-initializers)
# g++ 12 reports overlaps and overflows that are not there in optimised std::string code.
add_compile_options(-Wno-restrict -Wno-stringop-overflow)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND (LUREWICK_UNITY OR NOT CMAKE_BUILD_TYPE STREQUAL "Debug"))
    # The optimiser cannot follow Ref's counting, and takes a source file within a batch for a header.
    add_compile_options(-Wno-use-after-free -Wno-subobject-linkage)
endif()
if(LUREWICK_WERROR)
    add_compile_options(-Werror)
endif()
if(NOT LUREWICK_SANITIZE)
    # The hardening that distributions build their programs with: string and memory calls checked where the sizes
    # are known, guarded stacks, and symbols bound at the start and then read-only.
    add_compile_options(-fstack-protector-strong $<$<CONFIG:Release>:-D_FORTIFY_SOURCE=2>)
    add_link_options(-Wl,-z,relro,-z,now)
endif()
if(LUREWICK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    # Every program of this build carries the sanitizers' settings, so that a run by hand reports as CI does.
    set(LUREWICK_SANITIZER_DEFAULTS ${PROJECT_SOURCE_DIR}/cmake/SanitizerDefaults.cpp)
endif()
include_directories(${PROJECT_SOURCE_DIR})
add_compile_definitions(_REENTRANT FMT_SHARED)

# One precompiled header of third-party code serves every target.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <set> <span>
    <stdexcept> <string> <typeindex> <unordered_map> <unordered_set> <utility> <variant> <vector>
    <glm/vec2.hpp> <glm/vec3.hpp> <glm/common.hpp> <glm/geometric.hpp> <nlohmann/json_fwd.hpp>)

# Most of a file's compile time goes on the templates that its neighbours use too, so with LUREWICK_UNITY the files
# of one folder are compiled together, a few at a time. Their file-local names must therefore differ.
function(lurewick_batch_by_folder target)
    set(filesInBatch 7)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ${LUREWICK_UNITY} UNITY_BUILD_MODE GROUP)
    foreach(source ${ARGN})
        cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE path)
        cmake_path(GET path PARENT_PATH folder)
        string(MAKE_C_IDENTIFIER ${folder} folder)
        list(LENGTH filesOf_${folder} count)
        list(APPEND filesOf_${folder} ${source})
        math(EXPR batch "${count} / ${filesInBatch}")
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${folder}_${batch})
    endforeach()
endfunction()

# A static library of every source file in the folder of that name.
function(lurewick_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
    target_precompile_headers(${name} REUSE_FROM precompiled)
    lurewick_batch_by_folder(${name} ${sources})
endfunction()

function(lurewick_executable name)
    add_executable(${name} ${ARGN} ${LUREWICK_SANITIZER_DEFAULTS})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
