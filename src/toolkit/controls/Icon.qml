// A glyph of the icon font, by its name: "search", "chevron_right". It is as wide and high as its `size`, 24 unless
// set, and its colour starts as the theme's ink.
import Tavo.Native

IconItem {}
