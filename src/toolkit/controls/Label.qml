// Plain text on one line, elided. With `wrapMode: Text.Wrap` it wraps instead. Its colour, font, `size` and `bold`
// start as the theme has them (set in C++, where they cost no binding), and a screen reader hears it by its text.
import Tavo.Native

TextItem {}
