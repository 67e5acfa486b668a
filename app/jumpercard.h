// SPDX-License-Identifier: MIT
// The jumper card: the guide's answer off the screen. One page with the product's name, the board
// photograph with the four channels' jumper blocks outlined and lettered, and for each channel its
// mode, its drawn jumper block in that mode (by the popup's own jumper drawing, as vectors) and the
// sentence a screen reader says for that mode; and the same answer as text for a terminal.
//
// Everything comes from the main window's description (resources/mainwindow.json), read without any
// window: the mode list's items, the mode panel's two jumper blocks (jumper set 1 is the popup's
// "(A / B)" block, set 0 its "(C / D)" block, each with its jumpers' places, orientations and the
// labels round them), the highlights over the channels' blocks on the board (each declares its
// Channel) and the photograph. The patterns are channelmodes::ModeTable.
#pragma once

#include "app/channelmodes.h"

#include <QImage>
#include <QPageSize>
#include <QRect>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

class QPainter;
class QPagedPaintDevice;

namespace jumpercard {

constexpr int ChannelCount = 4;
// "A" to "D".
QString channelLetter(int channel);
// The popup's jumper set that draws a channel's block: set 1 for A and B, set 0 for C and D.
constexpr int setOfChannel(int channel) { return channel < 2 ? 1 : 0; }

// One drawn jumper of a block as declared: its role, its place on the mode panel and its orientation.
struct DeclaredJumper
{
    channelmodes::Role role;
    QRect place;
    SetupCtrls::TOrientationType orientation;
};

// A label of the mode panel: its place, its text in the user's language and its alignment.
struct DeclaredLabel
{
    QRect place;
    QString text;
    Qt::Alignment alignment;
};

// One of the popup's two jumper blocks: its jumpers, the labels that belong to it (the row labels,
// the captions at the mode jumper's ends, the channel pair's caption) and the panel rectangle that
// holds them all.
struct Block
{
    std::vector<DeclaredJumper> jumpers;
    std::vector<DeclaredLabel> labels;
    QRect bounds;
};

// What the card and the terminal take from the description.
struct Guide
{
    QString product;             // the supporter's card name
    QStringList sourceModes;     // the mode list's items as declared (English)
    QStringList modes;           // the same in the user's language
    std::array<Block, 2> blocks; // by jumper set
    // The row label of each two-pin role (indexed by Role), from jumper set 0 as the main window's
    // sentence takes them.
    std::array<QString, channelmodes::RoleCount> rowLabels;
    QString picture;                           // the board photograph's file
    QSize boardSize;                           // the board's declared size, in which the spots lie
    std::array<QRect, ChannelCount> spots;     // the highlight that declares each channel, A to D
};

// Reads the guide's description; a description that lacks a part the card needs fails with a
// tk::Error that names it.
Guide readGuide(const QString &description = QStringLiteral(":/mainwindow.json"));

// The sentence for a mode (channelmodes::modeSentence with the guide's names and labels).
QString sentence(const Guide &guide, int mode);

// The text drawing of both jumper blocks in a mode, as the popup draws them from top to bottom, a
// jumper a line: its pins with the shunt and its row label, the label on the side where the popup
// shows it (right of the (A / B) block, left of the (C / D) block), then its state. Box-drawing
// characters when `unicode`, plain ASCII otherwise.
QString textDrawing(const Guide &guide, int mode, bool unicode);

// The paper of the user's locale: on Linux the locale's LC_PAPER (paper_linux.cpp), on Windows the
// user's locale's paper (paper_windows.cpp). The Jumper Card window's preview and --card both take it.
QPageSize localePageSize();
// A paper of the given millimetres: the standard size it is (Letter for 216 by 279), else a size of
// its own; A4 for none.
QPageSize pageSizeOf(unsigned widthMm, unsigned heightMm);

// The board photograph for print: its double-resolution twin where there is one.
QImage boardPhoto(const Guide &guide);

// Where the card puts things, in the painter's units (points), for a paint area of `area` points.
struct Layout
{
    QRectF title;
    QRectF photo;
    std::array<QRectF, ChannelCount> cells;  // a channel's heading, block and sentence
    std::array<QRectF, ChannelCount> blocks; // the drawn block inside its cell
    qreal blockScale = 1;                    // points per panel pixel
};
Layout layout(const Guide &guide, const QSizeF &area);

// Paints the card, one page, with the modes of channels A to D (rows of the mode list), into the
// painter's area of `area` points (the painter scaled to points, its origin at the area's corner).
void paint(QPainter &painter, const QSizeF &area, const Guide &guide, const QImage &photo,
           const std::array<int, ChannelCount> &modes);

// Paints the card onto a page device (a PDF writer, a printer) with a new painter, scaled from the
// device's resolution to points, in the device's paint area. False when the device cannot be painted.
bool paint(QPagedPaintDevice &device, const Guide &guide, const QImage &photo, const std::array<int, ChannelCount> &modes);

// Writes the card as a PDF of one page in the locale's paper size: made whole in memory, then written
// to a temporary file beside `fileName` that is renamed into place once complete, so that a failure
// leaves no part of a card and the card that was there stays as it was.
// Returns an empty string, or the reason it failed.
QString writePdf(const QString &fileName, const Guide &guide, const std::array<int, ChannelCount> &modes);
// The same for any one page: paintPage paints it on the PDF writer and says whether it could.
QString writePdf(const QString &fileName, const QString &title, const QString &creator,
                 const std::function<bool(QPagedPaintDevice &)> &paintPage);

} // namespace jumpercard
