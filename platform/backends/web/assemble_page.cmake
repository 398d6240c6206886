# Run with cmake -P after the game is linked and the level pictures are packed (pack_level_pictures):
# packs the starting content into spotdiff.data and lays out the page in PAGE. Variables: CONTENT (the
# built content), PAGE_SOURCES (index.html and the rest), GAME (where spotdiff.js and spotdiff.wasm
# are), WORK (a scratch folder), PAGE, FILE_PACKAGER, CONVERT (ImageMagick's).

include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/level_catalogue.cmake)
sd_level_picture_files(staged_pictures ${WORK}/first-content)

# The content the game starts with: everything but the level pictures and the desktop window icon.
set(staged ${WORK}/first-content)
file(REMOVE_RECURSE ${staged})
file(COPY ${CONTENT}/ DESTINATION ${staged}
     PATTERN "CMakeFiles" EXCLUDE PATTERN "*.cmake" EXCLUDE PATTERN "Makefile" EXCLUDE)
file(REMOVE ${staged}/icon.png ${staged_pictures})
file(MAKE_DIRECTORY ${PAGE})
execute_process(
    COMMAND ${FILE_PACKAGER} ${PAGE}/spotdiff.data --preload ${staged}@/content
            --js-output=${PAGE}/spotdiff-data.js
    WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE packed)
if(NOT packed EQUAL 0)
    message(FATAL_ERROR "file_packager could not pack ${staged}")
endif()

file(COPY ${GAME}/spotdiff.js ${GAME}/spotdiff.wasm ${CONTENT}/icon.png DESTINATION ${PAGE})
# The small icon for the browser's tab and the home screen; the big one only for installing.
execute_process(COMMAND ${CONVERT} ${CONTENT}/icon.png -resize 192x192 ${PAGE}/icon-192.png
                RESULT_VARIABLE resized)
if(NOT resized EQUAL 0)
    message(FATAL_ERROR "ImageMagick could not make ${PAGE}/icon-192.png")
endif()

# The version names the offline copy: any change to a file of the page makes a new one.
set(fingerprint "")
file(GLOB_RECURSE page_files ${PAGE}/*.js ${PAGE}/*.wasm ${PAGE}/*.data ${PAGE}/*.png ${PAGE}/*.webp
     ${PAGE_SOURCES}/*)
list(SORT page_files)
foreach(file IN LISTS page_files)
    if(NOT file MATCHES "service-worker.js$")
        file(MD5 ${file} sum)
        string(APPEND fingerprint ${sum})
    endif()
endforeach()
string(MD5 VERSION "${fingerprint}")
string(SUBSTRING ${VERSION} 0 12 VERSION)

# The bytes the page fetches before the game starts, for its progress bar.
file(SIZE ${PAGE}/spotdiff.wasm WASM_BYTES)
file(SIZE ${PAGE}/spotdiff.data DATA_BYTES)

foreach(name index.html manifest.webmanifest service-worker.js)
    configure_file(${PAGE_SOURCES}/${name} ${PAGE}/${name} @ONLY)
endforeach()
