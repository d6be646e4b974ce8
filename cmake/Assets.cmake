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
