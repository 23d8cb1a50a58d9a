// A screen double around a skinned list: a table of texts fed to the list's row events, text columns drawn from
// it, and a journal of every event the list fires (name and keys), as a screen sees them.
#pragma once

#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <memory>
#include <string>
#include <vector>

#include "Librairies/ComposantsTransitoires/SkinListe.h"

namespace korvo::essai {

inline std::string TexteTris(TypeTrisChanges ATris) {
  std::string t;
  for (int n = 1; n <= 2; ++n)
    if (ATris.Contient(n)) t += std::to_string(n);
  return t;
}

class TEcranListe {
 public:
  explicit TEcranListe(QWidget* AParent = nullptr) : Liste(std::make_unique<TKvSkinListe>(AParent)) {
    TKvSkinListe& l = *Liste;
    l.SurAccederAuPremier = [this](TKvSkinListe* s, const TListCoord& c) {
      Verifier(s);
      Courant = c.Y - Liste->FixedRows();
      return Courant >= 0 && Courant < static_cast<int>(Donnees.size());
    };
    l.SurAvancer = [this](TKvSkinListe* s, const TListCoord&) {
      Verifier(s);
      ++Courant;
      return Courant < static_cast<int>(Donnees.size());
    };
    l.SurTrierColonnes = [this](TKvSkinListe* s, TypeTrisChanges t) {
      Verifier(s);
      Journal.push_back("Trier" + TexteTris(t));
    };
    l.SurInverserTri = [this](TKvSkinListe* s, TypeTrisChanges t) {
      Verifier(s);
      Journal.push_back("Inverser" + TexteTris(t));
    };
    l.OnBoutonNiveauClick = [this](TKvSkinListe* s) {
      Verifier(s);
      Journal.push_back("Niveau" + std::to_string(s->NiveauCourant()));
    };
    l.OnBoutonCleClick = [this](TKvSkinListe* s) {
      Verifier(s);
      Journal.push_back("Cle");
    };
    l.OnScrollBarMouseDown = [this](QWidget*) { Journal.push_back("BarreBas"); };
    l.OnScrollBarMouseUp = [this](QWidget*) { Journal.push_back("BarreHaut"); };
  }

  // Columns named from AColonnes, each drawing its field of the current record (title: its name).
  void DefinirColonnes(const std::vector<std::pair<std::string, int32_t>>& AColonnes) {
    size_t champ = 0;
    for (const auto& [nom, largeur] : AColonnes) {
      const std::string titre = nom;
      Liste->AjouterColonneProcedures(
          nom, largeur,
          [titre](TVeskStringList* g, int32_t, int32_t, QRect& r, TListVeskDrawState) {
            DessinerTexteCentreMultiligne(g->GetCanvas(), r, QString::fromStdString(titre), true);
          },
          nullptr,
          [this, champ](TVeskStringList* g, int32_t, int32_t, QRect& r, TListVeskDrawState) {
            const auto& ligne = Donnees.at(static_cast<size_t>(Courant));
            const std::string t = champ < ligne.size() ? ligne[champ] : std::string();
            DessinerTexteAvecMarges(g->GetCanvas(), r, 2, 2, QString::fromStdString(t), Qt::AlignLeft);
          },
          nullptr, "");
      ++champ;
    }
  }

  void DefinirDonnees(std::vector<std::vector<std::string>> ADonnees) {
    Donnees = std::move(ADonnees);
    Liste->DefinirNombreLignesDonnees(static_cast<int32_t>(Donnees.size()), 0, 0);
  }

  void Verifier(TKvSkinListe* ASender) {
    if (ASender != Liste.get()) Journal.push_back("MAUVAIS EMETTEUR");
  }

  std::unique_ptr<TKvSkinListe> Liste;
  std::vector<std::vector<std::string>> Donnees;
  std::vector<std::string> Journal;
  int Courant = -1;
};

}  // namespace korvo::essai
