cmake_policy(SET CMP0057 NEW)  # if(IN_LIST)
# Run with cmake -P after the game is linked and the level pictures are packed (pack_level_pictures):
# packs the content into the page's packages and lays out the page in PAGE. Variables: CONTENT (the
# built content), PAGE_SOURCES (index.html and the rest), PAGE_SCRIPTS (the page's script modules, in
# the order they run), GAME (where spotdiff.js and spotdiff.wasm are), DAILY_WORKER (where the puzzle
# maker's daily_worker.js and daily_worker.wasm are), LEVEL_PICTURE_DIR (the level
# pictures as packed, SPRITE.webp), PAGE, PYTHON, PYFTSUBSET, CWEBP, WORK (a scratch folder), CONVERT
# (ImageMagick's), BROTLI, ZOPFLI and TERSER.
#
# The files the page fetches are named by their content (NAME.HASH.EXT, HASH the first 16 digits of
# their SHA-256), so that a new build's files never mix with an old one's, and the page and the
# service worker are told each one's size and SHA-256, to check what comes before using or keeping it.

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

# A file's table entry, {"file": NAME, "bytes": N, "sha256": HEX}, and its name by its content: the
# name given with ".HASH" before its extension.
function(sd_checked_file path name entry named)
    file(SIZE ${path} bytes)
    file(SHA256 ${path} sum)
    string(SUBSTRING ${sum} 0 16 short)
    string(REGEX REPLACE "(\\.[a-z]+)$" ".${short}\\1" hashed ${name})
    set(${named} ${hashed} PARENT_SCOPE)
    set(${entry} "{\"file\": \"${hashed}\", \"bytes\": ${bytes}, \"sha256\": \"${sum}\"}" PARENT_SCOPE)
endfunction()

# What the page fetches besides the packages: the code and the level pictures, copied in under their
# hashed names; the copies of earlier builds removed.
# The files found by a pattern that are not among the kept ones, removed (with their compressed
# copies, which the same pattern finds).
function(sd_remove_others pattern)
    file(GLOB_RECURSE found ${pattern})
    foreach(file IN LISTS found)
        string(REGEX REPLACE "\\.(br|gz)$" "" base ${file})
        set(kept ${ARGN})
        if(NOT base IN_LIST kept)
            file(REMOVE ${file})
        endif()
    endforeach()
endfunction()

# The page's files for the service worker to check, "NAME": {"bytes": N, "sha256": HEX}, in
# CHECKED_FILES.
set(CHECKED_FILES "")
function(sd_check_in name path)
    file(SIZE ${path} bytes)
    file(SHA256 ${path} sum)
    if(CHECKED_FILES)
        set(CHECKED_FILES "${CHECKED_FILES},\n    ")
    endif()
    set(CHECKED_FILES "${CHECKED_FILES}\"${name}\": {\"bytes\": ${bytes}, \"sha256\": \"${sum}\"}" PARENT_SCOPE)
endfunction()

