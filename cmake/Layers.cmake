# A layer is an object library made of whole folders. Whatever links a layer gets all of its objects and those of the
# layers that it uses, and each layer's tests link nothing above it: an include that points upwards fails to link.

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/common.cpp CONTENT "")

# Every target is compiled with the same Qt flags, so that one precompiled header serves them all.
function(tavo_use_common_header target)
    if(NOT TARGET tavo_common)
        add_library(tavo_common OBJECT ${PROJECT_BINARY_DIR}/common.cpp)
        target_link_libraries(tavo_common PRIVATE Qt6::Core Qt6::Gui Qt6::Network)
        target_precompile_headers(tavo_common PRIVATE ${PROJECT_SOURCE_DIR}/cmake/standard_library.h
            <QColor> <QCoreApplication> <QDir> <QFile> <QFileInfo> <QHash> <QImage> <QObject> <QPointer> <QSet>
            <QString> <QStringList> <QTimer> <QUrl> <QVariant>
            <algorithm> <chrono> <coroutine> <deque> <functional> <map> <memory> <optional> <ranges> <set> <span>
            <unordered_map> <variant> <vector>)
    endif()
    target_precompile_headers(${target} REUSE_FROM tavo_common)
endfunction()

# tavo_sources(<variable> <folder>...): the C++ files below the folders, without a program's main.cpp.
function(tavo_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# tavo_layer(<name> FOLDERS <folder>... [USES <library>...]) defines tavo::<name>.
function(tavo_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;USES")
    tavo_sources(sources ${layer_FOLDERS})
    add_library(tavo_${name} OBJECT ${sources} ${PROJECT_BINARY_DIR}/common.cpp)
    target_link_libraries(tavo_${name} PUBLIC ${layer_USES})
    target_sources(tavo_${name} INTERFACE $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:tavo_${name}>>)
    tavo_use_common_header(tavo_${name})
    add_library(tavo::${name} ALIAS tavo_${name})
endfunction()

# tavo_package_files(<layer> <folder>): packs the files of a folder as ":/assets/<file>".
function(tavo_package_files name folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*)
    if(files)
        set(list ${CMAKE_CURRENT_BINARY_DIR}/${name}_assets.qrc)
        set(entries "")
        foreach(file IN LISTS files)
            cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${folder} OUTPUT_VARIABLE alias)
            string(APPEND entries "<file alias=\"${alias}\">${file}</file>\n")
        endforeach()
        file(CONFIGURE OUTPUT ${list} CONTENT "<RCC><qresource prefix=\"/assets\">\n${entries}</qresource></RCC>\n")
        qt_add_resources(packed ${list})
        target_sources(tavo_${name} PRIVATE ${packed})
    endif()
endfunction()
