
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/platform/ads/simulated_advertising.cpp" "platform/CMakeFiles/sd_engine.dir/ads/simulated_advertising.cpp.o" "gcc" "platform/CMakeFiles/sd_engine.dir/ads/simulated_advertising.cpp.o.d"
  "/work/main/platform/anim/animator.cpp" "platform/CMakeFiles/sd_engine.dir/anim/animator.cpp.o" "gcc" "platform/CMakeFiles/sd_engine.dir/anim/animator.cpp.o.d"
  "/work/main/platform/anim/animator_controller.cpp" "platform/CMakeFiles/sd_engine.dir/anim/animator_controller.cpp.o" "gcc" "platform/CMakeFiles/sd_engine.dir/anim/animator_controller.cpp.o.d"
  "/work/main/platform/anim/particle_system.cpp" "platform/CMakeFiles/sd_engine.dir/anim/particle_system.cpp.o" "gcc" "platform/CMakeFiles/sd_engine.dir/anim/particle_system.cpp.o.d"
  "/work/main/platform/app.cpp" "platform/CMakeFiles/sd_engine.dir/app.cpp.o" "gcc" "platform/CMakeFiles/sd_engine.dir/app.cpp.o.d"
  "/work/main/platform/audio/audio_clip.cpp" "platform/CMakeFiles/sd_engine.dir/audio/audio_clip.cpp.o" "gcc" "platform/CMakeFiles/sd_engine.dir/audio/audio_clip.cpp.o.d"
  "/work/main/platform/audio/audio_source.cpp" "platform/CMakeFiles/sd_engine.dir/audio/audio_source.cpp.o" "gcc" "platform/CMakeFiles/sd_engine.dir/audio/audio_source.cpp.o.d"
  "/work/main/platform/audio/mixer.cpp" "platform/CMakeFiles/sd_engine.dir/audio/mixer.cpp.o" "gcc" "platform/CMakeFiles/sd_engine.dir/audio/mixer.cpp.o.d"
  "/work/main/platform/audio/vorbis_decoder.cpp" "platform/CMakeFiles/sd_engine.dir/audio/vorbis_decoder.cpp.o" "gcc" "platform/CMakeFiles/sd_engine.dir/audio/vorbis_decoder.cpp.o.d"
  "/work/main/platform/audio/wave_decoder.cpp" "platform/CMakeFiles/sd_engine.dir/audio/wave_decoder.cpp.o" "gcc" "platform/CMakeFiles/sd_engine.dir/audio/wave_decoder.cpp.o.d"
  "/work/main/platform/behaviour.cpp" "platform/CMakeFiles/sd_engine.dir/behaviour.cpp.o" "gcc" "platform/CMakeFiles/sd_engine.dir/behaviour.cpp.o.d"
  "/work/main/platform/component_registry.cpp" "platform/CMakeFiles/sd_engine.dir/component_registry.cpp.o" "gcc" "platform/CMakeFiles/sd_engine.dir/component_registry.cpp.o.d"
  "/work/main/platform/draw/draw_list.cpp" "platform/CMakeFiles/sd_engine.dir/draw/draw_list.cpp.o" "gcc" "platform/CMakeFiles/sd_engine.dir/draw/draw_list.cpp.o.d"
  "/work/main/platform/draw/font.cpp" "platform/CMakeFiles/sd_engine.dir/draw/font.cpp.o" "gcc" "platform/CMakeFiles/sd_engine.dir/draw/font.cpp.o.d"
  "/work/main/platform/draw/png.cpp" "platform/CMakeFiles/sd_engine.dir/draw/png.cpp.o" "gcc" "platform/CMakeFiles/sd_engine.dir/draw/png.cpp.o.d"
  "/work/main/platform/draw/rasterizer.cpp" "platform/CMakeFiles/sd_engine.dir/draw/rasterizer.cpp.o" "gcc" "platform/CMakeFiles/sd_engine.dir/draw/rasterizer.cpp.o.d"
  "/work/main/platform/draw/texture_store.cpp" "platform/CMakeFiles/sd_engine.dir/draw/texture_store.cpp.o" "gcc" "platform/CMakeFiles/sd_engine.dir/draw/texture_store.cpp.o.d"
  "/work/main/platform/json_fields.cpp" "platform/CMakeFiles/sd_engine.dir/json_fields.cpp.o" "gcc" "platform/CMakeFiles/sd_engine.dir/json_fields.cpp.o.d"
  "/work/main/platform/log.cpp" "platform/CMakeFiles/sd_engine.dir/log.cpp.o" "gcc" "platform/CMakeFiles/sd_engine.dir/log.cpp.o.d"
  "/work/main/platform/math.cpp" "platform/CMakeFiles/sd_engine.dir/math.cpp.o" "gcc" "platform/CMakeFiles/sd_engine.dir/math.cpp.o.d"
  "/work/main/platform/object.cpp" "platform/CMakeFiles/sd_engine.dir/object.cpp.o" "gcc" "platform/CMakeFiles/sd_engine.dir/object.cpp.o.d"
  "/work/main/platform/object_copy.cpp" "platform/CMakeFiles/sd_engine.dir/object_copy.cpp.o" "gcc" "platform/CMakeFiles/sd_engine.dir/object_copy.cpp.o.d"
  "/work/main/platform/resources.cpp" "platform/CMakeFiles/sd_engine.dir/resources.cpp.o" "gcc" "platform/CMakeFiles/sd_engine.dir/resources.cpp.o.d"
  "/work/main/platform/scene_loader.cpp" "platform/CMakeFiles/sd_engine.dir/scene_loader.cpp.o" "gcc" "platform/CMakeFiles/sd_engine.dir/scene_loader.cpp.o.d"
  "/work/main/platform/services.cpp" "platform/CMakeFiles/sd_engine.dir/services.cpp.o" "gcc" "platform/CMakeFiles/sd_engine.dir/services.cpp.o.d"
  "/work/main/platform/stb_impl.cpp" "platform/CMakeFiles/sd_engine.dir/stb_impl.cpp.o" "gcc" "platform/CMakeFiles/sd_engine.dir/stb_impl.cpp.o.d"
  "/work/main/platform/store/file_storage.cpp" "platform/CMakeFiles/sd_engine.dir/store/file_storage.cpp.o" "gcc" "platform/CMakeFiles/sd_engine.dir/store/file_storage.cpp.o.d"
  "/work/main/platform/store/memory_storage.cpp" "platform/CMakeFiles/sd_engine.dir/store/memory_storage.cpp.o" "gcc" "platform/CMakeFiles/sd_engine.dir/store/memory_storage.cpp.o.d"
  "/work/main/platform/store/preference_file.cpp" "platform/CMakeFiles/sd_engine.dir/store/preference_file.cpp.o" "gcc" "platform/CMakeFiles/sd_engine.dir/store/preference_file.cpp.o.d"
  "/work/main/platform/store/preference_store.cpp" "platform/CMakeFiles/sd_engine.dir/store/preference_store.cpp.o" "gcc" "platform/CMakeFiles/sd_engine.dir/store/preference_store.cpp.o.d"
  "/work/main/platform/ui/button.cpp" "platform/CMakeFiles/sd_engine.dir/ui/button.cpp.o" "gcc" "platform/CMakeFiles/sd_engine.dir/ui/button.cpp.o.d"
  "/work/main/platform/ui/canvas.cpp" "platform/CMakeFiles/sd_engine.dir/ui/canvas.cpp.o" "gcc" "platform/CMakeFiles/sd_engine.dir/ui/canvas.cpp.o.d"
  "/work/main/platform/ui/image.cpp" "platform/CMakeFiles/sd_engine.dir/ui/image.cpp.o" "gcc" "platform/CMakeFiles/sd_engine.dir/ui/image.cpp.o.d"
  "/work/main/platform/ui/rect_transform.cpp" "platform/CMakeFiles/sd_engine.dir/ui/rect_transform.cpp.o" "gcc" "platform/CMakeFiles/sd_engine.dir/ui/rect_transform.cpp.o.d"
  "/work/main/platform/ui/text.cpp" "platform/CMakeFiles/sd_engine.dir/ui/text.cpp.o" "gcc" "platform/CMakeFiles/sd_engine.dir/ui/text.cpp.o.d"
  "/work/main/platform/ui/ui_painter.cpp" "platform/CMakeFiles/sd_engine.dir/ui/ui_painter.cpp.o" "gcc" "platform/CMakeFiles/sd_engine.dir/ui/ui_painter.cpp.o.d"
  "/work/main/platform/world.cpp" "platform/CMakeFiles/sd_engine.dir/world.cpp.o" "gcc" "platform/CMakeFiles/sd_engine.dir/world.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
