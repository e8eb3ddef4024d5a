// A word on a pale pill of its own colour.
import Tavo.Native

TagItem {}
