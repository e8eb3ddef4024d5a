// The names under which the records' writes wait in the queue. A newer write of a name takes the place of an older one,
// and a reload asks by these names which records the server may not have in their latest state.
#pragma once

#include <QStringList>

namespace tavo::writeTasks {

inline QString createSchedule(const QString& code) {
    return "创建档期" + code;
}
inline QString saveSchedule(const QString& code) {
    return "同步档期" + code;
}
inline QString deleteSchedule(const QString& code) {
    return "删除" + code + "档期";
}

inline QString createVisit(const QString& code) {
    return "发送创建" + code + "浏览记录";
}
inline QString saveVisit(const QString& code) {
    return "同步浏览记录" + code;
}
/// A schedule without a visit gives its own code, since each deletion needs a name of its own.
inline QString deleteVisit(const QString& code) {
    return "删除" + code + "浏览记录";
}

inline QString saveBill(const QString& code) {
    return "同步" + code + "流水";
}
inline QString deleteBill(const QString& code) {
    return "删除" + code + "流水";
}

// All the writes of one record.
inline QStringList ofSchedule(const QString& code) {
    return {createSchedule(code), saveSchedule(code), deleteSchedule(code)};
}
inline QStringList ofVisit(const QString& code) {
    return {createVisit(code), saveVisit(code), deleteVisit(code)};
}
inline QStringList ofBill(const QString& code) {
    return {saveBill(code), deleteBill(code)};
}

} // namespace tavo::writeTasks
