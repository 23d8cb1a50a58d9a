// TContenuServeurDonnees: the list content of the plannings (data servers of the user base) that one user
// administers, in the order of the system-name index, with six columns: the state's picture, the name, the
// publication name, the base's file name, the machine where it last ran and its administrators. Also the launcher's
// list of data servers. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/ComposantsTransitoires/SelecEditable.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"

namespace korvo {

class TContenuServeurDonnees : public TContenuSelecXiEditable<TypeServeurDonnees> {
 public:
  static constexpr int32_t NombreColonnes = 6;

  TContenuServeurDonnees(TXiServeurDonnees* AServeurs, TTableauOuvert<uint32_t> ASelection, uint32_t AUtilisateur,
                         TXiGroupeUtilisateurs* AGroupes, TXiUtilisateur* AUtilisateurs,
                         TXiAffectationUtilisateur* AAffectations);

  // The plannings of the rows selected in the list, in row order.
  std::vector<uint32_t> ServeursSelectionnes(TModeleListeSelec* AListe) const;

  void TexteEnregistrement(uint32_t Article, const TypeServeurDonnees& Contenu, int32_t Colonne, TypeFondCellule& Fond,
                           std::string& Texte) override;
  void DessinerEnregistrement(TModeleListeSelec* Sender, uint32_t Article, const TypeServeurDonnees& Contenu,
                              int32_t Colonne, int32_t Ligne, bool Selectionne, QPainter* Canvas,
                              const TRectControle& Rect) override;
  bool EditerColonne(TModeleListeSelec*, int32_t, TRectControle&, TypeServeurDonnees&) override { return false; }
  void TexteTitre(TModeleListeSelec* Sender, int32_t Colonne, std::string& Texte) override;
  void Hint(TModeleListeSelec* Sender, int32_t Colonne, int32_t Ligne, bool& Forcer, std::string& Texte) override;
  void HintColonne(TModeleListeSelec* Sender, int32_t Colonne, std::string& Texte) override;
  void NomColonne(int32_t Colonne, std::string& Nom) override;
  bool LigneNonEditable(TModeleListeSelec*, int32_t) override { return true; }

 private:
  uint32_t FUtilisateur;
  TXiGroupeUtilisateurs* FGroupes;
  TXiUtilisateur* FUtilisateurs;
  TXiAffectationUtilisateur* FAffectations;
};

}  // namespace korvo
