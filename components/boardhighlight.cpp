// SPDX-License-Identifier: MIT
#include "components/boardhighlight.h"

#include "components/boardimage.h"
#include "components/popupform.h"
#include "components/radiopanel.h"
#include "toolkit/forms/mainmenu.h"
#include "toolkit/forms/messagebox.h"
#include "toolkit/platform/accessibility.h"
#include "toolkit/platform/application.h"
#include "toolkit/platform/screen.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QtMath>
#include <algorithm>
#include <cmath>

using SetupCtrls::THighlightType;

namespace {

struct TypeValues
{
    tk::TColor color;
    float normal;
    float hot;
    float hotActive;
};

TypeValues typeValues(THighlightType type)
{
    switch (type) {
    case SetupCtrls::htOptions: return {tk::rgb(0, 0, 255), 0.25f, 0.5f, 1.0f};
    case SetupCtrls::htCalibration: return {tk::rgb(255, 0, 0), 0.5f, 0.75f, 1.0f};
    case SetupCtrls::htSettings: break;
    }
    return {tk::rgb(255, 255, 0), 0.5f, 0.75f, 1.0f};
}

bool isIdentStart(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_'; }
bool isIdentChar(QChar c) { return isIdentStart(c) || (c >= u'0' && c <= u'9'); }

// The nearest integer, halves to the even neighbour (the default rounding of the floating-point
// unit: adding and taking away 1.5 * 2^52 leaves no fraction); much faster than nearbyint, which the
// compiler cannot inline for this processor generation.
int roundChannel(double value)
{
    constexpr double shift = 6755399441055744.0;
    return std::clamp(int((value + shift) - shift), 0, 255);
}

} // namespace

void BlendEllipse(QImage &bitmap, tk::TColor color, float strength, bool whiteCore)
{
    const int w = bitmap.width();
    const int h = bitmap.height();
    // Below 2 pixels the scale factors divide by zero: such a bitmap keeps the picture beneath.
    if (w < 2 || h < 2)
        return;
    if (bitmap.format() != QImage::Format_RGB32)
        bitmap = bitmap.convertToFormat(QImage::Format_RGB32);
    const double colorRed = color & 0xFF;
    const double colorGreen = (color >> 8) & 0xFF;
    const double colorBlue = (color >> 16) & 0xFF;
    // Every intermediate is kept as a 32-bit float, each formed exactly before it is stored, so
    // that the rings come out the same pixel for pixel wherever this runs.
    const float sx = float(2.0 / (w - 1));
    const float sy = float(2.0 / (h - 1));
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(bitmap.scanLine(y));
        const float v = float(double(y) * sy - 1.0);
        for (int x = 0; x < w; ++x) {
            const float u = float(double(x) * sx - 1.0);
            const float d = float(double(u) * u + double(v) * v);
            if (d >= 1.0f)
                continue;
            QRgb base = line[x];
            float a;
            if (d < 0.5929) {
                a = 0.16f;
            } else {
                const float r = float(std::sqrt(double(d)));
                a = float(1.0 - 8.0 * std::fabs(double(r) - 0.875));
                if (whiteCore) {
                    a = float(2.0 * a);
                    if (a > 1.0f) {
                        base = qRgb(255, 255, 255);
                        a = float(2.0 - a);
                    }
                }
            }
            a = float(double(a) * strength);
            const float b = float(1.0 - a);
            line[x] = qRgb(roundChannel(qRed(base) * double(b) + colorRed * a),
                           roundChannel(qGreen(base) * double(b) + colorGreen * a),
                           roundChannel(qBlue(base) * double(b) + colorBlue * a));
        }
    }
}

TBoardHighlight::TBoardHighlight(QWidget *parent) : TGraphicControl(parent)
{
    resize(65, 65);
    m_normalLook = QImage(0, 0, QImage::Format_RGB32);
    m_hotActiveLook = QImage(0, 0, QImage::Format_RGB32);
    m_hotLook = QImage(0, 0, QImage::Format_RGB32);
    SetHighlightType(SetupCtrls::htSettings);
}

TBoardHighlight::~TBoardHighlight()
{
    // The popup reports its deactivation while it goes; this highlight is no longer there to hear it.
    if (m_popup) {
        m_popup->Highlight = nullptr;
        m_popup->OnClose = nullptr;
        delete m_popup;
    }
}

