#pragma once
// Runs work on the modal window that the call opens, once it is up, then closes it unless the
// work did.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

template <typename Window>
void onModal(const std::function<void(Window*)>& work) {
    QTimer::singleShot(0, [work] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        work(window);
        if (window->isVisible()) window->reject();
    });
}
