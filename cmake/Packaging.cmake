# The game finds its assets relative to itself, in ../share/lurewick/assets, so the installed tree may be moved as a
# whole and the package may put the program in /usr/games.
install(TARGETS lurewick RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets DESTINATION share/lurewick PATTERN ".*" EXCLUDE)
install(FILES packaging/lurewick.desktop DESTINATION share/applications)
install(FILES packaging/lurewick.svg DESTINATION share/icons/hicolor/scalable/apps)
# AppStream wants the file named after the component that it describes.
install(FILES packaging/lurewick.metainfo.xml DESTINATION share/metainfo RENAME invalid.lurewick.lurewick.metainfo.xml)
install(FILES README.md packaging/copyright ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION share/doc/lurewick)

# The newest release in the changelog and in the metainfo is this version.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS packaging/changelog packaging/lurewick.metainfo.xml)
file(STRINGS packaging/changelog newestEntry LIMIT_COUNT 1)
file(READ packaging/lurewick.metainfo.xml metainfo)
string(REGEX MATCH "<release version=\"[^\"]*\"" newestRelease "${metainfo}")
if(NOT newestEntry MATCHES "^lurewick \\(${PROJECT_VERSION}\\) " OR
   NOT newestRelease STREQUAL "<release version=\"${PROJECT_VERSION}\"")
    message(FATAL_ERROR "The newest release in packaging/changelog and packaging/lurewick.metainfo.xml must be "
        "${PROJECT_VERSION}, the project's version: add it to both.")
endif()

add_custom_command(OUTPUT changelog.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/changelog changelog
    COMMAND gzip -9nf changelog
    DEPENDS packaging/changelog VERBATIM)
set(packagedDocuments changelog.gz)

# The manual page is made from --help, so that its options are always the game's own.
find_program(HELP2MAN help2man)
if(HELP2MAN)
    add_custom_command(OUTPUT lurewick.6.gz
        COMMAND ${HELP2MAN} --no-info --section=6 --manual=Games --include=${PROJECT_SOURCE_DIR}/packaging/lurewick.h2m
            --output=lurewick.6 $<TARGET_FILE:lurewick>
        COMMAND gzip -9nf lurewick.6
        DEPENDS lurewick packaging/lurewick.h2m VERBATIM)
    list(APPEND packagedDocuments lurewick.6.gz)
    install(FILES ${CMAKE_BINARY_DIR}/lurewick.6.gz DESTINATION share/man/man6)
else()
    message(WARNING "help2man is missing, so the game will be installed without its manual page.")
endif()
add_custom_target(documents ALL DEPENDS ${packagedDocuments})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lurewick)
set(CPACK_PACKAGE_CONTACT "Lurewick maintainers <maintainers@lurewick.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual fishing game with an aquarium")
set(CPACK_PACKAGE_DESCRIPTION "Sail out, cast, wait for a bite and reel it in. Sell your catch or keep it
in an aquarium that earns gold while you are away, buy better tackle and a
bigger boat, and sail further: six fishing grounds from a harbour bay to the
deep, a boss on each, and an event sea for every day of the week.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What is found at run time, which no scan of the executable can see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core, fonts-noto-cjk, libgl1, libegl1, libgl1-mesa-dri")
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebianLayout.cmake)
set(CPACK_LUREWICK_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_LUREWICK_OBJCOPY ${CMAKE_OBJCOPY})
include(CPack)
