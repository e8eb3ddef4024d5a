// The steps by which a departed member's customers go to another member.
#pragma once

namespace tavo {

struct 已离职未转移;

/// Opens the member picker, asks about the member who is picked, and hands over.
void pickSuccessor(const 已离职未转移& departed);

} // namespace tavo
