// The white card of an order: its date, stage, owner and names, and the hotel and the figures below them. Its
// children stand over it. It makes and places its parts itself (`orders/order_face_item.h`), since pages make a
// screenful of cards and fill them again at each turn of a month.
import Tavo.Orders

OrderFaceItem {}