void TBoardHighlight::SetHighlightType(THighlightType value)
{
    if (value == m_highlightType)
        return;
    // Looks already due are made in the colour of the first paint.
    if (m_hotLooksPending)
        renderHotLooks();
    m_highlightType = value;
    const TypeValues values = typeValues(value);
    m_highlightColor = values.color;
    m_normalStrength = values.normal;
    m_hotStrength = values.hot;
    m_hotActiveStrength = values.hotActive;
    update();
}

void TBoardHighlight::SetTitle(const QString &value)
{
    if (value == m_title)
        return;
    m_title = value;
    m_titlePlain = StripAmpersands(value);
    m_titleIdent = TitleToIdent(value);
}

QString TBoardHighlight::StripAmpersands(const QString &text)
{
    QString plain = text;
    plain.remove(QLatin1Char('&'));
    return plain;
}

QString TBoardHighlight::TitleToIdent(const QString &text)
{
    const auto isIdent = [](const QString &s) {
        return isIdentStart(s.front()) && std::all_of(s.begin() + 1, s.end(), isIdentChar);
    };
    if (text.isEmpty() || isIdent(text))
        return text;
    qsizetype start = 0;
    while (start < text.size() && !isIdentStart(text.at(start)))
        ++start;
    QString ident;
    for (qsizetype i = start; i < text.size(); ++i)
        if (i == start || isIdentChar(text.at(i)))
            ident.append(text.at(i));
    return ident;
}

TRadioPanel *TBoardHighlight::RadioPanel() const { return m_radioPanel; }

void TBoardHighlight::SetRadioPanel(TRadioPanel *value)
{
    if (value == m_radioPanel)
        return;
    if (!value) {
        m_radioPanel = nullptr;
        return;
    }
    // A highlight without a parent has no siblings to share the panel with.
    if (QWidget *parent = parentWidget()) {
        for (QObject *child : parent->children()) {
            if (child == this || !tk::isExactly(child, "TBoardHighlight"))
                continue;
            auto *other = static_cast<TBoardHighlight *>(child);
            if (other->m_radioPanel != value)
                continue;
            if (other->m_title == m_title && other->m_highlightType == m_highlightType)
                continue;
            auto *parentState = dynamic_cast<tk::ComponentState *>(parent);
            if (parentState && parentState->designing())
                tk::MessageBox({value->objectName() + QStringLiteral(" has already been assigned to ")
                                    + other->objectName() + QStringLiteral("."),
                                tk::Application()->Title(), tk::MsgButtons::Ok, tk::MsgIcon::Error,
                                tk::MsgResult::Ok, false});
            return;
        }
    }
    m_radioPanel = value;
    if (designing() && !loading()) {
        const QList<TBoardHighlight *> members = Group();
        for (TBoardHighlight *member : members) {
            if (member == this || member->m_radioPanel == value)
                continue;
            const tk::MsgResult answer = tk::MessageBox(
                {objectName() + QStringLiteral("'s RadioPanel property changed. Synchronize linked component ")
                     + member->objectName() + QStringLiteral("?"),
                 tk::Application()->Title(), tk::MsgButtons::YesNo, tk::MsgIcon::Question, tk::MsgResult::Yes,
                 false});
            if (answer == tk::MsgResult::Yes)
                member->m_radioPanel = value;
        }
    }
}

TPopupForm *TBoardHighlight::Popup() const { return m_popup; }

TMainMenu *TBoardHighlight::BoardMenu() const { return m_boardMenu; }

TBoardImage *TBoardHighlight::Board() const
{
    QWidget *parent = parentWidget();
    return tk::isExactly(parent, "TBoardImage") ? static_cast<TBoardImage *>(parent) : nullptr;
}

QList<TBoardHighlight *> TBoardHighlight::Group() const
{
    QList<TBoardHighlight *> members;
    if (!Board())
        return members;
    for (QObject *child : parentWidget()->children()) {
        if (!tk::isExactly(child, "TBoardHighlight"))
            continue;
        auto *other = static_cast<TBoardHighlight *>(child);
        if (other->m_title == m_title && other->m_highlightType == m_highlightType)
            members.append(other);
    }
    return members;
}

