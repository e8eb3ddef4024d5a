// A round button with an icon alone: `glyph`, `glyphColor` and `size` are its icon's. Its `text` is its accessible
// name.
import Tavo.Native

IconButtonItem {}
