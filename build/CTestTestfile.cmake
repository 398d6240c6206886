# CMake generated Testfile for 
# Source directory: /work/main
# Build directory: /work/main/build
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("platform")
subdirs("tools")
subdirs("content")
subdirs("progress")
subdirs("gameplay")
subdirs("menus")
subdirs("audio")
subdirs("effects")
subdirs("screen")
subdirs("tests")
subdirs("bench")
