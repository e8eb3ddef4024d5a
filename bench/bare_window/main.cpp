// The least that a Qt Quick program can be: a phone-sized window with one Chinese label.
#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        Window { width: 390; height: 844; visible: true; Text { text: "婚礼"; font.family: "Noto Sans CJK SC" } })");
    return QGuiApplication::exec();
}
