// A pill with a text and perhaps an icon. Kinds: "primary", "tint", "plain" (grey), "link" and "quiet" (text alone).
// Its colours, text size, weight and height follow its kind and `compact`, and any of them that the template sets
// stays as set.
import Tavo.Native

ButtonItem {}
