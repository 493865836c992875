# Run by CPack on the files that it is about to package, to lay them out as Debian keeps a game: the program moves from
# bin to games (the game finds its assets from there too), the compilers' names are stripped from it as from every
# program of the distribution, and lintian is told what it takes for something else.
set(prefix "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
file(MAKE_DIRECTORY "${prefix}/games")
file(RENAME "${prefix}/bin/lurewick" "${prefix}/games/lurewick")
execute_process(COMMAND "${CPACK_LUREWICK_OBJCOPY}" --remove-section=.comment "${prefix}/games/lurewick"
    COMMAND_ERROR_IS_FATAL ANY)
file(GLOB others "${prefix}/bin/*")
if(others)
    message(FATAL_ERROR "Only the game's program was expected in bin, not ${others}")
endif()
file(REMOVE_RECURSE "${prefix}/bin")
file(MAKE_DIRECTORY "${prefix}/share/lintian/overrides")
file(COPY_FILE "${CPACK_LUREWICK_SOURCE_DIR}/packaging/lurewick.lintian-overrides"
    "${prefix}/share/lintian/overrides/lurewick")
