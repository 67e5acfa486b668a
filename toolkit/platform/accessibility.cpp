// SPDX-License-Identifier: MIT
#include "toolkit/platform/accessibility.h"

#include "toolkit/controls/combobox.h"
#include "toolkit/controls/label.h"
#include "toolkit/forms/form.h"
#include "toolkit/platform/application.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLineEdit>

namespace tk {

namespace {

QString stripMnemonics(QString text)
{
    // "&&" stands for a literal ampersand; a single one marks the mnemonic.
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0x01), QLatin1Char('&'));
    return text;
}

// The application object: Qt names it by the application's name, which is the application id here (the
// window class that desktops match to the launcher). A screen reader says that name whenever the user
// switches to the program, so it gets the human name instead; the window captions stay as they are.
class ApplicationAccessible : public QAccessibleApplication
{
public:
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QString name = TApplication::instance()->DisplayName();
            if (!name.isEmpty())
                return name;
        }
        return QAccessibleApplication::text(t);
    }
};

// The notification object that announce() shows: no size, no input, never painted. It hides with its
// window, so that showing the window again does not repeat the last message.
class Announcement : public QWidget
{
public:
    explicit Announcement(QWidget *window) : QWidget(window)
    {
        setObjectName(QStringLiteral("tk_announcement"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent() && event->type() == QEvent::Hide)
            hide();
        return false;
    }
};

class AnnouncementAccessible : public QAccessibleWidget
{
public:
    explicit AnnouncementAccessible(Announcement *a) : QAccessibleWidget(a, QAccessible::Notification) {}
};

// A window: the main window (no owner) is a frame, every window that belongs to another one (popups,
// the help, support and cards windows) a dialog. The name is the caption.
class FormAccessible : public QAccessibleWidget
{
public:
    explicit FormAccessible(TForm *form) : QAccessibleWidget(form, QAccessible::Window) {}

    QAccessible::Role role() const override
    {
        return widget()->parentWidget() ? QAccessible::Dialog : QAccessible::Window;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return widget()->windowTitle();
        return QAccessibleWidget::text(t);
    }
};

// A drop-down list box. Qt's own interface names such a box by its current value on Linux; a screen
// reader then announces "RS 232 Mode, combo box, RS 232 Mode" and never what the list is for. This one
// takes its name from the accessible name given to it or from a label whose buddy it is, and keeps the
// value apart. Children as Qt's own: the drop-down list, then the text field of an editable box.
class ComboBoxAccessible : public QAccessibleWidget
{
public:
    explicit ComboBoxAccessible(TComboBox *combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QComboBox *combo() const { return static_cast<QComboBox *>(widget()); }

    int childCount() const override { return combo()->lineEdit() ? 2 : 1; }
    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(combo()->view());
        if (index == 1 && combo()->lineEdit())
            return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        if (child->object() == combo()->view())
            return 0;
        if (combo()->lineEdit() && child->object() == combo()->lineEdit())
            return 1;
        return -1;
    }
    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            if (!widget()->accessibleName().isEmpty())
                return widget()->accessibleName();
            const QList<QLabel *> labels = widget()->window()->findChildren<QLabel *>();
            for (const QLabel *label : labels)
                if (label->buddy() == widget())
                    return stripMnemonics(label->text());
            return labelBeside(widget());
        }
        case QAccessible::Value: return combo()->currentText();
        default: return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = combo()->view() && combo()->view()->isVisible();
        s.editable = combo()->isEditable();
        return s;
    }
    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &name) override
    {
        if (name == showMenuAction() || name == pressAction()) {
            if (combo()->view() && combo()->view()->isVisible())
                combo()->hidePopup();
            else
                combo()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

QAccessibleInterface *toolkitFactory(const QString &className, QObject *object)
{
    // Two objects that no class name picks out: the application object and the announcement.
    if (object && object == QCoreApplication::instance() && qobject_cast<QApplication *>(object))
        return new ApplicationAccessible;
    if (auto *announcement = dynamic_cast<Announcement *>(object))
        return new AnnouncementAccessible(announcement);
    return accessibleFor(className, object,
                         {{"TForm", makeAccessible<TForm, FormAccessible>},
                          {"TComboBox", makeAccessible<TComboBox, ComboBoxAccessible>}});
}

} // namespace

void registerAccessibility() { installAccessibleFactory(toolkitFactory); }

void installAccessibleFactory(QAccessible::InterfaceFactory factory)
{
    static QList<QAccessible::InterfaceFactory> installed;
    if (installed.contains(factory))
        return;
    installed.append(factory);
    QAccessible::installFactory(factory);
}

QAccessibleInterface *accessibleFor(const QString &className, QObject *object, std::initializer_list<AccessibleMaker> table)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    for (const AccessibleMaker &maker : table)
        if (className == QLatin1String(maker.className))
            return maker.make(static_cast<QWidget *>(object));
    return nullptr;
}

