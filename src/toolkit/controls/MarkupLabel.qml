// A label that shows what `setMarkup` gives it, through `html`. Rich text does not elide: let it wrap, or clip it.
import Tavo.Native

MarkupItem {}
