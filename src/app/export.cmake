# Picture export of kolom: SVG from the core library alone; PNG in the module
# kolom-png.so, which kolom opens only for --png so that a plain run loads no
# Qt. The module holds the Qt side alone (the QPainter surface and the PNG
# encoding) and takes the drawing code from the kolom that opens it, which
# exports its own kolom:: symbols for this (with --no-undefined off, as a
# module's references to its host are).
add_library(kolom_export STATIC ${CMAKE_CURRENT_LIST_DIR}/picture_export.cpp
                                ${CMAKE_CURRENT_LIST_DIR}/picture_export.h
                                ${CMAKE_CURRENT_LIST_DIR}/export_module.cpp
                                ${CMAKE_CURRENT_LIST_DIR}/export_module.h)
target_link_libraries(kolom_export PUBLIC kolom_core PRIVATE ${CMAKE_DL_LIBS})
if(KOLOM_BUILD_GUI)
  target_sources(kolom_export PRIVATE ${CMAKE_CURRENT_LIST_DIR}/png_loader.cpp)

  # The pixel surface that the QPainter surface builds on is not part of
  # kolom (its SVG surface needs none), so the module carries its own.
  add_library(kolom_png MODULE ${CMAKE_CURRENT_LIST_DIR}/png_module.cpp
                               ${PROJECT_SOURCE_DIR}/src/ui/qt_surface.cpp
                               ${PROJECT_SOURCE_DIR}/src/graphics/pixel_surface.cpp)
  set_target_properties(kolom_png PROPERTIES PREFIX "" OUTPUT_NAME kolom-png)
  target_include_directories(kolom_png PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(kolom_png PRIVATE Qt6::Gui)
  target_link_options(kolom PRIVATE
    "LINKER:--dynamic-list=${CMAKE_CURRENT_LIST_DIR}/kolom.dynamic-list")
  set_property(TARGET kolom APPEND PROPERTY LINK_DEPENDS
               ${CMAKE_CURRENT_LIST_DIR}/kolom.dynamic-list)
  add_dependencies(kolom kolom_png)
  install(TARGETS kolom_png LIBRARY DESTINATION lib/kolom)
else()
  target_sources(kolom_export PRIVATE ${CMAKE_CURRENT_LIST_DIR}/png_unavailable.cpp)
endif()
target_link_libraries(kolom_cli PUBLIC kolom_export)
