// SPDX-License-Identifier: MIT
#include "testsupport.h"

#include "app/programstart.h"
#include "toolkit/input/jpeg.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>

namespace testing {

void registerAll()
{
    tk::registerJpegSupport();
    app::registerClasses();
}

SeenBox seeBox(const QMessageBox *box)
{
    SeenBox seen;
    seen.found = true;
    seen.text = box->text();
    seen.caption = box->windowTitle();
    seen.icon = box->icon();
    for (QAbstractButton *button : box->buttons())
        seen.buttons << box->standardButton(button);
    seen.defaultButton = box->standardButton(box->defaultButton());
    seen.stayOnTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    seen.active = QApplication::activeWindow() == box;
    return seen;
}

BoxWatch::BoxWatch(std::function<void(QMessageBox *)> answer, int waitMs)
{
    const QDeadlineTimer deadline(waitMs);
    // The deadline is captured at construction, so waitMs counts from the watch's creation, not
    // from when a box appears.
    QObject::connect(&m_poll, &QTimer::timeout, [this, answer = std::move(answer), deadline] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Before the deadline, a modal box that is not yet active is left alone so it can take
        // focus; after the deadline, any modal box is answered.
        if (!box || (QApplication::activeWindow() != box && !deadline.hasExpired()))
            return;
        // Stopping first keeps a nested event loop inside answer from firing the poll again, so
        // each watch answers at most one box.
        m_poll.stop();
        answer(box);
    });
    m_poll.start(10);
}

MessageBoxRecorder::MessageBoxRecorder(tk::MsgResult answer) : answer(answer)
{
    // The previous handler is restored by the destructor. The lambda reads this->answer on every
    // box, so changing answer later affects the boxes that follow.
    m_previous = tk::setMessageBoxHandler([this](const tk::MessageBoxRequest &request) {
        boxes.append(request);
        return this->answer;
    });
}

MessageBoxRecorder::~MessageBoxRecorder() { tk::setMessageBoxHandler(m_previous); }

PaintCounter::PaintCounter(QObject *watched) : QObject(watched) { watched->installEventFilter(this); }

bool PaintCounter::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Paint)
        ++count;
    // Returning false lets every event reach the widget; the filter only counts.
    return false;
}

} // namespace testing
