# The window kolom-gui: its controls, handlers, results grid, drawing views and
# Qt dialogs, as a library that the executable and the window tests share.
find_package(Qt6 REQUIRED COMPONENTS Widgets)

add_library(kolom_window STATIC
  ${CMAKE_CURRENT_LIST_DIR}/classic_frame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/classic_frame.h
  ${CMAKE_CURRENT_LIST_DIR}/designs_folder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/designs_folder.h
  ${CMAKE_CURRENT_LIST_DIR}/drawing_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drawing_view.h
  ${CMAKE_CURRENT_LIST_DIR}/flex_grid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/flex_grid.h
  ${CMAKE_CURRENT_LIST_DIR}/form1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form1.h
  ${CMAKE_CURRENT_LIST_DIR}/qt_prompter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt_translation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt_translation.h
  ${CMAKE_CURRENT_LIST_DIR}/qt_prompter.h
  ${CMAKE_CURRENT_LIST_DIR}/results_grid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/results_grid.h
  ${CMAKE_CURRENT_LIST_DIR}/startup_data.cpp
  ${CMAKE_CURRENT_LIST_DIR}/startup_data.h
  ${CMAKE_CURRENT_LIST_DIR}/twips.h
  ${CMAKE_CURRENT_LIST_DIR}/window_state.h
)
set_target_properties(kolom_window PROPERTIES AUTOMOC ON)
target_link_libraries(kolom_window PUBLIC kolom_core kolom_qtsurface Qt6::Widgets)
