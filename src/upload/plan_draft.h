// A plan as the upload page has composed it, and how it becomes a record with a folder of files.
#pragma once

#include "data/business.h"
#include "data/plan.h"
#include "platform/picture.h"

namespace tavo {

struct PlanDraft {
    struct Media {
        QString file;
        QString name; ///< Of a panorama. The others go by their position.
    };

    int business = weddingBusiness;
    QString name;
    Picture cover;
    std::vector<Media> pictures;
    std::vector<Media> panoramas;
    std::vector<Media> videos;
    Picture videoCover;
    List<标签信息> tags;
    std::shared_ptr<方案信息类> replaces; ///< The plan being edited, whose files the draft has in `editBackupFolder`.
};

/// Whether the name can stand in a file's path and in a storage key.
bool isPlanName(const QString& name);
/// The same, and it can also be an item of a plan.
bool isPanoramaName(const QString& name);

/// Holds a copy of the files of the plan that was last opened for editing.
QString editBackupFolder();

/// The draft's record, without its id and its media.
方案信息类 recordOf(const PlanDraft& draft);

/// Writes the draft's files into `folder` and gives the record with their items. A picked file that has gone is left
/// out; any other failure throws. Slow: call it on a worker.
方案信息类 writePlanFiles(const PlanDraft& draft, 方案信息类 record, const QString& folder);

} // namespace tavo
