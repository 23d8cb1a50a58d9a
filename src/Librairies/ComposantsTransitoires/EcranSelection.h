// TEcranSelec and ChoisirUtilisateurs: the small window in which an administrator picks users of the user base to
// assign them to a group on a data server. Its skinned list shows, row by row from the selection table
// (AffectationsUtilisateurs), the users that may join (login and display name); validating assigns every selected
// one and tells how many assignments were refused. Without a display ChoisirUtilisateurs answers false at once with
// a journal line. Main thread only.
#pragma once

#include <QtCore/QRect>
#include <cstdint>
#include <functional>
#include <string>

#include "Librairies/DialoguesKorvo/KvFormArrondie.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

class TKvbsSkinButton;
class TKvSkinListe;

KORVO_RS(EcranSelection, Titre, "Utilisateurs");
KORVO_RS(EcranSelection, Valider, "Valider");
KORVO_RS(EcranSelection, Fermer, "Fermer");
KORVO_RS(EcranSelection, AffectationImpossible, "Affectation impossible !");
KORVO_RS(EcranSelection, PasDAdministrateur, "Pas d'administrateur disponible.");
KORVO_RS(EcranSelection, PasDUtilisateur, "Pas d'utilisateur disponible.");
KORVO_RS(EcranSelection, AffectationsRefusees, "%0:d affectation(s) refusée(s).");

class TEcranSelec : public TKvSkinFormArrondie {
 public:
  using TValidation = std::function<bool(TEcranSelec* Sender)>;

  explicit TEcranSelec(QWidget* AOwner = nullptr);
  ~TEcranSelec() override;

  TKvSkinListe* ListeSelection() const { return FListe; }
  QWidget* PanelBoutons() const { return FPanelBoutons; }
  TKvbsSkinButton* BoutonAnnuler() const { return FBoutonAnnuler; }
  TKvbsSkinButton* BoutonValider() const { return FBoutonValider; }
  int32_t ResultatModal() const { return FResultat; }
  // The group and the data server the selected users join.
  void SetCible(uint32_t AGroupe, uint32_t AServeurDonnees) {
    FGroupe = AGroupe;
    FServeurDonnees = AServeurDonnees;
  }
  // The refused assignments of the last AffecterSelection.
  int32_t Echecs() const { return FEchecs; }

  // The selection table filled with the candidates; false after the message when there is none.
  bool RemplirUtilisateurs();
  // Every selected user assigned; the refusals counted, journalled and told. True.
  bool AffecterSelection();
  // The width: the columns and what of the list is not its grid (its side panel with the scroll bar).
  void AjusterLargeur();
  // The two columns, their widths and the grid's options.
  void PreparerListe();
  // Shown beside AReference (screen coordinates) and waited for; the modal result (1 validated, 2 closed).
  int32_t Executer(const QRect& AReference, TValidation AOnValider);
  void Fermer(int32_t AResultat);
  void BoutonValiderClick();

 protected:
  void closeEvent(QCloseEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  bool Positionner(int32_t ARow);
  void PanelBoutonsPostResize();

  TKvSkinListe* FListe = nullptr;
  QWidget* FPanelBoutons = nullptr;
  TKvbsSkinButton* FBoutonAnnuler = nullptr;
  TKvbsSkinButton* FBoutonValider = nullptr;
  TValidation FOnValider;
  uint32_t FGroupe = 0;
  uint32_t FServeurDonnees = 0;
  int32_t FResultat = 0;
  int32_t FEchecs = 0;
};

// The whole choice beside ASource; true when the administrator validated.
bool ChoisirUtilisateurs(QWidget* ASource, uint32_t AGroupe, uint32_t AServeurDonnees);

}  // namespace korvo
