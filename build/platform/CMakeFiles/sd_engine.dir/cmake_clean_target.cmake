file(REMOVE_RECURSE
  "libsd_engine.a"
)
