# Where `cmake --install` puts the desktop game: the binary in bin/, its content in
# share/spotdiff/content (where the binary looks for it, beside ../share), a menu entry and the icon
# for desktop environments.
include(GNUInstallDirs)
install(TARGETS spotdiff RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The content folder is also the build folder of content/, so take the content's own kinds of file.
install(DIRECTORY ${SPOTDIFF_CONTENT_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/spotdiff/content
        FILES_MATCHING PATTERN "*.json" PATTERN "*.png" PATTERN "*.ogg" PATTERN "*.ttf"
        PATTERN "CMakeFiles" EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/platform/backends/desktop/spotdiff.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${SPOTDIFF_CONTENT_DIR}/icon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/512x512/apps RENAME spotdiff.png)
