# The layers of src/, bottom first. Each entry is one layer: the folders in it know nothing of each
# other and may include only their own headers and those of the layers before them. A library is
# compiled against a view of src/ that holds just those folders (vitanor_layer_includes), so an
# include against the order does not compile; the test include_layers reads the same list and
# names each such include in the whole tree.
set(VITANOR_LAYERS
    "platform"
    "ui"
    "data"
    "calculators articles"
    "app"
    "launch"
    "host"
    "headless frontend web program"
    "entry"
    "main")

# Gives `target` the include view of src/ for `folder` (a folder of src/, or main for the files at
# its root): links to that folder and to every folder of the layers before it.
function(vitanor_layer_includes target folder)
    set(view ${PROJECT_BINARY_DIR}/include-views/${folder})
    set(seen "")
    set(found FALSE)
    foreach(layer IN LISTS VITANOR_LAYERS)
        string(REPLACE " " ";" members "${layer}")
        if(folder IN_LIST members)
            set(found TRUE)
            list(APPEND seen ${folder})
            break()
        endif()
        list(APPEND seen ${members})
    endforeach()
    if(NOT found)
        message(FATAL_ERROR "src/${folder} is in no layer of cmake/VitanorLayers.cmake")
    endif()
    list(REMOVE_ITEM seen main)
    # Made anew at every configure, so that a folder moved to a later layer leaves the view.
    file(GLOB old_links LIST_DIRECTORIES true ${view}/*)
    foreach(link IN LISTS old_links)
        file(REMOVE ${link})
    endforeach()
    file(MAKE_DIRECTORY ${view})
    foreach(visible IN LISTS seen)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${visible} ${view}/${visible} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC ${view})
endfunction()
