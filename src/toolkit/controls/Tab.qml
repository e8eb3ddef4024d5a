// One of a row of tabs; the chosen one is bold and underlined, and a `badge` above zero shows as a count.
import Tavo.Native

TabItem {}