QList<QPointer<TBoardHighlight>> TBoardHighlight::groupSnapshot() const
{
    // Members run code that can reorder the parent's children (raising) while the walk goes on.
    const QList<TBoardHighlight *> members = Group();
    return QList<QPointer<TBoardHighlight>>(members.begin(), members.end());
}

QImage TBoardHighlight::shownBeneath() const
{
    // The looks have the pixels of the screen the highlight shows on: on a screen of two device
    // pixels per pixel a 65 by 65 highlight is blended over 130 by 130 pixels of the photograph's
    // twin, and its ring is as fine as the screen allows.
    const qreal ratio = devicePixelRatioF();
    const QSize size = ratio == 1.0 ? QSize(qMax(0, width()), qMax(0, height()))
                                    : QSize(qMax(0, qCeil(width() * ratio)), qMax(0, qCeil(height() * ratio)));
    QImage shown(size, QImage::Format_RGB32);
    if (!shown.isNull()) {
        shown.setDevicePixelRatio(ratio);
        QWidget *parent = parentWidget();
        shown.fill(parent ? parent->palette().color(parent->backgroundRole()) : palette().color(QPalette::Window));
        // What the parent itself draws in this rectangle, without its child controls: at the first
        // paint that is the board picture just drawn beneath the highlight.
        if (parent)
            parent->render(&shown, QPoint(), QRegion(geometry()), QWidget::DrawWindowBackground);
    }
    return shown;
}

void TBoardHighlight::renderNormalLook()
{
    m_looksRatio = devicePixelRatioF();
    m_normalLook = shownBeneath();
    BlendEllipse(m_normalLook, m_highlightColor, m_normalStrength, false);
}

void TBoardHighlight::renderHotLooks() const
{
    m_hotLooksPending = false;
    QImage shown = shownBeneath();
    m_hotActiveLook = shown.copy();
    BlendEllipse(m_hotActiveLook, m_highlightColor, m_hotActiveStrength, true);
    m_hotLook = std::move(shown);
    BlendEllipse(m_hotLook, m_highlightColor, m_hotStrength, false);
}

void TBoardHighlight::RenderLooks()
{
    renderNormalLook();
    renderHotLooks();
}

const QImage &TBoardHighlight::HotLook() const
{
    if (m_hotLooksPending)
        renderHotLooks();
    return m_hotLook;
}

const QImage &TBoardHighlight::HotActiveLook() const
{
    if (m_hotLooksPending)
        renderHotLooks();
    return m_hotActiveLook;
}

const QImage &TBoardHighlight::CurrentLook() const
{
    if (m_hovered && m_popupActive)
        return HotActiveLook();
    if (m_hovered || m_popupActive)
        return HotLook();
    return m_normalLook;
}

void TBoardHighlight::Paint(QPainter &painter)
{
    if (designing()) {
        RenderLooks();
    } else if (!m_initialized) {
        // Marked first: a failure here must not repeat itself at every later paint.
        m_initialized = true;
        // The first paint shows the normal look; the hot looks, made from the same picture, are
        // rendered once this paint is on the screen.
        renderNormalLook();
        m_hotLooksPending = true;
        QTimer::singleShot(0, this, [this] {
            if (m_hotLooksPending)
                TApplication::guard([this] { renderHotLooks(); });
        });
        if (TBoardImage *board = Board()) {
            m_boardMenu = board->Menu();
            BuildMenuItem();
        } else {
            m_boardMenu = nullptr;
        }
    } else if (devicePixelRatioF() != m_looksRatio) {
        // The window went to a screen of another device pixel ratio: the looks are made again from
        // the picture as it is drawn there, rather than scaled.
        RenderLooks();
    }
    painter.drawImage(0, 0, CurrentLook());
}

void TBoardHighlight::Click()
{
    TGraphicControl::Click();
    // A popup closed while the mouse stayed on the highlight (from the keyboard, say) took the
    // group's hover state with it, and no new enter comes until the mouse leaves: the click lights
    // the group and shows the popup again before it pins it.
    if (!m_hovered)
        MouseEnter(0);
    PinPopup();
}

