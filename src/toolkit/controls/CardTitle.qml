// The heading of a card or a section: a bold `Label` in the theme's card title size.
import Tavo.Native

CardTitleItem {}
