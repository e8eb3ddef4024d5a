// File work in which a file appears whole or not at all. Callable from any thread; a failure throws `Error`.
#pragma once

#include <QByteArray>
#include <QString>

namespace tavo {

QByteArray readFile(const QString& path);

/// Reads UTF-8, or the encoding that a byte-order mark names. The mark is dropped.
QString readTextFile(const QString& path);

/// Creates or replaces the file by one atomic rename. Missing folders are created.
void writeFile(const QString& path, QByteArrayView bytes);

/// Like `writeFile`, with the content of another file.
void copyFile(const QString& source, const QString& destination);

/// Renames within one file system, replacing `destination` atomically. Missing folders are created.
void replaceFile(const QString& source, const QString& destination);

/// Creates the folder and its parents where they are missing.
void makeFolder(const QString& path);

/// Removes the folder with all that it holds. An empty path or a missing folder is nothing to do.
void removeFolder(const QString& path);

/// Copies a tree, files before subfolders, and overwrites nothing. The first failure ends the copy with false;
/// what was copied stays. Never throws.
bool copyFolder(const QString& source, const QString& destination);

} // namespace tavo
