// Transcodes a video with the ffmpeg program, and reports its progress and its result.
#pragma once

#include "host/method_table.h"
#include "host/simulation.h"
#include "platform/await.h"

#include <QProcess>
#include <QSize>

namespace tavo {

/// Replies do not say which transcode they are about, so a new one ends the running one without a word.
class Transcoder {
public:
    Transcoder(NativeMethods& methods, Simulation& simulation);
    ~Transcoder();

private:
    void start(const QString& source, const QString& output, QSize size);
    void readReport();
    void finish(bool succeeded);
    void stop();
    QString unfinishedOutput() const { return output_ + ".part"; }

    Simulation& simulation_;
    Owned<QProcess> process_;
    QString output_;
    QString lastLine_;
    double seconds_ = 0; ///< The source's length; 0 while unknown.
};

} // namespace tavo