void TBoardHighlight::MouseEnter(int param)
{
    if (m_hovered)
        return;
    m_hovered = true;
    update();
    if (m_createPopup)
        ShowPopup();
    if (param == 1)
        return;
    if (Board()) {
        for (const QPointer<TBoardHighlight> &member : groupSnapshot())
            if (member)
                member->MouseEnter(1);
    }
}

void TBoardHighlight::MouseLeave(int param)
{
    if (!m_hovered)
        return;
    if (m_popup && !m_pinned) {
        if (m_popup->isVisible() && m_popup->HoldsPoint(tk::cursorPos())) {
            // From the highlight into its popup: it stays until the mouse leaves the popup.
            m_popup->setCloseOnLeave(true);
            PinPopup();
        } else {
            m_popup->Close();
        }
    }
    if (param == 1)
        return;
    QList<QPointer<TBoardHighlight>> members;
    if (Board()) {
        members = groupSnapshot();
        for (const QPointer<TBoardHighlight> &member : std::as_const(members))
            if (member)
                member->MouseLeave(1);
    } else {
        members.append(this);
    }
    // Only a popup's close clears the hover state; a group without a popup has none to close and
    // returns to its normal look as the mouse leaves.
    const bool groupHasPopup = std::any_of(members.begin(), members.end(),
                                           [](const QPointer<TBoardHighlight> &m) { return m && m->m_popup; });
    if (!groupHasPopup)
        for (const QPointer<TBoardHighlight> &member : std::as_const(members))
            if (member)
                member->ClearHover();
}

void TBoardHighlight::PinPopup()
{
    if (m_popup) {
        m_pinned = true;
        SetMenuCheck(true);
    }
    if (Board()) {
        for (const QPointer<TBoardHighlight> &member : groupSnapshot()) {
            if (!member || !member->m_popup)
                continue;
            member->m_pinned = true;
            member->SetMenuCheck(true);
            // A popup closed while the mouse stayed on the highlight is hidden; it is shown again
            // rather than left hidden with the item marked.
            member->m_popup->TakeFocus();
        }
    }
    notifyGroupPinned();
}

void TBoardHighlight::notifyGroupPinned()
{
    QList<TBoardHighlight *> members = Group();
    if (members.isEmpty())
        members.append(this);
    for (TBoardHighlight *member : std::as_const(members))
        tk::notifyCheckedChanged(member);
}

void TBoardHighlight::SetPopupActive(bool active, bool propagate)
{
    m_popupActive = active;
    raise();
    update();
    if (!propagate || !Board())
        return;
    // Raising a member moves it to the end of the child list: the index stays and the end moves in.
    QWidget *parent = parentWidget();
    qsizetype index = 0;
    qsizetype end = parent->children().size();
    while (index < end && index < parent->children().size()) {
        QObject *child = parent->children().at(index);
        auto *other = tk::isExactly(child, "TBoardHighlight") ? static_cast<TBoardHighlight *>(child) : nullptr;
        if (other && other != this && other->m_title == m_title && other->m_highlightType == m_highlightType) {
            other->SetPopupActive(active, false);
            --end;
        } else {
            ++index;
        }
    }
}

void TBoardHighlight::ClearHover()
{
    m_hovered = false;
    update();
}

void TBoardHighlight::ShowPopup()
{
    if (m_popup) {
        if (!m_popup->isVisible())
            m_pinned = false;
        m_popup->TakeFocus();
        return;
    }
    const int tag = int(m_highlightType);
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        const auto *form = qobject_cast<TForm *>(window);
        if (form && form->Caption() == m_titlePlain && form->Tag() == tag)
            return; // another member built the group's popup
    }

    // The popup builds itself for this highlight, takes its place and shows.
    auto *popup = new TPopupForm(this);
    m_popup = popup;
    m_pinned = false;
    popup->OnClose = [this](QObject *sender, tk::TCloseAction &action) { PopupClosed(sender, action); };
    popup->Open();
}

void TBoardHighlight::PopupClosed(QObject *, tk::TCloseAction &)
{
    SetMenuCheck(false);
    if (m_popup)
        m_popup->setCloseOnLeave(false);
    ClearHover();
    const QList<TBoardHighlight *> members = Group();
    for (TBoardHighlight *member : members)
        member->ClearHover();
}

void TBoardHighlight::DoneClick(QObject *)
{
    if (m_popup)
        m_popup->Close();
}