int labelBeside(const QRect &control, const QList<QRect> &labels)
{
    const int middle = control.top() + control.height() / 2;
    int best = -1;
    int bestGap = control.height() + 1;
    for (int i = 0; i < labels.size(); ++i) {
        const QRect &r = labels.at(i);
        if (middle < r.top() || middle > r.bottom())
            continue;
        int gap;
        if (r.left() > control.right())
            gap = r.left() - control.right() - 1;
        else if (r.right() < control.left())
            gap = control.left() - r.right() - 1;
        else
            continue; // over the control, not beside it
        if (gap < bestGap) {
            best = i;
            bestGap = gap;
        }
    }
    return best;
}

QString labelBeside(const QWidget *control)
{
    const QWidget *parent = control ? control->parentWidget() : nullptr;
    if (!parent)
        return QString();
    QList<const TLabel *> labels;
    QList<QRect> places;
    for (const TLabel *label : parent->findChildren<TLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label->text().isEmpty())
            continue;
        labels.append(label);
        places.append(label->geometry());
    }
    const int best = labelBeside(control->geometry(), places);
    return best >= 0 ? stripMnemonics(labels.at(best)->text()) : QString();
}

QWidget *firstFocusable(QWidget *container)
{
    if (!container)
        return nullptr;
    // The focus chain runs through the whole window; it is walked once round at most.
    const int limit = int(container->window()->findChildren<QWidget *>().size()) + 1;
    QWidget *w = container->nextInFocusChain();
    for (int i = 0; w && w != container && i < limit; ++i, w = w->nextInFocusChain()) {
        if (container->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()
            && w->isVisibleTo(container))
            return w;
    }
    return nullptr;
}

void notifyCheckedChanged(QWidget *control)
{
    if (!control || !QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(control, changed);
    QAccessible::updateAccessibility(&event);
}

void notifyValueChanged(QWidget *control, int value)
{
    if (!control || !QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent event(control, value);
    QAccessible::updateAccessibility(&event);
}

void announce(QWidget *control, const QString &message)
{
    QWidget *window = control ? control->window() : nullptr;
    if (!window || !window->isVisible() || message.isEmpty())
        return;
    auto *announcement = static_cast<Announcement *>(announcementOf(window));
    if (!announcement)
        announcement = new Announcement(window);
    // Hidden first, so that showing it is news even when the last message is still shown.
    announcement->hide();
    announcement->setAccessibleName(message);
    announcement->show();
}

QWidget *announcementOf(const QWidget *window)
{
    if (!window)
        return nullptr;
    const QList<QWidget *> children = window->findChildren<QWidget *>(QStringLiteral("tk_announcement"),
                                                                     Qt::FindDirectChildrenOnly);
    for (QWidget *child : children)
        if (dynamic_cast<Announcement *>(child))
            return child;
    return nullptr;
}

} // namespace tk
