// Lists the uploads that are running and those that have failed, and retries or cancels the latter.
#pragma once

#include "data/transfer_list.h"
#include "shell/page.h"
#include "shell/tabs.h"

namespace tavo {

class 传输列表页面 : public UiBase {
public:
    传输列表页面();

    void 移除1个进行中任务ui(const QString& 名称, const QString& 唯一码);
    void 外部任务失败了(const std::shared_ptr<传输任务>& cszrw);

private:
    using Transfer = std::shared_ptr<传输任务>;

    /// One tab's rows, by the codes of their tasks.
    struct Rows {
        ui::Item area;
        ui::Toggle tab;
        std::map<QString, ui::Item> byCode{};

        ui::Item add(const QString& code);
        bool remove(const QString& code);
        void showCount() const;
    };

    void 同步原生的传输列表与失败列表();
    void 添加进行中的任务ui(const Transfer& cszrw);
    void 添加失败任务ui(const Transfer& cszrw);
    void describe(const ui::Item& row, const 传输任务& task);
    void 重试任务(const Transfer& Rw);
    void 删除任务(const Transfer& Rw);

    Tabs 滑动组件{child("标签栏"), child("滑动组件")};
    Rows 传输中{child("传输中/任务"), child("传输中t")};
    Rows 失败{child("失败列表/任务"), child("失败t")};
};

Task<> openTransferListAfter(Duration wait);

} // namespace tavo
