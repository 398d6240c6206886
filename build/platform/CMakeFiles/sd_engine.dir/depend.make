# Empty dependencies file for sd_engine.
# This may be replaced when dependencies are built.
