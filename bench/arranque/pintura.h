#pragma once
// Encerra o programa logo depois da primeira pintura da janela: "mostrada" quer dizer pintada.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

class SairAposPintar : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && !pintou_) {
            pintou_ = true;
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        }
        return QObject::eventFilter(o, e);
    }

private:
    bool pintou_ = false;
};
