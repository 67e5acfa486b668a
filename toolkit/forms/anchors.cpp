// SPDX-License-Identifier: MIT
#include "toolkit/forms/anchors.h"

#include "toolkit/forms/form.h"

#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <cmath>

namespace tk {

namespace {

// One rule for each control whose anchors or align have been set, kept by the aligner of the
// control's parent.
struct Rule
{
    QPointer<QWidget> control;
    // These defaults are what a control gets when only its align is set.
    TAnchors anchors = akLeft | akTop;
    TAlign align = alNone;
    QRect reference;    // the control's geometry when the rule was taken
    QSize parentSize;   // the parent's size then
    QRect lastApplied;  // what the rules last gave it; any other geometry was set by code
};

// Rounds like the platform's MulDiv: halves away from zero.
int mulDiv(int value, int numerator, int denominator)
{
    // A zero denominator returns the value unchanged. Otherwise halves round away from zero:
    // mulDiv(5, 1, 2) gives 3 and mulDiv(-5, 1, 2) gives -3.
    if (denominator == 0)
        return value;
    return int(std::lround(double(value) * numerator / denominator));
}

class Aligner : public QObject
{
public:
    // The aligner is a QObject child of the parent, so it is deleted with it; m_lastSize starts at
    // the parent's size on creation.
    explicit Aligner(QWidget *parent) : QObject(parent), m_parent(parent), m_lastSize(parent->size())
    {
        parent->installEventFilter(this);
    }

    // Aligners are found among the parent's children, so each parent gets at most one through this
    // call.
    static Aligner *of(QWidget *parent, bool create)
    {
        for (QObject *child : parent->children())
            if (auto *aligner = dynamic_cast<Aligner *>(child))
                return aligner;
        return create ? new Aligner(parent) : nullptr;
    }

    Rule &ruleFor(QWidget *control)
    {
        for (Rule &rule : m_rules)
            if (rule.control == control)
                return rule;
        // A control without a rule gets the default one, anchored left and top with no align.
        Rule rule;
        rule.control = control;
        m_rules.append(rule);
        return m_rules.last();
    }

    const Rule *find(const QWidget *control) const
    {
        for (const Rule &rule : m_rules)
            if (rule.control == control)
                return &rule;
        return nullptr;
    }

    // Takes the control's present geometry and the parent's size as the baseline that later
    // resizes are measured from.
    void capture(Rule &rule)
    {
        rule.reference = rule.control->geometry();
        rule.parentSize = m_parent->size();
        rule.lastApplied = rule.reference;
    }

