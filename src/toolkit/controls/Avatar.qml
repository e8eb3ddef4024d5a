// A person's letter in a tinted circle.
import Tavo.Native

AvatarItem {}
