// SPDX-License-Identifier: MIT
#include "components/boardaccessibility.h"

#include "components/boardhighlight.h"
#include "components/popupform.h"
#include "components/threejumper.h"
#include "components/twojumper.h"
#include "toolkit/platform/accessibility.h"
#include "toolkit/platform/application.h"

#include <QCoreApplication>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace SetupCtrls {

namespace {

// The name the window gave the control, else the label on its row.
QString controlName(const QWidget *control)
{
    return control->accessibleName().isEmpty() ? tk::labelBeside(control) : control->accessibleName();
}

// An action of a self-painted control runs as the user's click does, through the error guard that
// every handler of the program goes through; a disabled control does nothing, as it ignores clicks.
void clickFromAction(TGraphicControl *control)
{
    if (!control->isEnabled())
        return;
    TApplication::guard([control] { control->Click(); });
}

class HighlightAccessible : public QAccessibleWidget
{
public:
    explicit HighlightAccessible(TBoardHighlight *h) : QAccessibleWidget(h, QAccessible::Button) {}

    TBoardHighlight *highlight() const { return static_cast<TBoardHighlight *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return widget()->accessibleName().isEmpty() ? highlight()->TitlePlain() : widget()->accessibleName();
        case QAccessible::Description:
            if (!widget()->toolTip().isEmpty())
                return widget()->toolTip();
            // Without a hint, what the colour tells a sighted user.
            switch (highlight()->HighlightType()) {
            case htSettings: return QCoreApplication::translate("SetupCtrls", "Yellow circle: configuring jumpers and switches");
            case htOptions: return QCoreApplication::translate("SetupCtrls", "Blue circle: information on a feature");
            case htCalibration: return QCoreApplication::translate("SetupCtrls", "Red circle: calibration");
            }
            return QString();
        default: return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = groupPopupPinned();
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (name == pressAction())
            clickFromAction(highlight());
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // The group's popup is open and pinned (a closed popup keeps its pin mark until it shows again).
    bool groupPopupPinned() const
    {
        QList<TBoardHighlight *> members = highlight()->Group();
        if (members.isEmpty())
            members.append(highlight());
        for (const TBoardHighlight *member : std::as_const(members))
            if (const TPopupForm *popup = member->Popup())
                return popup->isVisible() && member->Pinned();
        return false;
    }
};

class TwoJumperAccessible : public QAccessibleWidget
{
public:
    explicit TwoJumperAccessible(TTwoJumper *j) : QAccessibleWidget(j, QAccessible::CheckBox) {}

    TTwoJumper *jumper() const { return static_cast<TTwoJumper *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return controlName(widget());
        if (t == QAccessible::Value)
            return jumper()->Closed() ? QCoreApplication::translate("SetupCtrls", "closed")
                                      : QCoreApplication::translate("SetupCtrls", "open");
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = jumper()->Closed();
        return s;
    }
    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString &name) override
    {
        if (name == toggleAction())
            clickFromAction(jumper());
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

// The mode jumper steps through a few named positions, as a spin box does: its value is the shunt's
// position as a number, its text the position's name. AT-SPI carries no text for a value, and Orca
// reads a slider's value out as the number ("0" for open); of a spin box it reads the text, on the
// focus and whenever the value changes.
class ThreeJumperAccessible : public QAccessibleWidget,
                              public QAccessibleValueInterface,
                              public QAccessibleTextInterface
{
public:
    explicit ThreeJumperAccessible(TThreeJumper *j) : QAccessibleWidget(j, QAccessible::SpinBox) {}

    TThreeJumper *jumper() const { return static_cast<TThreeJumper *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: return controlName(widget());
        case QAccessible::Value: return shuntPositionText(jumper());
        default: return QAccessibleWidget::text(t);
        }
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (name == pressAction())
            clickFromAction(jumper());
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    // The value is the shunt's position (0 open, 1 left pair, 2 right pair); it moves by clicks only,
    // which run the window's logic, so setting it from outside is refused.
    QVariant currentValue() const override { return int(jumper()->JumperState()); }
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return int(jsRight); }
    QVariant minimumValue() const override { return int(jsOpen); }
    QVariant minimumStepSize() const override { return 1; }

    // The text: the position's name, read only, without a caret or selection.
    QString text(int startOffset, int endOffset) const override
    {
        const QString all = shuntPositionText(jumper());
        startOffset = qBound(0, startOffset, int(all.size()));
        endOffset = endOffset < 0 ? int(all.size()) : qBound(startOffset, endOffset, int(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shuntPositionText(jumper()).size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return QString();
    }
};

QAccessibleInterface *componentsFactory(const QString &className, QObject *object)
{
    return tk::accessibleFor(className, object,
                             {{"TBoardHighlight", tk::makeAccessible<TBoardHighlight, HighlightAccessible>},
                              {"TTwoJumper", tk::makeAccessible<TTwoJumper, TwoJumperAccessible>},
                              {"TThreeJumper", tk::makeAccessible<TThreeJumper, ThreeJumperAccessible>}});
}

} // namespace

void registerAccessibility()
{
    tk::registerAccessibility();
    tk::installAccessibleFactory(componentsFactory);
}

QString shuntPositionText(const TThreeJumper *jumper)
{
    switch (jumper->JumperState()) {
    case jsLeft: return jumper->LeftPairName;
    case jsRight: return jumper->RightPairName;
    case jsOpen: break;
    }
    return QCoreApplication::translate("SetupCtrls", "open");
}

} // namespace SetupCtrls
