# The generated sounds and the mixer device that plays them.
vm_add_test(test_sounds SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_sounds.cpp
  LIBS vmplatform SDL2_mixer::SDL2_mixer SDL2::SDL2)
