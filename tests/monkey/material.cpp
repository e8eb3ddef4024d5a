/*
 * Supplies the text that the monkey types and the files that it picks. The album is written to
 * disk once, from the server's demo objects and a fixture, and picks then only draw paths from it.
 */
#include "monkey/material.h"

#include "platform/files.h"
#include "platform/frame.h"
#include "services/demo/demo.h"
#include "support/fixtures.h"

namespace tavo::test {

QString anyText(Dice& dice) {
    static const QStringList ordinary{"林",   "陈嘉树", "湖畔花园酒店", "朱砂", "草坪", "婚礼",
                                      "Anna", "8",      "1314",         "520.5"};
    static const QStringList odd{"",
                                 " ",
                                 "..",
                                 "../../逃逸",
                                 "/",
                                 "a_b?c;d&e=%41+#\\",
                                 "<b>粗</b><color=#FF0000FF>红<size=900>",
                                 "<img src='http://127.0.0.1:9/x.png'>",
                                 "{0} %1 %s \"'",
                                 "一\n二\n\n三",
                                 "👰🏻‍♀️💐\u202Eabc",
                                 "-1",
                                 "99999999999999999999",
                                 fieldSeparator,
                                 QString("很长的名字").repeated(60),
                                 QString("W").repeated(1000)};
    // Half of the texts are odd. The others are one ordinary word or two joined, such as 湖畔花园酒店8.
    return dice.oneIn(2) ? dice.among(odd) : dice.among(ordinary) + (dice.oneIn(2) ? "" : dice.among(ordinary));
}

Album::Album(const QString& folder, const services::LocalServices& server) {
    const auto put = [&](const QString& name, const QByteArray& bytes) {
        writeFile(folder + '/' + name, bytes);
        return folder + '/' + name;
    };
    // The server must already hold the demo's full plan, because the pictures and the video are
    // looked up there by the end of their names.
    const QStringList keys = server.objectKeys().filter(services::demo::fullPlan.name);
    const auto stored = [&](const QString& name) {
        const auto key = std::ranges::find_if(keys, [&](const QString& each) { return each.endsWith(name); });
        return server.object(keys.at(key - keys.begin())).value();
    };
    pictures_ = {put("1.jpg", stored("1.jpg")), put("现场 a_b?#%41.JPG", stored("2.jpg")),
                 put("全景.jpg", stored("全景-1.jpg")), fixture("red_left.heic")};
    videos_ = {put("1.mp4", stored("1.mp4"))};
    // The last path is deliberately never written, so picking it yields a file that does not
    // exist.
    duds_ = {put("empty.jpg", {}), put("text.mp4", "no video"), put("cut.jpg", stored("1.jpg").first(900)),
             folder + "/gone.png"};
}

QStringList Album::pick(Dice& dice, MediaKind kind, int maximum) const {
    QStringList paths;
    // One pick in eight is empty. Otherwise it may exceed the maximum by one: a maximum of 1 gives
    // one or two files, a maximum of 9 one to three.
    for (int count = dice.oneIn(8) ? 0 : dice.between(1, std::min(maximum + 1, 3)); count > 0; --count)
        paths << dice.among(dice.oneIn(10) ? duds_ : kind == MediaKind::Video ? videos_ : pictures_);
    return paths;
}

} // namespace tavo::test
