# Lays the assets out beside the programs: links to the folders that are used as they stand, and the icons as PNG.
set(asset_source ${PROJECT_SOURCE_DIR}/assets)
set(asset_output ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${asset_output}/icons)

file(GLOB asset_entries CONFIGURE_DEPENDS RELATIVE ${asset_source} ${asset_source}/*)
list(REMOVE_ITEM asset_entries icons)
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
add_custom_target(assets DEPENDS ${icons})

# Installed, the program finds its assets under share/, and the desktop finds it through its entry and icon.
install(DIRECTORY ${asset_source}/ DESTINATION share/toppletown PATTERN icons EXCLUDE)
install(FILES ${icons} DESTINATION share/toppletown/icons)
set(app_icon_png ${PROJECT_BINARY_DIR}/toppletown-256.png)
add_custom_command(OUTPUT ${app_icon_png} DEPENDS ${asset_source}/icons/app.svg
                   COMMAND ${RSVG_CONVERT} --width 256 --height 256 --output ${app_icon_png} ${asset_source}/icons/app.svg
                   COMMENT "Drawing the desktop icon")
add_custom_target(desktop_icon ALL DEPENDS ${app_icon_png})
install(FILES ${app_icon_png} DESTINATION share/icons/hicolor/256x256/apps RENAME toppletown.png)
install(FILES ${asset_source}/icons/app.svg DESTINATION share/icons/hicolor/scalable/apps RENAME toppletown.svg)
# Written at install time, since only then is the prefix known.
install(CODE [[
    set(share "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share")
    file(WRITE "${share}/applications/toppletown.desktop" "[Desktop Entry]
Type=Application
Name=Toppletown
Comment=Throw bombs at toy towns
Exec=${CMAKE_INSTALL_PREFIX}/bin/toppletown
Icon=${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/256x256/apps/toppletown.png
Terminal=false
Categories=Game;ActionGame;
")
]])