    void realign()
    {
        const QSize size = m_parent->size();
        int top = 0;
        for (Rule &rule : m_rules) {
            // Deleted controls (the QPointer is null) and those moved to another parent are
            // skipped, but their rules stay in the list.
            if (!rule.control || rule.control->parentWidget() != m_parent)
                continue;
            if (rule.control->geometry() != rule.lastApplied) {
                // Moved or resized by code since: that is the new reference.
                rule.reference = rule.control->geometry();
                // m_lastSize is the parent size of the last realign, the one code set that
                // geometry against.
                rule.parentSize = m_lastSize;
            }
            QRect g = rule.reference;
            // alTop controls stack from y = 0 in rule order at the parent's full width and their
            // own height, and hidden ones take no space. Every other align value goes through the
            // anchors.
            if (rule.align == alTop) {
                if (rule.control->isHidden())
                    continue;
                g = QRect(0, top, size.width(), rule.control->height());
                top += g.height();
            } else {
                const int dw = size.width() - rule.parentSize.width();
                const int dh = size.height() - rule.parentSize.height();
                const QRect r = rule.reference;
                // Left and right anchors stretch the width by dw, right alone moves the control by
                // dw, and neither keeps its centre proportional. For example, left 40 and width 20
                // in a parent going from 200 to 300 wide gives centre 50, then mulDiv(50, 300,
                // 200) = 75, so left becomes 65.
                if ((rule.anchors & akLeft) && (rule.anchors & akRight))
                    g.setWidth(r.width() + dw);
                else if (rule.anchors & akRight)
                    g.moveLeft(r.left() + dw);
                else if (!(rule.anchors & akLeft))
                    g.moveLeft(mulDiv(r.left() + r.width() / 2, size.width(), rule.parentSize.width()) - r.width() / 2);
                if ((rule.anchors & akTop) && (rule.anchors & akBottom))
                    g.setHeight(r.height() + dh);
                else if (rule.anchors & akBottom)
                    g.moveTop(r.top() + dh);
                else if (!(rule.anchors & akTop))
                    g.moveTop(mulDiv(r.top() + r.height() / 2, size.height(), rule.parentSize.height()) - r.height() / 2);
            }
            // A parent shrunk below the reference could give a negative size; it is clamped to
            // zero.
            if (g.width() < 0)
                g.setWidth(0);
            if (g.height() < 0)
                g.setHeight(0);
            rule.control->setGeometry(g);
            // The geometry is read back rather than taking g, since the widget may adjust it, for
            // instance to its minimum size; this keeps the next comparison from mistaking the
            // change for one made by code.
            rule.lastApplied = rule.control->geometry();
        }
        m_lastSize = size;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only the parent's resizes trigger a realign; returning false lets the parent handle the
        // event as usual.
        if (watched == m_parent && event->type() == QEvent::Resize)
            realign();
        return false;
    }

private:
    QWidget *m_parent;
    QSize m_lastSize;
    QList<Rule> m_rules;
};

} // namespace

// Without a parent nothing is recorded. Capturing makes the current geometry the reference, so the
// new anchors act from the layout as it stands now, with no immediate realign.
void setAnchors(QWidget *control, TAnchors value)
{
    QWidget *parent = control->parentWidget();
    if (!parent)
        return;
    Aligner *aligner = Aligner::of(parent, true);
    Rule &rule = aligner->ruleFor(control);
    rule.anchors = value;
    aligner->capture(rule);
}

// When there is no parent, aligner or rule, the result is the left and top default; reading never
// creates an aligner.
TAnchors anchors(const QWidget *control)
{
    if (QWidget *parent = control->parentWidget())
        if (Aligner *aligner = Aligner::of(parent, false))
            if (const Rule *rule = aligner->find(control))
                return rule->anchors;
    return akLeft | akTop;
}

void setAlign(QWidget *control, TAlign value)
{
    QWidget *parent = control->parentWidget();
    if (!parent)
        return;
    Aligner *aligner = Aligner::of(parent, true);
    Rule &rule = aligner->ruleFor(control);
    rule.align = value;
    aligner->capture(rule);
    // Realigns at once, so an alTop control takes its place in the stack straight away.
    aligner->realign();
}

TAlign align(const QWidget *control)
{
    if (QWidget *parent = control->parentWidget())
        if (Aligner *aligner = Aligner::of(parent, false))
            if (const Rule *rule = aligner->find(control))
                return rule->align;
    return alNone;
}

void realignControls(QWidget *parent)
{
    if (Aligner *aligner = Aligner::of(parent, false))
        aligner->realign();
}

// Controls at (10,20) sized 50×30 and at (100,20) sized 40×10 give bounds of 130×30 at (10,20);
// both move by (-10,-20) and the client becomes 130×30.
void fitToControls(TForm *form)
{
    QRect bounds;
    const QList<QWidget *> controls = form->Controls();
    for (QWidget *control : controls)
        if (!control->isHidden())
            bounds = bounds.isNull() ? control->geometry() : bounds.united(control->geometry());
    // With no visible control the form is left as it is.
    if (bounds.isNull())
        return;
    for (QWidget *control : controls)
        if (!control->isHidden())
            control->move(control->pos() - bounds.topLeft());
    // Controls keep their place: the rules are taken again against the fitted size.
    if (Aligner *aligner = Aligner::of(form->client(), false))
        aligner->realign();
    // This resize of the client is measured against the references that the realign above has just
    // taken from the moved controls.
    form->setClientSize(bounds.width(), bounds.height());
}

} // namespace tk
