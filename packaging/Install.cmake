# Installation and the Debian package. Installed, the program is bin/kestrovan with its data in
# share/kestrovan/; it finds that folder from its own path, so any prefix works, and it keeps
# its settings in the user's configuration folder.
set(KV_INSTALL_DATA_DIR share/kestrovan)
set(KV_APP_ID example.kestrovan.kestrovan)

install(TARGETS kestrovan RUNTIME DESTINATION bin)
target_compile_definitions(kestrovan PRIVATE KV_DESKTOP_FILE_NAME="${KV_APP_ID}")
foreach(folder IN LISTS KV_DATA_FOLDERS)
    install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/${folder} DESTINATION ${KV_INSTALL_DATA_DIR})
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/bin/kestrovan.chm DESTINATION ${KV_INSTALL_DATA_DIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${KV_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${KV_APP_ID}.metainfo.xml DESTINATION share/metainfo)
# The window's own icon stands for the program in the desktop's menus too.
install(FILES ${CMAKE_SOURCE_DIR}/data/icons/kestrovan.svg
        DESTINATION share/icons/hicolor/scalable/apps)

set(CPACK_PACKAGE_NAME kestrovan)
set(CPACK_PACKAGE_VENDOR "${KV_MAKER_NAME}")
set(CPACK_PACKAGE_CONTACT "${KV_MAKER_NAME} <${KV_SUPPORT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "source editor for web pages")
# The long description as Debian shows it, in lines under 80 columns.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "KestroVan edits HTML, XHTML, PHP, CSS, JavaScript and plain text files in"
    "tabs, with syntax colouring for HTML and PHP. Tags, forms, frame sets,"
    "tables, meta tags, links and style rules are inserted from menus, tool"
    "bars, dialogs and code libraries; the page is shown rendered beside its"
    "source, previewed in a web browser and printed.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KV_WEB_BASE}")
# The libraries come from what the executable links; Qt's SVG plugins draw the icons and are
# loaded at run time, so no link names them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
include(CPack)
