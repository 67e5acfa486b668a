// SPDX-License-Identifier: MIT
// TRadioPanel: the container that a highlight shows in its popup: drawn jumpers, labels, a mode list
// and explanatory Lines. Declared hidden on the main window; the popup builder moves it into the
// popup, shows it and sets InPopup, after which FinalAnchors applies to its anchors at once. With
// RadioEnabled, the two-pin jumpers directly on it act as a radio group (SelectJumper). It draws an
// ordinary panel surface without caption.
#pragma once

#include "toolkit/controls/custompanel.h"

#include <QStringList>

class TTwoJumper;

class TRadioPanel : public TCustomPanel
{
    Q_OBJECT
    Q_PROPERTY(bool RadioEnabled READ RadioEnabled WRITE setRadioEnabled)
    Q_PROPERTY(QStringList Lines READ Lines WRITE setLines)
    Q_PROPERTY(int MemoHeight READ MemoHeight WRITE setMemoHeight)
    Q_PROPERTY(tk::TAnchors FinalAnchors READ FinalAnchors WRITE setFinalAnchors)
    Q_PROPERTY(tk::TNotifyEvent OnRadioChange MEMBER OnRadioChange)
    Q_PROPERTY(tk::TNotifyEvent OnActivate MEMBER OnActivate)
    Q_PROPERTY(tk::TNotifyEvent OnDeactivate MEMBER OnDeactivate)
public:
    explicit TRadioPanel(QWidget *parent = nullptr);

    bool RadioEnabled() const { return m_radioEnabled; }
    void setRadioEnabled(bool on) { m_radioEnabled = on; }
    // The panel's own list; setting copies the given lines.
    QStringList Lines() const { return m_lines; }
    void setLines(const QStringList &lines) { m_lines = lines; }
    int MemoHeight() const { return m_memoHeight; }
    void setMemoHeight(int height) { m_memoHeight = height; }
    tk::TAnchors FinalAnchors() const { return m_finalAnchors; }
    void setFinalAnchors(tk::TAnchors anchors);
    bool InPopup() const { return m_inPopup; }
    void setInPopup() { m_inPopup = true; }
    bool DesignHidden() const { return m_designHidden; }

    tk::TNotifyEvent OnRadioChange;
    tk::TNotifyEvent OnActivate;
    tk::TNotifyEvent OnDeactivate;

    // Called by a clicked two-pin jumper on a radio-enabled panel: closes it, opens the others.
    void SelectJumper(TTwoJumper *jumper);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_radioEnabled = false;
    QStringList m_lines;
    int m_memoHeight = 58;
    bool m_designHidden = false;
    tk::TAnchors m_finalAnchors = tk::akLeft | tk::akTop;
    bool m_inPopup = false;
};