sd_checked_file(${GAME}/spotdiff.wasm spotdiff.wasm code_entry CODE_FILE)
sd_remove_others("${PAGE}/spotdiff*.wasm*" ${PAGE}/${CODE_FILE})
file(COPY_FILE ${GAME}/spotdiff.wasm ${PAGE}/${CODE_FILE} ONLY_IF_DIFFERENT)
sd_check_in(${CODE_FILE} ${PAGE}/${CODE_FILE})
# The sound's worklet, which the page loads into the audio context once the splash has gone.
sd_checked_file(${PAGE_SOURCES}/sound_worklet.js sound_worklet.js sound_worklet_entry SOUND_WORKLET_FILE)
sd_remove_others("${PAGE}/sound_worklet*" ${PAGE}/${SOUND_WORKLET_FILE})
file(COPY_FILE ${PAGE_SOURCES}/sound_worklet.js ${PAGE}/${SOUND_WORKLET_FILE} ONLY_IF_DIFFERENT)
sd_check_in(${SOUND_WORKLET_FILE} ${PAGE}/${SOUND_WORKLET_FILE})
# The puzzle of the day's maker, fetched by the page only when the daily is first opened: its wasm
# named by its content, then its script, which names that wasm, named by its own.
sd_checked_file(${DAILY_WORKER}/daily_worker.wasm daily_worker.wasm unused DAILY_WORKER_WASM)
file(READ ${DAILY_WORKER}/daily_worker.js worker_script)
string(CONCAT wasm_placeholder "@" "DAILY_WORKER_WASM" "@")  # written whole, cmake would fill it in here
string(REPLACE "${wasm_placeholder}" "${DAILY_WORKER_WASM}" worker_script "${worker_script}")
file(WRITE ${WORK}/daily_worker.js "${worker_script}")
sd_checked_file(${WORK}/daily_worker.js daily_worker.js unused DAILY_WORKER_SCRIPT)
sd_remove_others("${PAGE}/daily_worker*" ${PAGE}/${DAILY_WORKER_WASM} ${PAGE}/${DAILY_WORKER_SCRIPT})
file(COPY_FILE ${DAILY_WORKER}/daily_worker.wasm ${PAGE}/${DAILY_WORKER_WASM} ONLY_IF_DIFFERENT)
file(COPY_FILE ${WORK}/daily_worker.js ${PAGE}/${DAILY_WORKER_SCRIPT} ONLY_IF_DIFFERENT)
sd_check_in(${DAILY_WORKER_WASM} ${PAGE}/${DAILY_WORKER_WASM})
sd_check_in(${DAILY_WORKER_SCRIPT} ${PAGE}/${DAILY_WORKER_SCRIPT})
# For the page's script: each work's worker, by the name the game asks for it by.
set(WORKS "{\"daily\": \"${DAILY_WORKER_SCRIPT}\"}")
file(COPY ${CONTENT}/icon.png DESTINATION ${PAGE})
set(picture_entries "")
set(picture_files "")
foreach(level RANGE 1 ${SD_LEVEL_COUNT})
    sd_level_sprites(${level} top bottom)
    foreach(sprite ${top} ${bottom})
        sd_checked_file(${LEVEL_PICTURE_DIR}/${sprite}.webp content/sprites/${sprite}.webp entry named)
        get_filename_component(folder ${PAGE}/${named} DIRECTORY)
        file(MAKE_DIRECTORY ${folder})
        file(COPY_FILE ${LEVEL_PICTURE_DIR}/${sprite}.webp ${PAGE}/${named} ONLY_IF_DIFFERENT)
        sd_check_in(${named} ${PAGE}/${named})
        string(APPEND picture_entries "${comma}\"${sprite}\": ${entry}")
        set(comma ", ")
        list(APPEND picture_files ${PAGE}/${named})
    endforeach()
endforeach()
sd_remove_others("${PAGE}/content/sprites/*.webp" ${picture_files})
# For the page's script: the code's file, the sound worklet's and each level picture's, by sprite path.
set(CODE ${code_entry})
set(SOUND_WORKLET ${sound_worklet_entry})
set(LEVEL_PICTURES "{${picture_entries}}")
foreach(i RANGE 1 ${last})
    string(JSON file GET ${PACKAGES} ${i} file)
    sd_check_in(${file} ${PAGE}/${file})
endforeach()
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
     ${PAGE}/content/*.webp ${PAGE_SOURCES}/*)
list(SORT page_files)
foreach(file IN LISTS page_files)
    if(NOT file MATCHES "service-worker.js$")
        file(MD5 ${file} sum)
        string(APPEND fingerprint ${sum})
    endif()
endforeach()
string(MD5 VERSION "${fingerprint}")
string(SUBSTRING ${VERSION} 0 12 VERSION)

foreach(name index.html manifest.webmanifest)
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
# Compressed and its local names shortened by terser, as the game's own script is: every byte of the
# page comes before the first frame.
file(WRITE ${WORK}/page_script.js "${page_script}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs
                        ${TERSER} ${WORK}/page_script.js --compress --mangle --output ${WORK}/page_script.min.js
                RESULT_VARIABLE shortened)
if(NOT shortened EQUAL 0)
    message(FATAL_ERROR "terser cannot compress the page's script")
endif()
file(READ ${WORK}/page_script.min.js page_script)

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
execute_process(COMMAND ${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/content_policy.py ${PAGE}/index.html
                RESULT_VARIABLE policed)
if(NOT policed EQUAL 0)
    message(FATAL_ERROR "Cannot write the page's content security policy into ${PAGE}/index.html")
endif()

# The service worker last, as it checks every other file the page is made of.
foreach(name index.html manifest.webmanifest icon.png icon-32.png icon-192.png)
    sd_check_in(${name} ${PAGE}/${name})
endforeach()
file(READ ${CMAKE_CURRENT_LIST_DIR}/page/scripts/file_check.js FILE_CHECK)
configure_file(${PAGE_SOURCES}/service-worker.js ${PAGE}/service-worker.js @ONLY)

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
