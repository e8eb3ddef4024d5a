# The texts that the C++ code sets (page titles, built-in names, messages), packed as ":/assets/literals.txt": the
# font stock measures their characters ahead, as it does those of the templates and the packaged texts.

file(GLOB_RECURSE literal_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
set(literal_list ${CMAKE_CURRENT_BINARY_DIR}/literals/sources.txt)
set(literals ${CMAKE_CURRENT_BINARY_DIR}/literals/literals.txt)
string(REPLACE ";" "\n" literal_lines "${literal_sources}")
file(CONFIGURE OUTPUT ${literal_list} CONTENT "${literal_lines}\n")
# The stamp tells that the texts are up to date; the texts themselves change only when a literal does, so that an
# edit elsewhere repacks nothing.
add_custom_command(OUTPUT ${literals}.stamp BYPRODUCTS ${literals}
    COMMAND ${CMAKE_COMMAND} -DSOURCES=${literal_list} -DOUTPUT=${literals} -P ${PROJECT_SOURCE_DIR}/cmake/CollectLiterals.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${literals}.stamp
    DEPENDS ${literal_sources} ${literal_list} ${PROJECT_SOURCE_DIR}/cmake/CollectLiterals.cmake
    COMMENT "Collecting the texts of the C++ code" VERBATIM)
set_source_files_properties(${literals} PROPERTIES GENERATED TRUE QT_RESOURCE_ALIAS literals.txt)
qt_add_resources(tavo_app literals PREFIX /assets FILES ${literals})
add_custom_target(tavo_literals DEPENDS ${literals}.stamp)
add_dependencies(tavo_app tavo_literals)
