# Run with cmake -P for one level: its top picture as lossless WebP, and its bottom picture as a
# lossless WebP patch over the top one (transparent wherever the two agree, so only the differences
# cost bytes). The files are decoded back and compared with the originals: a pair that would not
# come back exact fails the build. Variables: TOP, BOTTOM (the PNGs), TOP_OUT, BOTTOM_OUT, WORK (a
# scratch folder), CWEBP, CONVERT and COMPARE (ImageMagick's).

function(run what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed ERROR_VARIABLE said OUTPUT_QUIET)
    if(failed)
        message(FATAL_ERROR "${what}: ${said}")
    endif()
endfunction()

get_filename_component(name ${BOTTOM} NAME_WE)
set(patch ${WORK}/${name}.patch.png)
set(rebuilt ${WORK}/${name}.rebuilt.png)
get_filename_component(top_folder ${TOP_OUT} DIRECTORY)
get_filename_component(bottom_folder ${BOTTOM_OUT} DIRECTORY)
file(MAKE_DIRECTORY ${WORK} ${top_folder} ${bottom_folder})

run("cwebp cannot encode ${TOP}" ${CWEBP} -quiet -lossless -z 9 ${TOP} -o ${TOP_OUT})
run("ImageMagick cannot take ${TOP} from ${BOTTOM}"
    ${CONVERT} ${BOTTOM} ${TOP} -compose ChangeMask -composite ${patch})
run("cwebp cannot encode ${patch}" ${CWEBP} -quiet -lossless -z 9 ${patch} -o ${BOTTOM_OUT})

run("ImageMagick cannot lay ${BOTTOM_OUT} over ${TOP_OUT}"
    ${CONVERT} ${TOP_OUT} ${BOTTOM_OUT} -composite -alpha off ${rebuilt})
foreach(pair "${TOP_OUT};${TOP}" "${rebuilt};${BOTTOM}")
    list(GET pair 0 made)
    list(GET pair 1 original)
    execute_process(COMMAND ${COMPARE} -metric AE ${made} ${original} null:
                    RESULT_VARIABLE differ ERROR_VARIABLE pixels)
    if(differ)
        message(FATAL_ERROR "${made} does not come back as ${original}: ${pixels} pixels differ")
    endif()
endforeach()
file(REMOVE ${patch} ${rebuilt})
