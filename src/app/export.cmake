# Picture export of kolom: SVG from the core library alone; PNG and the PDF
# report through QPainter when the Qt parts are built.
add_library(kolom_export STATIC ${CMAKE_CURRENT_LIST_DIR}/picture_export.cpp
                                ${CMAKE_CURRENT_LIST_DIR}/picture_export.h
                                ${CMAKE_CURRENT_LIST_DIR}/report_export.cpp
                                ${CMAKE_CURRENT_LIST_DIR}/report_export.h)
target_link_libraries(kolom_export PUBLIC kolom_core)
if(TARGET kolom_qtsurface)
  target_sources(kolom_export PRIVATE ${CMAKE_CURRENT_LIST_DIR}/png_export.cpp
                                      ${CMAKE_CURRENT_LIST_DIR}/painter_surface.cpp
                                      ${CMAKE_CURRENT_LIST_DIR}/pdf_report.cpp)
  target_link_libraries(kolom_export PRIVATE kolom_qtsurface Qt6::Gui)
else()
  target_sources(kolom_export PRIVATE ${CMAKE_CURRENT_LIST_DIR}/png_unavailable.cpp
                                      ${CMAKE_CURRENT_LIST_DIR}/report_unavailable.cpp)
endif()
target_link_libraries(kolom_cli PUBLIC kolom_export)
