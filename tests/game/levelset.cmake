# The shipped level set, read from its source folder.
vm_add_test(test_levelset SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_levelset.cpp LIBS vmplatform)
target_compile_definitions(test_levelset PRIVATE
  VM_LEVELS_SOURCE_DIR="${CMAKE_CURRENT_LIST_DIR}/../../assets/levels")
