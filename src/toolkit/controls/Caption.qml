// Secondary text: a `Label` in the theme's small size and secondary colour.
import Tavo.Native

CaptionItem {}
