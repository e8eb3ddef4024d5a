// Fills the rows of a template's `PeopleList`.
#pragma once

#include "shell/text_helpers.h"

namespace tavo {

/// Appends a `PersonRow`, named by the phone.
inline ui::Button addPersonRow(const ui::Item& rows, const QString& tel, const QString& nickname) {
    const ui::Button row = rows.stamp();
    row.setName(tel);
    ui::Label(row.child("头像")).setText(firstLetter(nickname));
    ui::Label(row.child("信息/昵称")).setText(nickname);
    ui::Label(row.child("信息/tel")).setText(tel);
    return row;
}

} // namespace tavo
