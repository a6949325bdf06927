# Reads every include of the game's own code and fails when a file includes a folder of a higher
# layer than its own, or when two files of one folder include each other. The layers, from the top
# down; a file may include its own folder and any folder below it, so no two folders include each
# other. Inside a folder a .cpp and its .h are one file: a.cpp including b.h while b.cpp includes
# a.h is a circle between a and b.
#
#   cmake -DSOURCE_DIR=<the source tree> -P includes.cmake
set(layers
    .            # main.cpp: the program
    ui/window    # the main window and its handlers, start-up
    ui/dialogs   # the password and name dialogs, the About box, the game's message boxes
    ui/access    # keyboard play and what a screen reader learns
    ui/board     # the tiles and the keyboard's frame
    ui/widgets   # controls of no one window: pictures, links, the tool-bar menu
    ui/platform  # the application object, window frames, platform choice, fonts, art, browser
    ui/words     # what the player reads and a screen reader hears (Qt Core only)
    designer     # the level authors' export and readout (Qt Core only)
    rules        # the game itself (Qt Core only)
)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "Give the source tree: -DSOURCE_DIR=<folder>")
endif()

# The layer of a folder as its place in the list, 0 at the top; -1 for a folder in no layer.
function(layer_of folder result)
    list(FIND layers "${folder}" rank)
    set(${result} ${rank} PARENT_SCOPE)
endfunction()

# A file as its folder's other files see it: its path without the ending, so that a.cpp and a.h
# are the one file a.
function(unit_of path result)
    string(REGEX REPLACE "\\.[^./]*$" "" unit "${path}")
    set(${result} "${unit}" PARENT_SCOPE)
endfunction()

set(faults "")
# Every include inside one folder, as "includer>included" between units.
set(within "")
file(GLOB sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.cpp" "${SOURCE_DIR}/*.h")
file(GLOB_RECURSE in_folders RELATIVE "${SOURCE_DIR}"
    "${SOURCE_DIR}/ui/*.cpp" "${SOURCE_DIR}/ui/*.h"
    "${SOURCE_DIR}/designer/*.cpp" "${SOURCE_DIR}/designer/*.h"
    "${SOURCE_DIR}/rules/*.cpp" "${SOURCE_DIR}/rules/*.h")
list(APPEND sources ${in_folders})
foreach(source IN LISTS sources)
    get_filename_component(folder "${source}" DIRECTORY)
    if(folder STREQUAL "")
        set(folder .)
    endif()
    layer_of("${folder}" own)
    if(own EQUAL -1)
        list(APPEND faults "${source}: its folder ${folder} is in no layer, so add it to ${CMAKE_CURRENT_LIST_FILE}")
        continue()
    endif()
    file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" included "${line}")
        get_filename_component(target "${included}" DIRECTORY)
        if(target STREQUAL "")
            continue() # a file of the build's own, as Qt's generated sources
        endif()
        if(target STREQUAL folder)
            unit_of("${source}" from)
            unit_of("${included}" to)
            if(NOT from STREQUAL to)
                list(APPEND within "${from}>${to}")
            endif()
        endif()
        layer_of("${target}" theirs)
        if(theirs EQUAL -1)
            list(APPEND faults "${source} includes ${included}: ${target} is in no layer")
        elseif(theirs LESS own)
            list(APPEND faults "${source} includes ${included}: ${folder} is below ${target}, and a folder includes only its own and those below it")
        endif()
    endforeach()
endforeach()

# Two files of a folder that include each other; each pair is told once, from its first file.
list(REMOVE_DUPLICATES within)
foreach(edge IN LISTS within)
    string(REPLACE ">" ";" ends "${edge}")
    list(GET ends 0 from)
    list(GET ends 1 to)
    list(FIND within "${to}>${from}" back)
    if(from STRLESS to AND back GREATER -1)
        list(APPEND faults "${from} and ${to} include each other: inside a folder too, one of them must stand below the other")
    endif()
endforeach()

list(LENGTH sources count)
if(faults)
    list(JOIN faults "\n" text)
    message(FATAL_ERROR "Includes that go up a layer or include each other:\n${text}")
endif()
message(STATUS "${count} files, every include goes down or stays in its folder, and no two files of a folder include each other")
