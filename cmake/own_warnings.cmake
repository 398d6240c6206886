# The game's and the engine's own code is held to more than the project's -Wall -Wextra: no name that
# shadows another, and under clang (the browser build, the fuzz targets) no comma expression where a
# statement was meant; SPOTDIFF_WERROR, which `make test` sets, makes each of its warnings an error.
# Own code is every library and program of the root folder and of its folders but tests/, bench/ and
# fuzz/, which keep warnings as warnings. Third-party headers (stb, SDL2, GoogleTest) are included as
# system headers, so their warnings are not the game's.
function(sd_targets_below dir out)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(folders DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(folder IN LISTS folders)
        sd_targets_below(${folder} below)
        list(APPEND targets ${below})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(sd_hold_own_code_to_its_warnings)
    get_property(own DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(folders DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTY SUBDIRECTORIES)
    list(FILTER folders EXCLUDE REGEX "/(tests|bench|fuzz)$")
    foreach(folder IN LISTS folders)
        sd_targets_below(${folder} below)
        list(APPEND own ${below})
    endforeach()
    foreach(target IN LISTS own)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$")
            continue()
        endif()
        target_compile_options(${target} PRIVATE -Wshadow $<$<CXX_COMPILER_ID:Clang>:-Wcomma>)
        if(SPOTDIFF_WERROR)
            target_compile_options(${target} PRIVATE -Werror)
        endif()
    endforeach()
endfunction()
