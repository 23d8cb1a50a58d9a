#include "Librairies/ComposantsTransitoires/ContenuSelec.h"

#include "Librairies/ComposantsTransitoires/ModeleListeSelec.h"

namespace korvo {

void TContenuSelec::Attacher(TModeleListeSelec*) {}
TypeEtatCoche TContenuSelec::EtatInitial(TModeleListeSelec*, int32_t) { return cEtatDecoche; }
bool TContenuSelec::Propager(TModeleListeSelec*, bool, TIntegerDynArray&, TIntegerDynArray&) { return false; }
TypeEtatCoche TContenuSelec::EtatGlobal(TModeleListeSelec*) { return cEtatPseudoCoche; }
bool TContenuSelec::Clic(TModeleListeSelec*, int32_t, int32_t, bool) { return true; }
void TContenuSelec::ClicTitre(TModeleListeSelec*, int32_t, int32_t) {}
bool TContenuSelec::ClicCocheTitre(TModeleListeSelec*, TypeEtatCoche, TIntegerDynArray& Selection) {
  Selection.clear();
  return false;
}
uint8_t TContenuSelec::Editer(TModeleListeSelec*, TypeModeEditionSelec, int32_t, int32_t, TRectControle&) { return 0; }
bool TContenuSelec::EditerLigne(TModeleListeSelec*, TypeEtatValidation, int32_t) { return false; }
void TContenuSelec::Creer(TModeleListeSelec*, TypeEtatValidation) {}
bool TContenuSelec::AccepterException(uint8_t, const Exception&) { return false; }
bool TContenuSelec::Supprimer(TModeleListeSelec*, TTableauOuvert<int32_t>) { return false; }
void TContenuSelec::Deposer(TModeleListeSelec*, TTableauOuvert<int32_t>, QWidget*, const TPointControle&, bool) {}
void TContenuSelec::RequeteSuppression(TModeleListeSelec*, TTableauOuvert<int32_t>, std::string& Message) {
  Message.clear();
}
void TContenuSelec::RequeteDeplacement(TModeleListeSelec*, TTableauOuvert<int32_t>, std::string& Message) {
  Message.clear();
}
void TContenuSelec::CouleursFantome(TModeleListeSelec*, QWidget*, const TPointControle&, bool, TColor&, TColor&) {}
int32_t TContenuSelec::Chercher(TModeleListeSelec*, const std::string&) { return -2; }
void TContenuSelec::Trier(TModeleListeSelec*, int32_t, int32_t) {}
bool TContenuSelec::Compatibles(TModeleListeSelec*, int32_t, int32_t) { return true; }
void TContenuSelec::GetTexte(TModeleListeSelec*, int32_t, int32_t, TypeFondCellule&, std::string& Texte) {
  Texte.clear();
}
void TContenuSelec::Couleurs(TModeleListeSelec*, int32_t, int32_t, bool, QFont*, QBrush*, std::string&, TRectControle&,
                             int32_t&) {}
void TContenuSelec::TexteTitre(TModeleListeSelec*, int32_t, std::string& Texte) { Texte.clear(); }
void TContenuSelec::CouleursTitre(TModeleListeSelec*, int32_t, int32_t, QFont*, QBrush*, std::string&, TRectControle&,
                                  int32_t&) {}
void TContenuSelec::DessinerCellule(TModeleListeSelec*, int32_t, int32_t, bool, QPainter*, const TRectControle&) {}
void TContenuSelec::DessinerTitre(TModeleListeSelec*, int32_t, int32_t, QPainter*, const TRectControle&) {}

bool TContenuSelec::DessinerCoche(TModeleListeSelec* Sender, int32_t Ligne, const TRectControle& Rect, TypeEtatCoche,
                                  QPainter* Canvas) {
  if (!CaseCocheReutilisee(Ligne)) return true;
  if (Sender) Sender->DessinerCelluleDansCoche(Ligne, Rect, Canvas);
  return false;
}

bool TContenuSelec::CaseCocheReutilisee(int32_t) { return false; }
bool TContenuSelec::LigneNonEditable(TModeleListeSelec*, int32_t) { return false; }

void TContenuSelec::Hint(TModeleListeSelec* Sender, int32_t Colonne, int32_t Ligne, bool& Forcer, std::string& Texte) {
  Forcer = false;
  Texte.clear();
  if (Ligne >= 0) {
    TypeFondCellule fond = LigneNonEditable(Sender, Ligne) ? cFondNonEditableCellule : cFondInchangeCellule;
    GetTexte(Sender, Colonne, Ligne, fond, Texte);
  } else {
    // Title number 0 is the fixed row nearest the data, above the creation row when there is one.
    const bool creation = Sender && Sender->AvecOption(cSelecCreation);
    if (Ligne == (creation ? -2 : -1)) TexteTitre(Sender, Colonne, Texte);
  }
}

void TContenuSelec::HintColonne(TModeleListeSelec*, int32_t, std::string& Texte) { Texte.clear(); }

bool TContenuSelec::PeutValider(TModeleListeSelec*, const TIntegerDynArray& Coches, const TIntegerDynArray& Decoches) {
  return !Coches.empty() || !Decoches.empty();
}

bool TContenuSelec::LigneCherchable(TModeleListeSelec*, int32_t) { return true; }
void TContenuSelec::Trouvee(TModeleListeSelec*, int32_t) {}
void TContenuSelec::ColonnesDefinies(TModeleListeSelec*) {}
void TContenuSelec::NomColonne(int32_t, std::string& Nom) { Nom.clear(); }

bool TContenuSelecSimple::Valider(TModeleListeSelec*, const TIntegerDynArray&, const TIntegerDynArray&) { return true; }
TypeEtatValidation TContenuSelecSimple::Remplir(TModeleListeSelec*, TIntegerDynArray&, TIntegerDynArray&, int32_t&,
                                                bool) {
  return cValidationAbort;
}
bool TContenuSelecSimple::LigneNonEditable(TModeleListeSelec*, int32_t) { return true; }

}  // namespace korvo
