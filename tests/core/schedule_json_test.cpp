/*
 * Pins the JSON text of schedules, visits, bills and businesses, and how it is read back. Expected
 * texts are written readably, turned by `escaped` into what json::write puts out, and compared
 * whole, so a changed blank, key order or default breaks a test. The later tests cover null parts,
 * absent files and damaged ones.
 */
#include "core_fixture.h"
#include "data/json_file.h"
#include "platform/data_folder.h"

namespace tavo::test {
namespace {

using RecordJson = DeviceTest;

/// Lets the expected texts be read: what is not ASCII stands for its escape.
QString escaped(const QString& text) {
    QString ascii;
    for (const QChar unit : text)
        ascii += unit.unicode() < 0x80 ? QString(unit) : QString::asprintf("\\u%04X", unit.unicode());
    return ascii;
}

// Starts with a line break, as the written text does too. A key is padded to the longest one so
// far in its object: 档期创建时间 (6) gets two blanks after 计算该档期收款 (7), and 仪式时间 (4) gets five once
// 档期最后查看时间 (8) has appeared. An emoji counts as two.
const QString fullSchedule = escaped(R"(
{
    "计算该档期收款" : 1500.0,
    "档期创建时间"  : "01/31/2024 09:05:00",
    "档期最后查看时间" : "01/31/2024 09:05:00",
    "仪式时间"     : "01/01/2024 11:30:00",
    "档期唯一码"    : "A1B2C3",
    "归属账号"     : "13800000000",
    "归属人当前昵称"  : "小林",
    "档期办事日期"   : "12/31/9999 23:59:59",
    "浏览记录码"    : null,
    "档期的类型"    : 2,
    "信息表"      : {
        "联系人1电话" : "139",
        "联系人2电话" : null,
        "酒店"     : "\"湖\"/畔\\",
        "预算"     : 50000,
        "备注"     : {
            "备注1" : "",
            "花艺💐" : "白\n绿",
            "a"    : null
        },
        "新郎"     : "",
        "新娘"     : "",
        "新郎地址"   : null,
        "新娘地址"   : null,
        "宝宝名"    : "",
        "寿星名"    : "奶奶🎂",
        "负责人1"   : "",
        "负责人2"   : ""
    },
    "设计图"      : {
        "设计图进度" : 2,
        "完成设计时间" : "01/31/2024 09:05:00",
        "设计内容"   : [
            {
                "id" : 3,
                "类型" : 2,
                "路径" : "A1B2C3/3.mp4"
            }
        ]
    },
    "报价表"      : {
        "模板编号" : 0,
        "子模板号" : 0,
        "表单详情s" : [
            {
                "内容" : "舞台",
                "单价" : -100,
                "数量" : 1,
                "划掉" : false
            }
        ],
        "启用说明"  : false,
        "说明"    : null
    },
    "仪式流程的表"   : [
        {
            "唯一识别码" : 0,
            "任务时间"  : null,
            "流程标题"  : "入场",
            "相关人员"  : [
                {
                    "人员名称" : "",
                    "唯一识别码" : 0
                }
            ],
            "流程内容"  : null
        }
    ],
    "仪式流程的表_模板编号" : 0,
    "仪式流程的表_子模板号" : 0,
    "接亲流程的表"      : {
        "接亲表s" : [
            {
                "流程类型" : 4,
                "唯一识别码" : 0,
                "任务时间"  : null,
                "流程标题"  : null,
                "相关人员"  : [
                ],
                "流程内容"  : null
            }
        ],
        "接亲表_模板编号" : 0,
        "接亲表_子模板号" : 0
    },
    "表头色"         : {
        "仪式流程表头颜色" : 0,
        "接亲流程表头颜色" : 0
    }
})");

TEST_F(RecordJson, AFullScheduleIsExactToTheByteAndReadsBackUnchanged) {
    setWallClock(DateTime(2024, 1, 31, 9, 5));
    game.Cfg.本机默认登录的TEL = "13800000000";
    // Linked by code alone: the 1500 shows up as 计算该档期收款, though the schedule is made only
    // afterwards.
    game.SaveInfo.总账单流水 = json::read<List<账单流水>>("[{'所属档期码': 'A1B2C3', '流水的类型': 1, '金额': 1500}]");

    档期信息 schedule;
    schedule.档期创建时间 = schedule.档期最后查看时间 = DateTime::now();
    schedule.档期唯一码 = "A1B2C3";
    schedule.归属人当前昵称 = "小林";
    schedule.档期的类型 = 档期类型::寿宴;
    schedule.信息表.联系人1电话 = "139";
    schedule.信息表.酒店 = "\"湖\"/畔\\";
    schedule.信息表.预算 = 50000;
    schedule.信息表.备注["花艺💐"] = "白\n绿";
    // A null string is written as null, while an empty one such as 备注1 stays "".
    schedule.信息表.备注["a"] = QString();
    schedule.信息表.寿星名 = "奶奶🎂";
    // Both steps are needed: 完成设计时间 is stamped only when a design in progress is finished.
    schedule.设计图.设计图进度(设计图集::进度::设计中);
    schedule.设计图.设计图进度(设计图集::进度::已完成);
    // The backslash is expected as / in the text.
    schedule.设计图.设计内容.emplace_back(查看素材类型::视频, "A1B2C3\\3.mp4", 3);
    // The quantity -3 is expected as 1, while the negative price stays.
    schedule.报价表.表单详情s.emplace_back("舞台", -100, -3);
    schedule.仪式流程的表.emplace_back().流程标题 = "入场";
    schedule.仪式流程的表[0].创建一个相关人员();
    schedule.接亲流程的表.接亲表s.emplace_back().流程类型 = 4;
    EXPECT_EQ(json::write(schedule).toStdString(), fullSchedule.toStdString());

    // Moved on, so a time taken afresh from the clock while reading would differ from the stored
    // one.
    setWallClock(DateTime(2030, 1, 1));
    const auto read = json::read<std::shared_ptr<档期信息>>(fullSchedule);
    EXPECT_EQ(json::write(read), fullSchedule);
    EXPECT_TRUE(read->档期时间未定());
    // The default note 备注1 is neither doubled nor moved by reading.
    EXPECT_EQ(read->信息表.备注.keys(), (std::vector<QString>{"备注1", "花艺💐", "a"}));
}

TEST_F(RecordJson, VisitsBillsAndBusinessesReadBackUnchanged) {
    const QString visit = escaped(R"(
{
    "浏览时间" : "05/01/2024 10:00:00",
    "喜欢"   : [
        {
            "方案名" : "森系",
            "方案索引" : 7,
            "Diyid" : null,
            "地址位置_" : 2,
            "内容类型"  : 1,
            "内容索引"  : 3
        }
    ],
    "浏览记录唯一码" : "V00001",
    "归属账号"    : "138",
    "归属人当前昵称" : null
})");
    const QString bill = escaped(R"(
{
    "操作时间" : "05/01/2024 10:00:00",
    "流水的类型" : 1,
    "所属档期码" : null,
    "金额"    : 99.5,
    "备注"    : "",
    "账单唯一码" : "B00001",
    "账单所属账号" : "138",
    "账单所属账号_昵称" : "小林"
})");
    const QString business = escaped(R"(
{
    "业务可见" : false,
    "显示业务名" : "生日",
    "标签信息s" : [
        {
            "标签可见" : true,
            "标签ID" : -9999,
            "显示标签类型名" : "风格",
            "标签内容s"   : [
                {
                    "内容ID" : 0,
                    "显示标签_内容名" : "简约"
                }
            ]
        }
    ]
})");
    // Each text is read and written again, so null, "" and negative numbers must survive as they
    // are.
    EXPECT_EQ(json::write(json::read<浏览记录>(visit)), visit);
    EXPECT_EQ(json::write(json::read<账单流水>(bill)), bill);
    EXPECT_EQ(json::write(json::read<业务信息>(business)), business);
}

TEST_F(RecordJson, UnsetPartsReadAsEmptyAndStayNull) {
    const auto schedule = json::read<档期信息>("{'信息表': null, '仪式流程的表': null, '表头色': null}");
    EXPECT_EQ(schedule.根据表单类型获取2个主要人名().first, "");
    EXPECT_FALSE(schedule.搜索("1"));
    EXPECT_EQ(schedule.检查小标签(), "意向");
    // Without a quote there is nothing to divide by; the result is still a plain 0%.
    EXPECT_EQ(schedule.计算收款比例(), "0%");
    EXPECT_EQ(json::write(schedule).count("null"), 7); // The three above, the design, the quote and two texts.
}

TEST_F(RecordJson, AMissingFileGivesNullAndABrokenOneThrows) {
    const QString path = dataFolder() + "/member.json";
    EXPECT_EQ(GameManager::GetJsonInf<tavoname>(path), nullptr);
    EXPECT_TRUE(logged("找不到路径=" + path));
    // A byte-order mark is skipped, and a number given as text is converted: "2" becomes 2.
    writeFile(path, "\xEF\xBB\xBF{\"tel\": \"138\", \"企业权限\": \"2\"}");
    EXPECT_EQ(GameManager::GetJsonInf<tavoname>(path)->企业权限, 2);
    writeFile(path, "{\"tel\": ");
    // Thrown, not null, so a damaged file cannot pass for an absent one.
    EXPECT_THROW(GameManager::GetJsonInf<tavoname>(path), Error);
}

} // namespace
} // namespace tavo::test
