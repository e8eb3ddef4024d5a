/*
 * Fills, clears and numbers the parts of a schedule, and names their members for JSON.
 */
#include "data/schedule_parts.h"

#include "data/record_code.h"
#include "platform/json/schema.h"

namespace tavo {

TAVO_JSON(基础信息, 联系人1电话, 联系人2电话, 酒店, 预算, 备注, 新郎, 新娘, 新郎地址, 新娘地址, 宝宝名, 寿星名, 负责人1,
          负责人2)
TAVO_JSON(设计图集::设计图类型与路径, id, 类型, 路径)
TAVO_JSON(XgrY, 人员名称, 唯一识别码)
TAVO_JSON(仪式流程表, 唯一识别码, 任务时间, 流程标题, 相关人员, 流程内容)
TAVO_JSON(接亲流程表::接亲流程s, 流程类型, 唯一识别码, 任务时间, 流程标题, 相关人员, 流程内容)
TAVO_JSON(接亲流程表, 接亲表s, 接亲表_模板编号, 接亲表_子模板号)
TAVO_JSON(表头颜色, 仪式流程表头颜色, 接亲流程表头颜色)

const json::Schema& 设计图集::schema() {
    // `progress_` is stored under the key 设计图进度, not its own name, so renaming the field leaves
    // stored data readable.
    static const json::Schema members{json::member<设计图集, &设计图集::progress_>("设计图进度"),
                                      TAVO_JSON_MEMBER(设计图集, 完成设计时间), TAVO_JSON_MEMBER(设计图集, 设计内容)};
    return members;
}

void 基础信息::清空信息表() {
    for (QString* text :
         {&联系人1电话, &联系人2电话, &酒店, &新郎, &新娘, &新郎地址, &新娘地址, &宝宝名, &寿星名, &负责人1, &负责人2})
        *text = QString();
    备注.clear();
}

设计图集::设计图类型与路径::设计图类型与路径(查看素材类型 kind, QString path, int number)
    : id(number), 类型(kind), 路径(path.replace(u'\\', u'/')) {}

void 设计图集::设计图进度(进度 progress) {
    // Only a move between these two stages touches the time: setting 已完成 again keeps the first
    // completion time.
    if (progress_ == 进度::设计中 && progress == 进度::已完成)
        完成设计时间 = DateTime::now();
    else if (progress_ == 进度::已完成 && progress == 进度::设计中)
        完成设计时间 = DateTime::min();
    progress_ = progress;
}

void 设计图集::清空设计图() {
    设计内容.clear();
    完成设计时间 = DateTime::min();
}

int FlowStep::创建一个相关人员() {
    // Gaps are filled first: with 0, 1 and 3 taken, the new person gets 2, so a removed person's
    // number can come back.
    const int number = smallestFreeId(相关人员, &XgrY::唯一识别码);
    相关人员.push_back({"", number});
    return number;
}

} // namespace tavo
