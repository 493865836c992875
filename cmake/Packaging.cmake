# The game finds its assets relative to itself, so the installed tree may be moved as a whole.
install(TARGETS lurewick RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets DESTINATION share/lurewick PATTERN ".*" EXCLUDE)
install(FILES packaging/lurewick.desktop DESTINATION share/applications)
install(FILES packaging/lurewick.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES README.md DESTINATION share/doc/lurewick)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lurewick)
set(CPACK_PACKAGE_CONTACT "The Lurewick maintainers")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What is found at run time, which no scan of the executable can see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core, fonts-noto-cjk, libgl1, libegl1, libgl1-mesa-dri")
include(CPack)
