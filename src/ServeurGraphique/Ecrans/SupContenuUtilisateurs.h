// TContenuSelecZK_Utilisateurs: the list content of one planning's users grouped by profile (a header per profile,
// its users under it). With the edit right (the connected user administers the planning, computed at each fill): a
// click on a header opens the users' choice for that profile, the deletion of user lines removes their assignments
// (the failures counted and told), and user lines dropped on the list move to the profile of the line they fall on
// (an administrators' profile takes potential administrators only); dropped elsewhere they are removed. Without the
// right nothing changes. Every change goes to the assignment service; the list is refilled from the local copy, so
// that a refused change shows the user where he was. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QtGui/QColor>

#include "Librairies/ComposantsTransitoires/ContenuSelecBalaise.h"

namespace korvo {

class TXiAffectationUtilisateur;
class TXiGroupeUtilisateurs;
class TXiUtilisateur;

class TContenuSelecZK_Utilisateurs : public TContenuSelecBalaise {
  KORVO_CLASSE(TContenuSelecZK_Utilisateurs, TContenuSelecBalaise)
 public:
  // The users' choice for a profile (the source list, the group, the planning): by default ChoisirUtilisateurs.
  using TChoixUtilisateurs = std::function<bool(QWidget* ASource, uint32_t AGroupe, uint32_t APlanning)>;

  TContenuSelecZK_Utilisateurs(TXiGroupeUtilisateurs* AGroupes, uint32_t APlanning, TXiUtilisateur* AUtilisateurs,
                               TXiAffectationUtilisateur* AAffectations);

  void SetUtilisateurConnecte(uint32_t AUtilisateur) { FUtilisateurConnecte = AUtilisateur; }
  uint32_t Planning() const { return FPlanning; }
  // As computed at the last fill.
  bool DroitEdition() const { return FDroitEdition; }
  TChoixUtilisateurs ChoixUtilisateurs;

  // The users of the rows (user lines only).
  std::vector<uint32_t> UtilisateursDesLignes(TTableauOuvert<int32_t> ALignes) const;
  // The assignments of those users removed; the number of failures (after the message when some failed).
  int32_t SupprimerAffectations(const std::vector<uint32_t>& AUtilisateurs);
  // Those users put in the profile; the number refused by the administrator rule (after the message).
  int32_t DeplacerVersGroupe(const std::vector<uint32_t>& AUtilisateurs, uint32_t AGroupe);
  // The display names of the users, one per line.
  std::string TexteGlisser(const std::vector<uint32_t>& AUtilisateurs) const;

  std::unique_ptr<TContenusLignes> ChargerLignes() override;
  bool Clic(TModeleListeSelec* Sender, int32_t Ligne, int32_t Colonne, bool Extension) override;
  bool Supprimer(TModeleListeSelec* Sender, TTableauOuvert<int32_t> Lignes) override;
  void Deposer(TModeleListeSelec* Sender, TTableauOuvert<int32_t> Lignes, QWidget* Cible, const TPointControle& Point,
               bool SurListe) override;
  void RequeteSuppression(TModeleListeSelec* Sender, TTableauOuvert<int32_t> Lignes, std::string& Message) override;
  void RequeteDeplacement(TModeleListeSelec* Sender, TTableauOuvert<int32_t> Lignes, std::string& Message) override;
  void GetTexte(TModeleListeSelec* Sender, int32_t Colonne, int32_t Ligne, TypeFondCellule& Fond,
                std::string& Texte) override;
  void Couleurs(TModeleListeSelec* Sender, int32_t Colonne, int32_t Ligne, bool Selectionne, QFont* Font, QBrush* Brush,
                std::string& Texte, TRectControle& Rect, int32_t& Format) override;
  void DessinerCellule(TModeleListeSelec* Sender, int32_t Colonne, int32_t Ligne, bool Selectionne, QPainter* Canvas,
                       const TRectControle& Rect) override;
  void TexteTitre(TModeleListeSelec* Sender, int32_t Colonne, std::string& Texte) override;
  void Hint(TModeleListeSelec* Sender, int32_t Colonne, int32_t Ligne, bool& Forcer, std::string& Texte) override;
  void NomColonne(int32_t Colonne, std::string& Nom) override;
  bool LigneNonEditable(TModeleListeSelec*, int32_t) override { return true; }

 private:
  TXiGroupeUtilisateurs* FGroupes;
  uint32_t FPlanning;
  TXiUtilisateur* FUtilisateurs;
  TXiAffectationUtilisateur* FAffectations;
  uint32_t FUtilisateurConnecte = 0;
  bool FDroitEdition = false;
  QColor FCouleurRetrait;
};

}  // namespace korvo
