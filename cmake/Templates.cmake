# The QML module "Tavo". A folder's controls/ are its types; its templates/ are loaded by their path below that folder.

qt_add_library(tavo_templates STATIC ${PROJECT_BINARY_DIR}/common.cpp)

file(GLOB controls CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */controls/*.qml)
foreach(file IN LISTS controls)
    cmake_path(GET file FILENAME alias)
    set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
endforeach()
set_source_files_properties(toolkit/controls/Theme.qml toolkit/controls/Glyphs.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)

file(GLOB_RECURSE templates CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)
list(FILTER templates INCLUDE REGEX "^[a-z]+/templates/")
foreach(file IN LISTS templates)
    string(REGEX REPLACE "^[a-z]+/(templates/.*)" "\\1" alias ${file})
    set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias} QT_QML_SKIP_QMLDIR_ENTRY TRUE)
endforeach()

# Precompiling shortens the app's start and lengthens the build, so only the release does it.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
    set_target_properties(tavo_templates PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
else()
    set(precompile NO_CACHEGEN)
endif()

qt_add_qml_module(tavo_templates URI Tavo VERSION 1.0 RESOURCE_PREFIX / OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/Tavo
    NO_PLUGIN NO_GENERATE_QMLTYPES NO_LINT NO_IMPORT_SCAN ${precompile} QML_FILES ${controls} ${templates})

file(GLOB shaders CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */shaders/*.frag)
qt_add_shaders(tavo_templates shaders PREFIX / FILES ${shaders})
