# Run by the build before it compiles the layers, so that an include pointing the wrong way stops it and names the
# file and the include:
#     cmake -DSOURCE_DIR=ROOT [-DSTAMP=FILE] -P cmake/Layers.cmake
# The stamp is touched when every include keeps to the order.

# The layers, lowest first. A file includes only its own layer's files and those of the layers below, and nothing of
# the tools, the tests or what lies outside the repository.
set(layers engine services klib game)
# The game's folders, lowest first, by the longest that a path begins with. A header includes only those of its own
# folder and of the folders before it: the catalogue of windows (shell/windows) knows the windows' base (ui/window)
# and is known by the windows. A source file may include any header of the game, for the game is one library whose
# parts call on each other: the player's state posts messages and reads the tables, the messages' handlers, the
# scenes and the catalogue reach every part, and a window opens others.
set(gameFolders data shell world ui/window shell/windows ui menus)

function(rankInGame path outputVariable)
    set(rank -1)
    set(longest 0)
    foreach(folder ${gameFolders})
        string(LENGTH "${folder}" length)
        if(path MATCHES "^game/${folder}/" AND length GREATER longest)
            list(FIND gameFolders ${folder} rank)
            set(longest ${length})
        endif()
    endforeach()
    set(${outputVariable} ${rank} PARENT_SCOPE)
endfunction()

set(faults "")
foreach(layer ${layers})
    file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
    list(FIND layers ${layer} layerRank)
    foreach(file ${files})
        set(folderRank -1)
        if(file MATCHES "\\.h$")
            rankInGame(${file} folderRank)
        endif()
        file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
        foreach(line ${lines})
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*).*" "\\1" included "${line}")
            string(REGEX MATCH "^[^/]*" top "${included}")
            list(FIND layers "${top}" includedRank)
            if(top MATCHES "^(\\.\\.|tests|tools)$")
                list(APPEND faults "${file} includes ${included}, which lies outside the layers")
            elseif(includedRank GREATER layerRank)
                list(APPEND faults "${file} includes ${included}, though ${layer} lies below ${top}")
            elseif(folderRank GREATER_EQUAL 0)
                rankInGame("${included}" includedFolderRank)
                if(includedFolderRank GREATER folderRank)
                    list(GET gameFolders ${folderRank} folder)
                    list(GET gameFolders ${includedFolderRank} includedFolder)
                    list(APPEND faults
                        "${file} includes ${included}, though a header of game/${folder} lies below game/${includedFolder}")
                endif()
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n" faults)
    message(FATAL_ERROR "Includes point game -> klib -> services -> engine, and in the game's headers "
        "menus -> ui -> shell/windows -> ui/window -> world -> shell -> data:\n${faults}")
endif()
if(STAMP)
    file(TOUCH ${STAMP})
endif()
