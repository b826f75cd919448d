# One library for each folder of src/.

# A library's include path holds a link to its own folder and nothing else, so that it sees only the
# headers of the libraries that it USES: an include that points upwards or sideways does not compile.
function(quendra_library folder)
    cmake_parse_arguments(ARG "" "" "USES;PRIVATE" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS src/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    set(headers ${PROJECT_BINARY_DIR}/include/${folder})
    file(MAKE_DIRECTORY ${headers})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${headers}/${folder} SYMBOLIC)

    if(NOT sources)
        add_library(${folder} INTERFACE)
        target_link_libraries(${folder} INTERFACE ${ARG_USES})
        return()
    endif()
    add_library(${folder} STATIC ${sources})
    target_include_directories(${folder} PUBLIC ${headers})
    target_link_libraries(${folder} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
endfunction()

# The program whose main.cpp lies in that folder.
function(quendra_program name folder)
    cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
    add_executable(${name} src/${folder}/main.cpp)
    target_link_libraries(${name} PRIVATE ${folder} ${ARG_USES})
endfunction()
