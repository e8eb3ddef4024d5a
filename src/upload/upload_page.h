// Composes one of the enterprise's own plans, new or edited: its name, business, tags, cover and media.
#pragma once

#include "data/config.h"
#include "shell/page.h"
#include "upload/media_rows.h"

namespace tavo {

class 方案上传页面 : public UiBase {
public:
    方案上传页面();

    /// Fills the page from a plan whose files are in `editBackupFolder`, and then removes the overlay.
    /// Editing begins with `editPlan` (upload/plan_edit.h).
    Task<> 方案修改初始化入口(std::shared_ptr<方案信息类> 当前方案, int 业务,
                              std::unique_ptr<WaitingOverlay> 无进度加载);

private:
    using Row = MediaRows::Row;
    using AddRow = Task<bool> (方案上传页面::*)(QString path, QString name);

    void onBackButton() override;

    void 业务选择func();
    void setBusiness(int key);
    void 编辑标签func();
    void setTags(List<标签信息> tags);

    void 选择图库并且设置方案封面func();
    Task<> cropCoverFrom(QString path);
    void 设置方案封面(const Picture& t);

    void Add上传图片素材() { pickPictures(图片上传页面, "载入图片...", &方案上传页面::从地址加载到上传图片UI); }
    void Add上传全景图素材() { pickPictures(全景上传页面, "载入全景图片...", &方案上传页面::从地址加载到上传全景ui); }
    void pickPictures(const MediaRows& rows, const QString& waitText, AddRow addRow);
    // False, and no row, when the file is no picture. A panorama without a name gets the next free one.
    Task<bool> 从地址加载到上传图片UI(QString path, QString = {});
    Task<bool> 从地址加载到上传全景ui(QString path, QString name);
    void renamePanorama(Row& row);

    void Add上传视频素材();
    void takeVideo(const QString& path);
    Row& addVideoRow(const QString& path, const Picture& frame);
    void openVideoMenu(Row& row, const QString& path);

    PlanDraft draft() const;
    bool 上传检查();
    Task<> 开始上传func();

    ui::Button 开始上传 = child("开始上传");
    ui::Button 业务选择 = child("业务选择");
    ui::Button 标签编辑 = child("标签编辑");
    ui::Field 方案名称 = child("方案名称");
    ui::Label 当前业务名称 = child("当前业务名称");
    ui::Image 方案封面 = child("方案封面");
    ui::Button 方案封面上传 = child("方案封面上传");
    ui::Item 标签创建区域 = child("标签创建区域");
    MediaRows 图片上传页面{child("图片上传页面"), "图片", Config::图片最大上传数量};
    MediaRows 视频上传页面{child("视频上传素材内容页面"), "视频", Config::视频最大上传数量};
    MediaRows 全景上传页面{child("全景上传素材内容页面"), "全景", Config::全景最大上传数量};

    int 业务索引 = weddingBusiness;
    std::shared_ptr<方案信息类> 修改的原方案; ///< Null for a new plan.
    List<标签信息> 当前筛选的标签信息;
    Picture 视频封面;
    double 当前视频封面帧数 = 0; ///< Where in the video that frame lies, from 0 to 1.
    std::unique_ptr<WaitingOverlay> videoWait_;
};

} // namespace tavo
