// A print canvas for the rules: texts measured half their font height per code unit, strokes and texts recorded.
#pragma once

#include <QtCore/QString>
#include <cstdlib>
#include <string>
#include <vector>

#include "planning/impressionqt/CanvasImp.h"

namespace korvo::essai {

class TCanvasMesureFixe : public TCanvasImp {
 public:
  struct TTexte {
    int32_t X;
    int32_t Y;
    std::string Texte;
  };

  TCanvasMesureFixe() { SetHauteurPolice(-20); }

  QSize TailleTexte(const QString& ATexte) override {
    const int32_t h = std::abs(HauteurPolice());
    return QSize(static_cast<int>(ATexte.size()) * (h / 2), h);
  }
  void EcrireA(int32_t AX, int32_t AY, const QString& ATexte, const TRectImp* AClip) override {
    Textes.push_back({AX, AY, ATexte.toStdString()});
    TCanvasImp::EcrireA(AX, AY, ATexte, AClip);
  }
  void Polyligne(const std::vector<QPoint>& APoints) override {
    Traits.push_back(APoints);
    TCanvasImp::Polyligne(APoints);
  }

  std::vector<TTexte> Textes;
  std::vector<std::vector<QPoint>> Traits;
};

}  // namespace korvo::essai
