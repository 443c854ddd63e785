# The audio module on a recording sound device.
vm_add_test(test_sound SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_sound.cpp LIBS vmform)
target_include_directories(test_sound PRIVATE ${CMAKE_CURRENT_LIST_DIR})
