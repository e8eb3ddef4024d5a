/*
 * Creates an empty record, puts it in the shared save data and returns it without waiting for the
 * server. Outside preview mode it also queues an upload, whose callback announces the record.
 */
#include "data/new_visit.h"

#include "data/game_manager.h"
#include "data/write_tasks.h"
#include "link/script_queue.h"
#include "platform/json/json.h"

namespace tavo {

std::shared_ptr<浏览记录> createVisit() {
    GameManager& game = *GameManager::Sl实例;
    const auto visit = std::make_shared<浏览记录>();
    const QString code = visit->code();
    game.SaveInfo.总浏览记录.push_back(visit);
    if (GameManager::预览模式())
        return visit;
    Php传输任务流::添加任务并且启动(
        writeTasks::createVisit(code), "Zvtavo/QiYe/Save/Up_zongliulanjilu.php",
        {{"tel", game.企业版所属账号}, {"json", json::write(List<浏览记录>{visit})}, {"归属人", game.用户账号()}}, {},
        [code](const QString&) {
            // The callback holds only the code and looks the record up again, so one that has left
            // the list is not announced.
            if (const auto created = saveInfo().总浏览记录.find(code))
                created->浏览记录socket同步();
        });
    return visit;
}

} // namespace tavo
