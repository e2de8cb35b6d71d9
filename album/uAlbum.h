#pragma once
#include "shell/provisoria.h"

class TfAlbum : public TfProvisoria {
    Q_OBJECT
public:
    TfAlbum() : TfProvisoria(QStringLiteral("fAlbum"), QStringLiteral("Álbum de figurinhas")) {}
};
