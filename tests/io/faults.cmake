# The file writer with write failures injected through its WriteFault seam;
# included from tests/io/CMakeLists.txt.
kolom_add_test(io_faults_test ${CMAKE_CURRENT_LIST_DIR}/atomic_files_faults_test.cpp)
