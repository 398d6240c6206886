# Run with cmake -P after the game is linked and the level pictures are packed (pack_level_pictures):
# packs the content into the page's packages and lays out the page in PAGE. Variables: CONTENT (the
# built content), PAGE_SOURCES (index.html and the rest), GAME (where spotdiff.js and spotdiff.wasm
# are), PAGE, PYTHON, ZOPFLIPNG, WORK (a scratch folder), CONVERT (ImageMagick's).

include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/level_catalogue.cmake)

# The content in the packages the page fetches (pack_content.py), less the level pictures (fetched
# when a level is chosen) and the desktop's window icon.
sd_level_picture_files(pictures ${CONTENT})
set(left_out icon.png)
foreach(picture IN LISTS pictures)
    file(RELATIVE_PATH relative ${CONTENT} ${picture})
    list(APPEND left_out ${relative})
endforeach()
file(MAKE_DIRECTORY ${PAGE})
execute_process(
    COMMAND ${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/pack_content.py ${CONTENT} ${PAGE} --leave-out ${left_out}
            --zopflipng ${ZOPFLIPNG} --work ${WORK}/recompressed
    RESULT_VARIABLE packed)
if(NOT packed EQUAL 0)
    message(FATAL_ERROR "pack_content.py could not pack ${CONTENT}")
endif()
file(READ ${PAGE}/packages.json PACKAGES)
file(REMOVE ${PAGE}/packages.json)
string(JSON package_count LENGTH ${PACKAGES})
set(PACKAGE_FILES "")
math(EXPR last "${package_count} - 1")
foreach(i RANGE ${last})
    string(JSON file GET ${PACKAGES} ${i} file)
    string(APPEND PACKAGE_FILES "\"${file}\", ")
endforeach()

file(COPY ${GAME}/spotdiff.js ${GAME}/spotdiff.wasm ${CONTENT}/icon.png DESTINATION ${PAGE})
# The small icon for the browser's tab and the home screen; the big one only for installing.
execute_process(COMMAND ${CONVERT} ${CONTENT}/icon.png -resize 192x192 ${PAGE}/icon-192.png
                RESULT_VARIABLE resized)
if(NOT resized EQUAL 0)
    message(FATAL_ERROR "ImageMagick could not make ${PAGE}/icon-192.png")
endif()

# The version names the offline copy: any change to a file of the page makes a new one.
set(fingerprint "")
file(GLOB_RECURSE page_files ${PAGE}/*.js ${PAGE}/*.wasm ${PAGE}/*.pack ${PAGE}/*.png ${PAGE}/*.webp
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

# The code's size, for the page's progress bar before the first frame.
file(SIZE ${PAGE}/spotdiff.wasm WASM_BYTES)

foreach(name index.html manifest.webmanifest service-worker.js)
    configure_file(${PAGE_SOURCES}/${name} ${PAGE}/${name} @ONLY)
endforeach()
