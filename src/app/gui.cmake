# kolom-gui: the desktop window.
add_executable(kolom-gui ${CMAKE_CURRENT_LIST_DIR}/kolom_gui_main.cpp)
target_link_libraries(kolom-gui PRIVATE kolom_window)
