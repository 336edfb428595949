# The build tree mirrors an installation: the host's libraries lie together in one folder, and each
# module has a folder of its own in there, with its layouts and data.
set(VELONTE_LIBRARY_DIR lib/velonte)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${VELONTE_LIBRARY_DIR})
set(CMAKE_INSTALL_RPATH "$ORIGIN" "$ORIGIN/.." "$ORIGIN/../${VELONTE_LIBRARY_DIR}")

# Sets `result` to the sources in and below a folder.
function(velonte_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# One folder of the host, as the shared library host::<layer>.
function(velonte_host_layer layer)
    velonte_sources(sources ${PROJECT_SOURCE_DIR}/host/${layer})
    add_library(velonte_${layer} SHARED ${sources})
    add_library(host::${layer} ALIAS velonte_${layer})
    target_include_directories(velonte_${layer} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(velonte_${layer} ${ARGN})
    target_link_options(velonte_${layer} PRIVATE LINKER:--no-undefined)
    install(TARGETS velonte_${layer} LIBRARY DESTINATION ${VELONTE_LIBRARY_DIR})
endfunction()

# Puts files and folders of the current source folder into a module's folder. The build tree links
# to them, so an edited layout shows at once.
function(velonte_module_files module)
    file(MAKE_DIRECTORY ${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/${module})
    foreach(path ${ARGN})
        cmake_path(ABSOLUTE_PATH path)
        cmake_path(GET path FILENAME name)
        file(CREATE_LINK ${path} ${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/${module}/${name} SYMBOLIC)
        if(IS_DIRECTORY ${path})
            install(DIRECTORY ${path} DESTINATION ${VELONTE_LIBRARY_DIR}/${module})
        else()
            install(FILES ${path} DESTINATION ${VELONTE_LIBRARY_DIR}/${module})
        endif()
    endforeach()
endfunction()
