// The users of the controller's user base in one skinned list: login, name, first name, civility, administrator
// mark, password, lock, e-mail, telephones, LDAP identifier; a creation row (login, then name, then first name
// creates), in-place entries refused by the rules' messages, deletion after its question, the continuation down the
// login, name and password columns, and the two import dialogs. Every change goes through the user service; the
// list rereads the base on Actualiser (the broadcast). Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/DialoguesKorvo/I_Saisies.h"
#include "Librairies/DialoguesKorvo/KvSkinFrame.h"
#include "ServeurGraphique/Ecrans/ClassesFrames.h"
#include "ServeurGraphique/Ecrans/ReglesListeUtilisateurs.h"
#include "ServeurGraphique/Ecrans/SupAffichageZK.h"

namespace korvo {

class TKvSkinListe;
class TKvbsSkinButton;
class TXiUtilisateur;
struct TListCoord;

class TFicheListeUtilisateurs : public TKvSkinFrame, public INecessiteIUtilisateurConnecte, public IActualisable {
 public:
  explicit TFicheListeUtilisateurs(QWidget* AOwner = nullptr);
  ~TFicheListeUtilisateurs() override;

  // Kept (not owned); the super-user flag follows it.
  void SetUtilisateurConnecte(IUtilisateurConnecte* AUtilisateur) override;
  // The rows rebuilt from the user base.
  void Actualiser() override;
  // The folder the import dialogs start from.
  void SetDossierBase(const std::string& ADossier) { FDossierBase = ADossier; }

  const TXiAffUtilisateur& Table() const { return FTable; }
  // The grid row of a user (-1 when not listed); the user of a grid row (0 for none).
  int32_t LigneGrille(uint32_t AUtilisateur);
  uint32_t UtilisateurDeLigneGrille(int32_t ARow);
  const TCreationUtilisateurEnAttente& EnAttente() const { return FEnAttente; }
  bool SuperUtilisateurConnecte() const { return FSuper; }

  // The edit of a cell (ARow the grid's row, the creation row included).
  void EditerCellule(TColonneUtilisateur AColonne, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                     bool& AContinuerEdition);
  // The user of a data row, null outside; whether it is the super user's row.
  const TypeUtilisateur* ContenuDeLigneGrille(int32_t ARow);
  bool EstLigneSuper(int32_t ARow) { return LigneSuper(UtilisateurDeLigneGrille(ARow)); }
  // Deletion of the user of that row after its refusal or question; answers whether it was sent.
  bool SupprimerLigne(int32_t ARow);

  TKvSkinListe* Liste() const { return FListe; }
  TKvbsSkinButton* BoutonLDAP() const { return FBoutonLDAP; }
  TKvbsSkinButton* BoutonTexte() const { return FBoutonTexte; }

 private:
  TXiUtilisateur* Utilisateurs() const;
  bool LigneSuper(uint32_t AUtilisateur) const;
  void Refuser(const std::string& AMessage, const std::string& ATitre = {});
  // The in-place entry over the cell; false when cancelled.
  bool Saisir(TColonneUtilisateur AColonne, int32_t ARow, QString& ATexte, TypeToucheDeValidation& AToucheFinale);
  bool EditerCreation(TColonneUtilisateur AColonne, int32_t ARow, TypeToucheDeValidation& AToucheFinale);
  void Continuer(const TListCoord& ACellule, TypeToucheDeValidation AToucheFinale, TListCoord& AOffset);

  TXiAffUtilisateur FTable;
  TCreationUtilisateurEnAttente FEnAttente;
  IUtilisateurConnecte* FUtilisateur = nullptr;
  bool FSuper = false;
  uint32_t FDernierEdite = 0;
  TColonneUtilisateur FDerniereColonne = CU_Login;
  std::string FDossierBase;
  TKvSkinListe* FListe = nullptr;
  TKvbsSkinButton* FBoutonLDAP = nullptr;
  TKvbsSkinButton* FBoutonTexte = nullptr;
};

// The frame's class "TFicheListeUtilisateurs", registered at the first call.
TypeClasseFrame ClasseFicheListeUtilisateurs();

}  // namespace korvo
