/*
 * Paints a splash image, shows it at once, and hands ownership of the window to the caller.
 */
#include "app/dialogs/Splash.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace tablo {

std::unique_ptr<QSplashScreen> MontrerSplash() {
    const QScreen* ecran = QGuiApplication::primaryScreen();
    // Without a primary screen the image is drawn at a ratio of 1.
    const double ratio = ecran ? ecran->devicePixelRatio() : 1.0;
    // The pixmap is sized in device pixels and drawn in logical ones: at a ratio of 2 it is 840 by
    // 360 pixels.
    QPixmap image(QSize(420, 180) * ratio);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(250, 250, 246));
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(60, 60, 60));
        // Six strings across, as on a tablature staff.
        for (int i = 0; i < 6; ++i) p.drawLine(24, 104 + 10 * i, 396, 104 + 10 * i);
        QFont titre = p.font();
        titre.setPixelSize(40);
        titre.setBold(true);
        p.setFont(titre);
        p.setPen(QColor(30, 30, 30));
        p.drawText(QRect(0, 24, 420, 56), Qt::AlignCenter, QStringLiteral("Tablomatic"));
        QFont sous = p.font();
        sous.setPixelSize(13);
        sous.setBold(false);
        p.setFont(sous);
        p.drawText(QRect(0, 72, 420, 24), Qt::AlignCenter, QStringLiteral("Guitar tablature and notation editor"));
    }
    auto splash = std::make_unique<QSplashScreen>(image);
    splash->show();
    // Processing events paints the splash now, before the caller's long work blocks the event
    // loop.
    QGuiApplication::processEvents();
    return splash;
}

}  // namespace tablo
