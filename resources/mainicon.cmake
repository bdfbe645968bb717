# The program icon MAINICON, drawn for the project: mainicon.svg is the drawing and
# mainicon.png (256 by 256) the committed picture embedded here. Remake the picture with
#   convert -background none resources/mainicon.svg -depth 8 resources/mainicon.png
add_library(folianto_mainicon STATIC)
target_link_libraries(folianto_mainicon PUBLIC Qt6::Core)
qt_add_resources(folianto_mainicon "mainicon" PREFIX "/folianto" BASE ${CMAKE_CURRENT_SOURCE_DIR}
                 FILES ${CMAKE_CURRENT_SOURCE_DIR}/mainicon.png)
