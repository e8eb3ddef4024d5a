/*
 * Wraps Qt's file operations so that a failure throws an `Error` that names the path. Writes and
 * copies go through `writeAtomically`, which creates the folder and fills a temporary file that
 * replaces the target on commit. `copyTree` builds on the same file copy and calls itself for
 * subfolders; `copyFolder` turns its errors into false.
 */
#include "platform/files.h"

#include "platform/error.h"
#include "platform/format.h"

#include <QDir>
#include <QSaveFile>
#include <QStringDecoder>

#include <filesystem>

namespace tavo {

namespace {

// Copies hold one piece of 1 MiB in memory at a time, however large the file.
constexpr qint64 copyChunk = 1 << 20;

[[noreturn]] void fail(const QFileDevice& file) {
    throw Error(format("{0}: {1}", file.fileName(), file.errorString()));
}

void open(QFileDevice& file, QIODevice::OpenMode mode) {
    if (!file.open(mode))
        fail(file);
}

void makeFolderOf(const QString& file) {
    makeFolder(QFileInfo(file).absolutePath());
}

void writeAtomically(const QString& path, auto fill) {
    makeFolderOf(path);
    QSaveFile file(path);
    open(file, QIODevice::WriteOnly);
    // If `fill` throws, the file is destroyed without a commit, and whatever stood at the path
    // stays as it was.
    fill(file);
    if (!file.commit()) // Also reports any write that failed.
        fail(file);
}

void copyTree(const QDir& source, const QDir& destination) {
    if (!source.exists())
        throw Error("找不到路径=" + source.path());
    makeFolder(destination.path());
    for (const QString& name : source.entryList(QDir::Files | QDir::Hidden)) {
        // Checked here because `copyFile` would overwrite. Folders that exist already are merged
        // into.
        if (destination.exists(name))
            throw Error("文件已存在:" + destination.filePath(name));
        copyFile(source.filePath(name), destination.filePath(name));
    }
    // Links to folders are left out, so a link back to a parent cannot make the recursion endless.
    for (const QString& name : source.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks))
        copyTree(source.filePath(name), destination.filePath(name));
}

} // namespace

QByteArray readFile(const QString& path) {
    QFile file(path);
    open(file, QIODevice::ReadOnly);
    QByteArray bytes = file.readAll();
    // `readAll` has no failure result of its own, so the file's error state must tell a failed
    // read from an empty file.
    if (file.error() != QFile::NoError)
        fail(file);
    return bytes;
}

QString readTextFile(const QString& path) {
    const QByteArray bytes = readFile(path);
    // A byte order mark decides the encoding; without one the text is read as UTF-8.
    return QStringDecoder(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8)).decode(bytes);
}

void writeFile(const QString& path, QByteArrayView bytes) {
    writeAtomically(path, [&](QSaveFile& file) { file.write(bytes.data(), bytes.size()); });
}

void copyFile(const QString& source, const QString& destination) {
    QFile input(source);
    open(input, QIODevice::ReadOnly);
    writeAtomically(destination, [&](QSaveFile& file) {
        while (!input.atEnd()) {
            file.write(input.read(copyChunk));
            if (input.error() != QFile::NoError)
                fail(input);
        }
    });
}

void replaceFile(const QString& source, const QString& destination) {
    makeFolderOf(destination);
    std::error_code error; // QFile::rename refuses to overwrite.
    // A rename does not cross file systems, so both paths must be on the same one, or this throws.
    std::filesystem::rename(QFile::encodeName(source).data(), QFile::encodeName(destination).data(), error);
    if (error)
        throw Error(format("{0}: {1}", destination, QString::fromStdString(error.message())));
}

void makeFolder(const QString& path) {
    // `mkpath` also succeeds when the folder exists.
    if (path.isEmpty() || !QDir().mkpath(path))
        throw Error("无法创建目录:" + path);
}

void removeFolder(const QString& path) {
    if (!path.isEmpty() && !QDir(path).removeRecursively()) // To QDir, an empty path is the working directory.
        throw Error("无法删除目录:" + path);
}

bool copyFolder(const QString& source, const QString& destination) {
    if (source.isEmpty() || destination.isEmpty())
        return false;
    try {
        copyTree(source, destination);
        return true;
    } catch (const Error&) {
        // Files copied before the failure stay in the destination.
        return false;
    }
}

} // namespace tavo
