import QtQuick
import Tavo

// A built-in category, without the tools that it could not use.
CategoryCard { builtIn: true }
