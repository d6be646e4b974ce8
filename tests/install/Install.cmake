cmake_minimum_required(VERSION 3.25)
# Installs the build under a fresh prefix, as a packager would, and checks what the desktop and the program find there.
# Given: BUILD, PREFIX, BINDIR, DATADIR and ASSETS (as configured), ID, and EMULATOR for a cross build.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}" OUTPUT_QUIET
                COMMAND_ERROR_IS_FATAL ANY)

cmake_path(ABSOLUTE_PATH ASSETS BASE_DIRECTORY "${PREFIX}")
set(entry "${PREFIX}/${DATADIR}/applications/${ID}.desktop")
set(metainfo "${PREFIX}/${DATADIR}/metainfo/${ID}.metainfo.xml")
set(icons "${PREFIX}/${DATADIR}/icons/hicolor")
file(STRINGS "${BUILD}/install_manifest.txt" manifest)
foreach(file "${PREFIX}/${BINDIR}/toppletown" "${ASSETS}/locale/en/armory.json" "${ASSETS}/icons/app.png" "${entry}"
        "${metainfo}" "${icons}/256x256/apps/toppletown.png" "${icons}/scalable/apps/toppletown.svg")
    if(NOT EXISTS "${file}")
        message(FATAL_ERROR "Not installed: ${file}")
    endif()
    if(NOT file IN_LIST manifest)
        message(FATAL_ERROR "Not in the install manifest: ${file}")
    endif()
endforeach()

file(STRINGS "${entry}" icon REGEX "^Icon=")
if(NOT icon STREQUAL "Icon=toppletown")
    message(FATAL_ERROR "The desktop entry should name its icon, not give a path: ${icon}")
endif()
execute_process(COMMAND desktop-file-validate "${entry}" COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND appstreamcli validate --no-net "${metainfo}" OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
# Where a web page is given, it holds the screenshots.
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/Metainfo.cmake")
set(hosted "${PREFIX}/hosted/${ID}.metainfo.xml")
write_metainfo("${hosted}" ${ID} "https://games.example.org/toppletown/")
execute_process(COMMAND appstreamcli validate --no-net "${hosted}" OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(STRINGS "${hosted}" images REGEX "<image>")
if(NOT images MATCHES "<image>https://games.example.org/toppletown/pictures/screens.jpg</image>.*worlds.jpg")
    message(FATAL_ERROR "The screenshots are not under the web page: ${images}")
endif()

# Without a display the game stops at once, and only after it has found its assets.
execute_process(COMMAND env -u DISPLAY -u WAYLAND_DISPLAY ${EMULATOR} "${PREFIX}/${BINDIR}/toppletown"
                        --data-dir "${PREFIX}/saves" --time-server 127.0.0.1:9
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(status EQUAL 0 OR NOT output MATCHES "no display")
    message(FATAL_ERROR "The installed game, without a display, said: ${output}")
endif()
