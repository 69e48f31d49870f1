# What `cmake --install` puts in place, and the Debian package that CPack makes of it:
#     cmake --preset release && cmake --build build/release && (cd build/release && cpack)
# The printed layouts are compiled into the programs, so only the two programs, a menu entry and an icon are installed.

include(GNUInstallDirs)
install(TARGETS win_vuk vuk-cmd RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/win_vuk.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/win_vuk.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/win-vuk)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME win-vuk)
set(CPACK_PACKAGE_VENDOR "WIN_VUK")
set(CPACK_PACKAGE_CONTACT "WIN_VUK")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Car dealer's workshop: schedule, orders, invoices and CRM")
set(CPACK_PACKAGE_DESCRIPTION "The workshop program of a car dealer: the reception's schedule and wall board, \
vehicles and clients, work orders with their labour and parts, the mechanics' time clock, invoices and fiscal \
receipts, and the CRM tasks that follow them up. Polish. Data in SQLite or PostgreSQL.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_STRIP_FILES ON)
# The libraries that the programs are linked with, and what Qt loads or shows at run time: the X11 platform plugin,
# Polish buttons in its dialogs, and the fonts that the layouts name.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1, libqt6core6, libqt6gui6, libqt6widgets6, \
libqt6network6, libqt6printsupport6, libqt6multimedia6, qt6-qpa-plugins, qt6-translations-l10n, libsqlite3-0, libpq5, libsodium23, \
libcurl4, libfreexl1, libcups2, libtomlplusplus3, fonts-dejavu-core, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "postgresql-client, postgresql")
include(CPack)
