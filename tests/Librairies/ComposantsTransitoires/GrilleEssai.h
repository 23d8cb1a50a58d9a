// A grid of named columns over a table of texts, as a screen feeds it: the row feeding events move a record cursor
// (logged), each column draws its title and the current record's text through the grid's canvas.
#pragma once

#include <QtGui/QImage>
#include <string>
#include <vector>

#include "Librairies/ComposantsTransitoires/VeskStringList.h"

namespace korvo::essai {

class TGrilleEssai : public TVeskStringList {
 public:
  explicit TGrilleEssai(QWidget* AOwner = nullptr) : TVeskStringList(AOwner) {
    SetScrollBars(TScrollStyle::ssNone);
    SurSauverPointeurs = [this](TVeskCustomAbstractList*) { Journal.push_back("S"); };
    SurRestaurerPointeurs = [this](TVeskCustomAbstractList*) { Journal.push_back("R"); };
    SurAccederAuPremier = [this](TVeskCustomAbstractList*, const TListCoord& c) {
      Journal.push_back("P" + std::to_string(c.X) + "," + std::to_string(c.Y));
      Courant = c.Y - FixedRows();
      return true;
    };
    SurAvancer = [this](TVeskCustomAbstractList*, const TListCoord& c) {
      Journal.push_back("A" + std::to_string(c.X) + "," + std::to_string(c.Y));
      ++Courant;
      return true;
    };
  }

  // A column drawing its title (ATitre) and the current record's field AChamp, with margins 2 and 2.
  int32_t AjouterTexte(const std::string& ANom, int32_t ALargeur, const std::string& ATitre, size_t AChamp) {
    return AjouterColonneProcedures(
        ANom, ALargeur,
        [ATitre](TVeskStringList* g, int32_t, int32_t, QRect& r, TListVeskDrawState) {
          DessinerTexteCentreMultiligne(g->GetCanvas(), r, QString::fromStdString(ATitre), true);
        },
        nullptr,
        [this, AChamp](TVeskStringList* g, int32_t, int32_t, QRect& r, TListVeskDrawState) {
          const std::string& t = Donnees.at(static_cast<size_t>(Courant)).at(AChamp);
          DessinerTexteAvecMarges(g->GetCanvas(), r, 2, 2, QString::fromStdString(t), Qt::AlignLeft);
        },
        nullptr, "");
  }

  QImage Peindre() {
    show();
    return grab().toImage();
  }

  std::vector<std::vector<std::string>> Donnees;
  std::vector<std::string> Journal;
  int32_t Courant = -1;
};

}  // namespace korvo::essai
