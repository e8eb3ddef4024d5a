# cmake -DSOURCES=<list of files> -DOUTPUT=<file> -P CollectLiterals.cmake
# Writes each string literal of the C++ files that holds a character beyond printable ASCII, once a line and sorted,
# and leaves OUTPUT as it is when that is what it holds already.

file(STRINGS ${SOURCES} files ENCODING UTF-8)
set(found "")
foreach(file IN LISTS files)
    file(READ ${file} text)
    # A list's separators and brackets; they are ASCII, which is measured anyway.
    string(REGEX REPLACE "[][;]" " " text "${text}")
    # A quoted stretch of one line with a character outside printable ASCII. The code between two literals of a line
    # is taken for one where it holds such a character (a name in Chinese), an escaped quote ends a literal early, and
    # an unpaired quote takes in the code up to the next one: each costs a few characters at most, all of them the
    # code's own.
    string(REGEX MATCHALL "\"[^\"\n]*[^\n -~][^\"\n]*\"" literals "${text}")
    list(APPEND found ${literals})
endforeach()
list(REMOVE_DUPLICATES found)
list(SORT found)
string(REPLACE ";" "\n" found "${found}")
set(found "${found}\n")
if(EXISTS ${OUTPUT})
    file(READ ${OUTPUT} before)
endif()
if(NOT before STREQUAL found)
    file(WRITE ${OUTPUT} "${found}")
endif()
