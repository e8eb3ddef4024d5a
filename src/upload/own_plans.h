// What the upload pages share about the enterprise's own plans: their files, their upload and their deletion.
#pragma once

#include "data/plan.h"
#include "platform/event.h"

namespace tavo {

struct 传输任务;

struct PlanFile {
    MediaPath path;
    const char* whenMissing; ///< For the user.
};

/// In the order of the upload: the cover, the pictures, the panoramas, and each video with its cover frame.
std::vector<PlanFile> filesOf(const 方案信息类& plan);

/// The folder of the plan's files on this device.
QString localFolderOf(const 方案信息类& plan);

/// Hands the plan's files to the background service, and lists the task as running.
void startUpload(const std::shared_ptr<方案信息类>& plan);
inline Event<std::shared_ptr<传输任务>> uploadStarted;

/// Takes the failed task with this code off the app's list and the service's. False when the service refuses.
bool dropFailedUpload(const QString& name, const QString& code);

/// Deletes the plan everywhere, with its failed upload if it has one. A failed request is reported, not thrown.
Task<方案信息类::Deletion> deleteOwnPlan(方案信息类 plan);

/// Brings the home list up to date, unless the user is looking at it.
void redrawHomeUnseen();

} // namespace tavo
