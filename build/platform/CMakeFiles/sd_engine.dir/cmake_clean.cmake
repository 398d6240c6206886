file(REMOVE_RECURSE
  "CMakeFiles/sd_engine.dir/draw/draw_list.cpp.o"
  "CMakeFiles/sd_engine.dir/draw/draw_list.cpp.o.d"
  "CMakeFiles/sd_engine.dir/draw/texture_store.cpp.o"
  "CMakeFiles/sd_engine.dir/draw/texture_store.cpp.o.d"
  "CMakeFiles/sd_engine.dir/log.cpp.o"
  "CMakeFiles/sd_engine.dir/log.cpp.o.d"
  "CMakeFiles/sd_engine.dir/math.cpp.o"
  "CMakeFiles/sd_engine.dir/math.cpp.o.d"
  "CMakeFiles/sd_engine.dir/stb_impl.cpp.o"
  "CMakeFiles/sd_engine.dir/stb_impl.cpp.o.d"
  "libsd_engine.a"
  "libsd_engine.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/sd_engine.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
