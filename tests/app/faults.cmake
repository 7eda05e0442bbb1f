# The kolom binary against data files it must refuse or accept and against
# file faults; included from tests/app/CMakeLists.txt.
kolom_add_test(cli_faults_test ${CMAKE_CURRENT_LIST_DIR}/cli_faults_test.cpp)
target_compile_definitions(cli_faults_test PRIVATE KOLOM_BINARY="$<TARGET_FILE:kolom>")
add_dependencies(cli_faults_test kolom)
