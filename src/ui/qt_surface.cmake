#The QPainter drawing surface : the window paints its drawings with it, and
#kolom's PNG export renders through it. Qt Gui only, no widgets.
add_library(kolom_qtsurface STATIC ${CMAKE_CURRENT_LIST_DIR} /
            qt_surface.cpp ${CMAKE_CURRENT_LIST_DIR} / qt_surface.h)
    target_link_libraries(kolom_qtsurface PUBLIC kolom_core Qt6::Gui)
