# The level catalogue of progress/level_catalogue.h, for the build: SD_LEVEL_COUNT, SD_LEVEL_TABLE_FILE,
# sd_level_sprites(<level> <top variable> <bottom variable>), the sprite paths of a level's pictures,
# and sd_level_picture_files(<variable> <content folder>), the paths of every level's two pictures.
set(SD_LEVEL_CATALOGUE ${CMAKE_CURRENT_LIST_DIR}/../progress/level_catalogue.h)
if(NOT CMAKE_SCRIPT_MODE_FILE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${SD_LEVEL_CATALOGUE})
endif()
file(READ ${SD_LEVEL_CATALOGUE} sd_catalogue_text)

function(sd_catalogue_constant name variable)
    if(NOT sd_catalogue_text MATCHES "${name} = \"?([^\";]+)\"?;")
        message(FATAL_ERROR "${SD_LEVEL_CATALOGUE} no longer states ${name} on one line")
    endif()
    set(${variable} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

sd_catalogue_constant(kCount SD_LEVEL_COUNT)
sd_catalogue_constant(kTableFile SD_LEVEL_TABLE_FILE)
sd_catalogue_constant(kTopPicturePrefix sd_top_picture_prefix)
sd_catalogue_constant(kBottomPicturePrefix sd_bottom_picture_prefix)

function(sd_level_sprites level top bottom)
    set(${top} ${sd_top_picture_prefix}${level} PARENT_SCOPE)
    set(${bottom} ${sd_bottom_picture_prefix}${level} PARENT_SCOPE)
endfunction()

function(sd_level_picture_files variable folder)
    set(files)
    foreach(level RANGE 1 ${SD_LEVEL_COUNT})
        sd_level_sprites(${level} top bottom)
        list(APPEND files ${folder}/sprites/${top}.png ${folder}/sprites/${bottom}.png)
    endforeach()
    set(${variable} ${files} PARENT_SCOPE)
endfunction()
