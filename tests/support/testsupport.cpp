// SPDX-License-Identifier: MIT
#include "testsupport.h"

#include "app/settings.h"
#include "toolkit/jpeg.h"

#include <QEvent>

namespace testing {

void registerAll()
{
    tk::registerJpegSupport();
    app::registerClasses();
}

MessageBoxRecorder::MessageBoxRecorder(tk::MsgResult answer) : answer(answer)
{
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
    return false;
}

} // namespace testing
