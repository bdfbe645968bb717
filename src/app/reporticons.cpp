// The tool bar pictures, painted at 24 by 24 pixels (and twice that for dense screens).
#include "reporticons.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

enum class Look { Normal, Hot, Disabled };

// The colours of one look: under the pointer the pictures light up a little.
QColor tone(const QColor& c, Look look) {
    return look == Look::Hot ? c.lighter(125) : c;
}

void sheet(QPainter& p, const QRectF& r, Look look) {
    p.setPen(QPen(tone(QColor(0x60, 0x66, 0x70), look), 1));
    p.setBrush(QColor(0xFF, 0xFF, 0xFF));
    p.drawRect(r);
    p.setPen(QPen(tone(QColor(0x4A, 0x7F, 0xC1), look), 1));
    for (qreal y = r.top() + 3; y < r.bottom() - 1.5; y += 2.5)
        p.drawLine(QPointF(r.left() + 2.5, y), QPointF(r.right() - 2.5, y));
}

void drawSave(QPainter& p, Look look) {
    // A diskette: a blue body with a label and a metal shutter.
    QPainterPath body;
    body.moveTo(3.5, 3.5);
    body.lineTo(18.5, 3.5);
    body.lineTo(20.5, 5.5);
    body.lineTo(20.5, 20.5);
    body.lineTo(3.5, 20.5);
    body.closeSubpath();
    p.setPen(QPen(tone(QColor(0x1F, 0x3F, 0x7A), look), 1));
    p.setBrush(tone(QColor(0x2F, 0x62, 0xB5), look));
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF4, 0xF4, 0xF0));
    p.drawRect(QRectF(6, 4, 12, 7));
    p.setBrush(tone(QColor(0xB8, 0xBE, 0xC8), look));
    p.drawRect(QRectF(7, 14, 10, 6.5));
    p.setBrush(tone(QColor(0x2F, 0x62, 0xB5), look));
    p.drawRect(QRectF(13, 15, 2.5, 4));
}

void drawPrint(QPainter& p, Look look) {
    // A printer with a sheet in it and one coming out.
    sheet(p, QRectF(6.5, 2.5, 11, 8), look);
    p.setPen(QPen(tone(QColor(0x45, 0x4A, 0x52), look), 1));
    p.setBrush(tone(QColor(0x8A, 0x90, 0x9A), look));
    p.drawRoundedRect(QRectF(2.5, 9.5, 19, 8), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(tone(QColor(0x3F, 0xB0, 0x4F), look));
    p.drawEllipse(QRectF(17, 11.5, 2, 2));
    sheet(p, QRectF(6.5, 14.5, 11, 7), look);
}

void drawCopy(QPainter& p, Look look) {
    // Two sheets, one over the other.
    sheet(p, QRectF(3.5, 2.5, 11, 14), look);
    sheet(p, QRectF(9.5, 7.5, 11, 14), look);
}

void drawClose(QPainter& p, Look look) {
    // A red disc with a white cross.
    p.setPen(QPen(tone(QColor(0x9E, 0x1F, 0x1F), look), 1));
    p.setBrush(tone(QColor(0xD6, 0x3A, 0x33), look));
    p.drawEllipse(QRectF(3.5, 3.5, 17, 17));
    p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8.5, 8.5), QPointF(15.5, 15.5));
    p.drawLine(QPointF(15.5, 8.5), QPointF(8.5, 15.5));
}

QPixmap picture(int index, Look look, int scale) {
    QImage img(24 * scale, 24 * scale, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        switch (index) {
        case 0:
            drawSave(p, look);
            break;
        case 1:
            drawPrint(p, look);
            break;
        case 2:
            drawCopy(p, look);
            break;
        default:
            drawClose(p, look);
            break;
        }
    }
    if (look == Look::Disabled) {
        // Grey and faded, as disabled pictures are everywhere.
        img = img.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < img.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                const int g = 96 + qGray(line[x]) / 2;
                line[x] = qRgba(g, g, g, qAlpha(line[x]) * 60 / 100);
            }
        }
    }
    QPixmap pm = QPixmap::fromImage(img);
    pm.setDevicePixelRatio(scale);
    return pm;
}

} // namespace

QIcon ReportToolIcon(int index) {
    QIcon icon;
    for (int scale : {1, 2}) {
        icon.addPixmap(picture(index, Look::Normal, scale), QIcon::Normal);
        icon.addPixmap(picture(index, Look::Hot, scale), QIcon::Active);
        icon.addPixmap(picture(index, Look::Disabled, scale), QIcon::Disabled);
    }
    return icon;
}
