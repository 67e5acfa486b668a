// SPDX-License-Identifier: MIT
#include "components/accessible.h"

#include "components/boardhighlight.h"
#include "components/popupform.h"
#include "components/threejumper.h"
#include "components/twojumper.h"
#include "toolkit/accessible.h"
#include "toolkit/application.h"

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
            case htSettings: return QStringLiteral("Yellow circle: configuring jumpers and switches");
            case htOptions: return QStringLiteral("Blue circle: information on a feature");
            case htCalibration: return QStringLiteral("Red circle: calibration");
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
            return jumper()->Closed() ? QStringLiteral("closed") : QStringLiteral("open");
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

class ThreeJumperAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit ThreeJumperAccessible(TThreeJumper *j) : QAccessibleWidget(j, QAccessible::Slider) {}

    TThreeJumper *jumper() const { return static_cast<TThreeJumper *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: return controlName(widget());
        // AT-SPI carries no text value: the position is also the description, which a screen reader
        // reads out with the control.
        case QAccessible::Value:
        case QAccessible::Description: return shuntPositionText(jumper());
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
    return QStringLiteral("open");
}

} // namespace SetupCtrls
