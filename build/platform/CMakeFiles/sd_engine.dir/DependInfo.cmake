
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/platform/draw/draw_list.cpp" "platform/CMakeFiles/sd_engine.dir/draw/draw_list.cpp.o" "gcc" "platform/CMakeFiles/sd_engine.dir/draw/draw_list.cpp.o.d"
  "/work/main/platform/draw/texture_store.cpp" "platform/CMakeFiles/sd_engine.dir/draw/texture_store.cpp.o" "gcc" "platform/CMakeFiles/sd_engine.dir/draw/texture_store.cpp.o.d"
  "/work/main/platform/log.cpp" "platform/CMakeFiles/sd_engine.dir/log.cpp.o" "gcc" "platform/CMakeFiles/sd_engine.dir/log.cpp.o.d"
  "/work/main/platform/math.cpp" "platform/CMakeFiles/sd_engine.dir/math.cpp.o" "gcc" "platform/CMakeFiles/sd_engine.dir/math.cpp.o.d"
  "/work/main/platform/stb_impl.cpp" "platform/CMakeFiles/sd_engine.dir/stb_impl.cpp.o" "gcc" "platform/CMakeFiles/sd_engine.dir/stb_impl.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
