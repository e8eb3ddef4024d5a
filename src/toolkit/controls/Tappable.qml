// An area that takes taps and darkens while pressed: a card, a row, and the base of every button.
import Tavo.Native

TappableItem {}
