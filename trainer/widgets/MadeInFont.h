#pragma once

#include <QFont>
#include <QGuiApplication>

// What `make` returns, made while `font` is the application's default. Qt lays out a new
// line edit's empty text in the default font before the box takes its window's font; made in
// a face the window already has, the box costs start-up no load of a face nothing draws in.
template <typename Make>
auto madeInFont(const QFont& font, Make make) {
    struct Restore {
        QFont saved = QGuiApplication::font();
        ~Restore() { QGuiApplication::setFont(saved); }
    } restore;
    QGuiApplication::setFont(font);
    return make();
}
