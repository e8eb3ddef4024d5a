// A small pill that is on or off.
import Tavo.Native

ChipItem {}
