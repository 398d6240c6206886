# Run with cmake -P after the game is linked and the level pictures are packed (pack_level_pictures):
# packs the content into the page's packages and lays out the page in PAGE. Variables: CONTENT (the
# built content), PAGE_SOURCES (index.html and the rest), PAGE_SCRIPTS (the page's script modules, in
# the order they run), GAME (where spotdiff.js and spotdiff.wasm
# are), PAGE, PYTHON, PYFTSUBSET, CWEBP, WORK (a scratch folder), CONVERT (ImageMagick's),
# BROTLI and ZOPFLI.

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
            --pyftsubset ${PYFTSUBSET} --cwebp ${CWEBP} --work ${WORK}/recompressed
    RESULT_VARIABLE packed)
if(NOT packed EQUAL 0)
    message(FATAL_ERROR "pack_content.py could not pack ${CONTENT}")
endif()
file(READ ${PAGE}/packages.json PACKAGES)
file(REMOVE ${PAGE}/packages.json)
string(JSON package_count LENGTH ${PACKAGES})
string(JSON boot_package GET ${PACKAGES} 0 file)
# The packages the page fetches: all but the boot package, which goes inside the page (below).
set(PACKAGE_FILES "")
math(EXPR last "${package_count} - 1")
foreach(i RANGE 1 ${last})
    string(JSON file GET ${PACKAGES} ${i} file)
    string(APPEND PACKAGE_FILES "\"${file}\", ")
endforeach()

file(COPY ${GAME}/spotdiff.wasm ${CONTENT}/icon.png DESTINATION ${PAGE})
# A tiny icon for the browser's tab (fetched before the first frame, so it must cost next to nothing),
# one for the home screen, and the big one only for installing.
foreach(size 32 192)
    execute_process(COMMAND ${CONVERT} ${CONTENT}/icon.png -resize ${size}x${size} ${PAGE}/icon-${size}.png
                    RESULT_VARIABLE resized)
    if(NOT resized EQUAL 0)
        message(FATAL_ERROR "ImageMagick could not make ${PAGE}/icon-${size}.png")
    endif()
endforeach()

# The version names the offline copy: any change to a file of the page makes a new one.
set(fingerprint "")
file(GLOB_RECURSE page_files ${GAME}/spotdiff.js ${PAGE}/*.wasm ${PAGE}/*.pack ${PAGE}/*.png
     ${PAGE}/*.webp ${PAGE_SOURCES}/*)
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

# The page's script modules, one after another in one scope: each is one purpose's names.
set(page_script "(function () {\n\"use strict\";\n")
foreach(module IN LISTS PAGE_SCRIPTS)
    file(READ ${module} text)
    string(APPEND page_script "${text}")
endforeach()
string(APPEND page_script "})();\n")
string(CONFIGURE "${page_script}" page_script @ONLY)

# The game's JavaScript goes inside the page (see index.html); a "</script" in it would end the page's
# script element early, and in JavaScript "<\/script" means the same.
file(READ ${GAME}/spotdiff.js game_script)
string(REPLACE "</script" "<\\/script" game_script "${game_script}")
file(READ ${PAGE}/index.html page)
string(REPLACE "<script>/* the page's script */</script>" "<script>\n${page_script}</script>" page "${page}")
string(REPLACE "<script>/* the game's script */</script>" "<script>${game_script}</script>" page "${page}")

# The boot package goes inside the page too, as base64 (see index.html).
execute_process(
    COMMAND ${PYTHON} -c "import base64, sys; sys.stdout.write(base64.b64encode(open(sys.argv[1], 'rb').read()).decode())"
            ${PAGE}/${boot_package}
    OUTPUT_VARIABLE boot_base64 RESULT_VARIABLE encoded)
if(NOT encoded EQUAL 0)
    message(FATAL_ERROR "Cannot write ${PAGE}/${boot_package} into the page")
endif()
string(REPLACE "/* the boot package */" "${boot_base64}" page "${page}")
file(REMOVE ${PAGE}/${boot_package} ${PAGE}/${boot_package}.br ${PAGE}/${boot_package}.gz)
file(WRITE ${PAGE}/index.html "${page}")

# Every file that is not compressed already, also as FILE.br (brotli) and FILE.gz (gzip by zopfli),
# for a server that sends a file's smallest copy the browser accepts: brotli takes a fifth off the
# code where gzip at its best takes a little, and the compressing is done once here, not per visit.
file(GLOB compressible ${PAGE}/*.html ${PAGE}/*.js ${PAGE}/*.wasm ${PAGE}/*.pack ${PAGE}/*.webmanifest)
foreach(file IN LISTS compressible)
    if(NOT ${file} IS_NEWER_THAN ${file}.gz)
        continue()
    endif()
    execute_process(COMMAND ${BROTLI} --best --force --output=${file}.br ${file} RESULT_VARIABLE failed)
    if(NOT failed)
        execute_process(COMMAND ${ZOPFLI} --gzip ${file} RESULT_VARIABLE failed)
    endif()
    if(failed)
        message(FATAL_ERROR "Cannot compress ${file}")
    endif()
endforeach()
