# Where quendra-deliver finds the code lists: in data/, and the postcodes in the build folder.
set(postcodes ${PROJECT_BINARY_DIR}/data/postcode.csv)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/data)
add_custom_command(
    OUTPUT ${postcodes}
    COMMAND ${PROJECT_SOURCE_DIR}/tools/postcodes ${postcodes}
    DEPENDS tools/postcodes tools/postcodes.js
    COMMENT "Fetching the postcodes")
add_custom_target(postcodes DEPENDS ${postcodes})
add_dependencies(deliver postcodes)

set_source_files_properties(src/deliver/sources.cpp PROPERTIES COMPILE_DEFINITIONS
    "QUENDRA_DATA=\"${PROJECT_SOURCE_DIR}/data\";QUENDRA_FETCHED_DATA=\"${PROJECT_BINARY_DIR}/data\"")
