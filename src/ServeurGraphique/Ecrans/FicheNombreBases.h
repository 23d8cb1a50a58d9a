// TFicheNombreBases: the small dialog that sets how many recent bases the "reopen" menu shows: a combo from 1 to the
// list's capacity starting on the current number, "Valider" enabled only when the chosen number differs from the
// current one (the focus going to it, else to "Annuler"); validating stores the number in the list of recent bases,
// whose change event has the menus rebuilt. Main thread only.
#pragma once

#include <cstdint>

#include "Librairies/DialoguesKorvo/KvFormArrondie.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Parametres/GestionDernieresBasesOuvertes.h"

class QLabel;

namespace korvo {

class TKvbsSkinButton;
class TKvbsSkinComboBox;

KORVO_RS(FicheNombreBases, Titre, "Paramétrage");
KORVO_RS(FicheNombreBases, Ligne1, "Nombre de bases précédemment ouvertes");
KORVO_RS(FicheNombreBases, Ligne2, "à afficher dans le menu rouvrir.");
KORVO_RS(FicheNombreBases, Valider, "Valider");
KORVO_RS(FicheNombreBases, Annuler, "Annuler");

class TFicheNombreBases : public TKvSkinFormArrondie {
 public:
  TFicheNombreBases(QWidget* AOwner, IGestionDernieresBasesOuvertes* AListe);

  TKvbsSkinComboBox* ComboNombreBases() const { return FCombo; }
  TKvbsSkinButton* BtnValider() const { return FBtnValider; }
  TKvbsSkinButton* BtnAnnuler() const { return FBtnAnnuler; }
  int32_t NombreCourant() const { return FNombreCourant; }
  int32_t NombreMaximum() const { return FNombreMaximum; }
  int32_t NombreChoisi() const;
  // 1 validated, 2 cancelled.
  int32_t Resultat() const { return FResultat; }
  // Stores the chosen number (when it differs) and closes.
  void Valider();
  void Annuler();
  // Shown modal; the result once closed.
  int32_t Executer();

 private:
  void ChoixChange();

  TRef<IGestionDernieresBasesOuvertes> FListe;
  QLabel* FLabel1 = nullptr;
  QLabel* FLabel2 = nullptr;
  TKvbsSkinComboBox* FCombo = nullptr;
  TKvbsSkinButton* FBtnValider = nullptr;
  TKvbsSkinButton* FBtnAnnuler = nullptr;
  int32_t FNombreCourant = 0;
  int32_t FNombreMaximum = 0;
  int32_t FResultat = 0;
};

}  // namespace korvo
