/*
 * Opens the app's pages one after another and records the CPU time of each opening. walkAll makes
 * the rounds: the main tour by taps, then one confirmed order with its own tour, then the pages
 * that are opened by a call. Each timed opening goes through Tour::time, which files its total
 * both in one common list and under the page's name. openPages ranks the common list, and
 * openSlowestPage compares the medians by page.
 */
#include "account/apply_page.h"
#include "account/create_or_join_page.h"
#include "account/devices_page.h"
#include "account/member_picker.h"
#include "account/registration_page.h"
#include "app/measures.h"
#include "app/stopwatch.h"
#include "browse/open_viewer.h"
#include "browse/psd_page.h"
#include "data/game_manager.h"
#include "figure.h"
#include "orders/customer_stages_page.h"
#include "orders/front_desk_page.h"
#include "orders/link_order_page.h"
#include "orders/schedule_page.h"
#include "services/demo/demo.h"
#include "shell/crop_page.h"

#include <map>

namespace tavo::bench {
namespace {

namespace fixed = services::demo;

constexpr int rounds = 3;
constexpr Duration fadeTime = 300ms;

/// Taps, one after another. Those marked with "+" open a page and are timed, and "<" goes back.
constexpr const char* mainTour =
    "底部导航 > 方案|+索框|<|+小心心|<|+方案按钮#0|+图片_0|<|+方案预览 > 分享|<|<|"
    "底部导航 > 订单|+创建档期|<|底部导航 > 账单|+创建新账单|<|"
    "底部导航 > 我的|+个人信息编辑|<|+上传方案|<|+公司方案|<|+标签业务编辑|<|+传输列表|<|+打开分享记录|<|"
    "+打开客户点赞记录|+进入查看#0|<|<|+打开小程序后台|+进入编辑资料|<|+小程序方案展示cell#0 > 编辑|<|<|"
    "+进入设置页面|+推送设置|<|+企业信息设置|<|+企业账号管理|<|"
    "+隐私btn|+用户协议btn|<|+第三方SDKbtn|<|+投诉与建议btn|<|+查看收集信息BTN|<|+注销账号btn";
// Starts on the order's page, which walkAll opens just before.
constexpr const char* orderTour =
    "+信息卡片Btn|<|+编辑备注|<|+设计效果图|<|+档期详情主页 > 喜欢列表|+喜欢列表 > 分享|添加图文|+进入选图btn";

// Needs the login to have loaded the plans, one of which must bear this name.
std::shared_ptr<方案信息类> planOf(const fixed::Plan& plan) {
    const auto& plans = GameManager::Sl实例->Cfg.Server方案信息类;
    return *std::ranges::find(plans, QString(plan.name), &方案信息类::名称);
}

class Tour {
public:
    explicit Tour(LargeDemo& demo) : demo_(demo) {}

    void walk(const QString& steps) {
        for (const QString& step : steps.split('|')) {
            if (step == "<")
                demo_.user.back();
            else if (step.startsWith('+'))
                time([place = demo_.placeOf(step.mid(1))](Stopwatch& watch) { watch.tap(place); });
            else
                demo_.user.tap(step);
            demo_.user.settle();
        }
        // A tour may end with pages still open, as mainTour does after its last step. Closing them
        // lets the next tour or opening start from the same place.
        closeAll();
    }

    void open(const Action& opening) {
        time([&](Stopwatch&) { opening(); });
    }

    void closeAll() {
        UIManager::Sl实例->清空所有次页();
        Stopwatch().runToRest();
    }

    std::vector<double> times;
    // Keyed by the name of the page's root, so a page reached in several ways keeps its samples
    // together.
    std::map<QString, std::vector<double>> timesByPage;

private:
    void time(const std::function<void(Stopwatch&)>& opening) {
        Stopwatch watch;
        opening(watch);
        // Comes after the opening, whose fade it moves on in a single step. With runToRest alone
        // the fade would play frame by frame, and those frames would add to the total.
        FrameClock::instance().advance(fadeTime);
        watch.runToRest();
        // Read once the app is at rest, so the sample goes to the page that the opening ended on.
        const UiBase* page = UIManager::Sl实例->top();
        if (!page)
            throw Error("No page opened");
        const std::vector<double>& frames = watch.frames();
        explain(QString("%1 (%2 frames, the longest %3 ms)")
                    .arg(page->root().name())
                    .arg(frames.size())
                    .arg(frames.empty() ? 0 : *std::ranges::max_element(frames), 0, 'f', 2),
                watch.total());
        times.push_back(watch.total());
        timesByPage[page->root().name()].push_back(watch.total());
    }

    LargeDemo& demo_;
};

/// The pages that lie behind another account, a picker of the system or a long search.
std::vector<Action> remotePages() {
    // Nothing opens here. Each lambda runs later inside Tour::open, so lookups such as planOf
    // happen after the login and within the timed span.
    return {
        [] { openPage<注册与重置页面>(注册与重置页面::Mode::Register); },
        [] { openPage<创建或加入企业页面>(); },
        [] { openPage<申请加入企业>(); },
        [] { openPage<修改移动端设备>(); },
        [] { openPage<企业人员选择页面>("订单转让"); },
        [] { openPage<我的订单四个客户类型>(1); },
        [] { openPage<关联订单档期>(nullptr, [](auto) {}); },
        [] { openPage<前台订单详情>(saveInfo().总浏览记录.find(fixed::confirmedOrder.visitCode()), false); },
        [] { openPage<裁剪图片页面>(Picture(":/assets/软件图标.png"), QSize(128, 128), [](const Picture&) {}); },
        [] { openPage<psd图查看>(planOf(fixed::psdPlan)); },
        [] { openViewer({planOf(fixed::fullPlan), 查看素材类型::全景图, 0}, Likes::none()); },
    };
}

Tour walkAll(LargeDemo& demo) {
    demo.logIn();
    Tour tour(demo);
    for (int round = 0; round < rounds; ++round) {
        tour.walk(mainTour);
        // Left open for orderTour; walk closes it at the end.
        tour.open([] { openSchedule(saveInfo().总档期.find(fixed::confirmedOrder.code())); });
        tour.walk(orderTour);
        for (const Action& opening : remotePages()) {
            tour.open(opening);
            tour.closeAll();
        }
    }
    return tour;
}

} // namespace

double openPages(LargeDemo& demo) {
    return percentile(walkAll(demo).times, 95);
}

double openSlowestPage(LargeDemo& demo) {
    double slowest = 0;
    // The median of three samples is the second: 9, 12 and 30 ms give 12, so one costly first
    // opening does not decide the page's value.
    for (const auto& [page, times] : walkAll(demo).timesByPage)
        slowest = std::max(slowest, percentile(times, 50));
    return slowest;
}

} // namespace tavo::bench
