# Lays the assets out beside the programs: links to the folders that are used as they stand, and the icons as PNG.
set(asset_source ${PROJECT_SOURCE_DIR}/assets)
set(asset_output ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${asset_output}/icons)

file(GLOB asset_entries CONFIGURE_DEPENDS RELATIVE ${asset_source} ${asset_source}/*)
# The desktop's files are installed apart from the game's own.
list(REMOVE_ITEM asset_entries icons desktop)
foreach(entry IN LISTS asset_entries)
    file(CREATE_LINK ${asset_source}/${entry} ${asset_output}/${entry} SYMBOLIC)
endforeach()

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB icon_sources CONFIGURE_DEPENDS ${asset_source}/icons/*.svg)
foreach(svg IN LISTS icon_sources)
    cmake_path(GET svg STEM name)
    set(png ${asset_output}/icons/${name}.png)
    add_custom_command(OUTPUT ${png} DEPENDS ${svg} COMMAND ${RSVG_CONVERT} --zoom 2 --output ${png} ${svg}
                       COMMENT "Drawing ${name}.png")
    list(APPEND icons ${png})
endforeach()
set(app_icon_png ${PROJECT_BINARY_DIR}/desktop/toppletown.png)
add_custom_command(OUTPUT ${app_icon_png} DEPENDS ${asset_source}/icons/app.svg
                   COMMAND ${RSVG_CONVERT} --width 256 --height 256 --output ${app_icon_png} ${asset_source}/icons/app.svg
                   COMMENT "Drawing the desktop icon")
# The game depends on this, so that building the game alone builds all that is installed.
add_custom_target(assets DEPENDS ${icons} ${app_icon_png})

set(TOPPLETOWN_ASSETS_DIR ${CMAKE_INSTALL_DATADIR}/toppletown CACHE STRING
    "Where the assets are installed: under the prefix, unless absolute")
set(TOPPLETOWN_HOMEPAGE "" CACHE STRING
    "The game's web page, with the README's pictures under pictures/, for the metadata; none when empty")
install(DIRECTORY ${asset_source}/ DESTINATION ${TOPPLETOWN_ASSETS_DIR} PATTERN icons EXCLUDE PATTERN desktop EXCLUDE)
install(FILES ${icons} DESTINATION ${TOPPLETOWN_ASSETS_DIR}/icons)

# The desktop finds the game by its entry, icon and metadata, all named by the game's id.
set(TOPPLETOWN_ID org.toppletown.toppletown)
include(${CMAKE_CURRENT_LIST_DIR}/Metainfo.cmake)
write_metainfo(${PROJECT_BINARY_DIR}/desktop/${TOPPLETOWN_ID}.metainfo.xml ${TOPPLETOWN_ID} "${TOPPLETOWN_HOMEPAGE}")
install(FILES ${asset_source}/desktop/toppletown.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        RENAME ${TOPPLETOWN_ID}.desktop)
install(FILES ${PROJECT_BINARY_DIR}/desktop/${TOPPLETOWN_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${app_icon_png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES ${asset_source}/icons/app.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME toppletown.svg)
