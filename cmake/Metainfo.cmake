# write_metainfo(OUTPUT ID HOMEPAGE): the AppStream metadata for the game's id. The project has no web page of its own
# and names no licence, so the metadata claims neither: a page, and the screenshots kept under it, are written only
# where HOMEPAGE is given.
function(write_metainfo output TOPPLETOWN_ID TOPPLETOWN_HOMEPAGE)
    set(desktop ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../assets/desktop)
    set(metainfo_web "")
    if(TOPPLETOWN_HOMEPAGE)
        string(REGEX REPLACE "/+$" "" TOPPLETOWN_HOMEPAGE "${TOPPLETOWN_HOMEPAGE}")
        file(READ ${desktop}/toppletown.metainfo-web.xml.in web)
        string(CONFIGURE "${web}" metainfo_web @ONLY)
    endif()
    configure_file(${desktop}/toppletown.metainfo.xml.in ${output} @ONLY)
endfunction()
