// TFicheGestionProfilsMessagerie: the dialog "Gestion des profils de messagerie": the profiles of the mail-profile
// service in a skinned list (one column of names, a creation line when modifiable) held in an in-memory table keyed
// by name, the server frame of the selected profile, local creation, renaming, editing and deletion, and on
// "Valider" the changes sent to the service (deletions first, the first failure stopping them, then creations and
// modifications), failures reported once. GererProfilsMessagerie opens it. Main thread only.
#pragma once

#include <QtWidgets/QLabel>

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/CommunProduitsEcrans/FrameParametresMessagerie.h"
#include "CommunProduits/SMTP/StockageParametresSmtp.h"
#include "Librairies/ComposantsTransitoires/InfosColonnes.h"
#include "Librairies/DialoguesKorvo/KvBoiteDeDialogue.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "tables/CustomXi.h"
#include "tables/IndexComparaison.h"

namespace korvo {

class TKvSkinListe;
class TFicheGestionProfilsMessagerie;

KORVO_RS(FicheGestionProfilsMessagerie, Titre, "Gestion des profils de messagerie");
KORVO_RS(FicheGestionProfilsMessagerie, Nom, "Nom");
KORVO_RS(FicheGestionProfilsMessagerie, NouveauProfil, "Nouveau profil de messagerie");
KORVO_RS(FicheGestionProfilsMessagerie, SelectionnerProfil, "Sélectionner un profil de messagerie dans la liste");
KORVO_RS(FicheGestionProfilsMessagerie, NomExistant, "Un profil de messagerie existe déjà avec ce nom");
KORVO_RS(FicheGestionProfilsMessagerie, Echecs, "%d échec(s)");

inline constexpr int kLongueurMaxNomProfil = 100;

enum TypeStatutModificationProfil : uint8_t { SMP_NonModifie, SMP_Cree, SMP_Modifie };

struct TypeAffProfilMessagerie {
  TypeProfilMessagerie Profil;
  TypeStatutModificationProfil Statut = SMP_NonModifie;
};

// The rows of the form, addressed in name order through the unique index on "Profil.Nom" (names compared by
// ordinal UTF-16 code units): a creation or renaming onto a used name is refused by the index.
class TAffichageProfilMessagerie : public TCustomXi<TypeAffProfilMessagerie> {
  KORVO_CLASSE(TAffichageProfilMessagerie, TCustomXi<TypeAffProfilMessagerie>)
 public:
  using TIndex = TIndexComparaison_<TypeAffProfilMessagerie>;
  TAffichageProfilMessagerie();
  // The article of that rank (from 1) in name order; 0 outside.
  uint32_t ArticleDeRang(int32_t ARang) const;
  // The rank (from 1) of an article; 0 when it is not there.
  int32_t RangDArticle(uint32_t AArticle) const;
  // The article of that name; 0 when none.
  uint32_t ArticleDeNom(const std::string& ANom) const;

  TIndex* IndexNom = nullptr;
};

// The list's one column: title "Nom", each cell the row's profile name, the creation line's text; editing a cell
// runs the form's name edit.
class TInfoColProfilMessagerie : public TKvInfoColonneSkinnee {
 public:
  explicit TInfoColProfilMessagerie(TFicheGestionProfilsMessagerie* AFiche);
  void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListVeskDrawState AState) override;
  void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListVeskDrawState AState) override;
  void DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect, TListVeskDrawState AState) override;
  void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                 bool& AContinuerEdition) override;

 private:
  TFicheGestionProfilsMessagerie* FFiche;
};

class TFicheGestionProfilsMessagerie : public TKvSkinBoiteDeDialogue {
 public:
  explicit TFicheGestionProfilsMessagerie(QWidget* AOwner = nullptr, TKvbsSkinData* ASkinData = nullptr);
  ~TFicheGestionProfilsMessagerie() override;

  // Every profile becomes a row SMP_NonModifie; the deleted list is emptied.
  void Remplir(const TArrayProfilMessagerie& AProfils);
  // Modifiable: creation, deletion and modification, two fixed rows (the creation line), the frame enabled;
  // otherwise none of them, one fixed row, the frame disabled.
  void SetModifiable(bool AModifiable);
  bool Modifiable() const { return FModifiable; }

  // ---- Rows (ranks from 1, in name order) ----
  int32_t NombreProfils() const { return static_cast<int32_t>(FTable.Nombre()); }
  const TypeAffProfilMessagerie& Ligne(int32_t ARang) const;
  // The rank of the selected row; 0 when none.
  int32_t RangSelectionne() const { return FTable.RangDArticle(FSelectionne); }
  // Stores the frame into the row selected before, then shows the frame with that row's settings (0: none, the
  // frame hidden).
  void SelectionnerRang(int32_t ARang);
  // The frame's compared values into the selected row (see the class comment of the form's source).
  void EnregistrerProfilSelectionne();
  // The name edit's result on the creation line (ARang 0) or on a row: empty changes nothing; a name used by another
  // row shows "Un profil de messagerie existe déjà avec ce nom" and changes nothing. True when a row was made or
  // renamed. Refused (false) when not modifiable.
  bool AppliquerNom(int32_t ARang, const std::string& ANom);
  // The row goes (its identifier to the deleted list unless created here), the frame hidden. False when not
  // modifiable or no such row.
  bool SupprimerRang(int32_t ARang);
  const std::vector<std::string>& Supprimes() const { return FSupprimes; }

  // Sends the changes; answers the number of failures (shown when any).
  int32_t Appliquer(IServiceProfilsMessagerie& AService);

  TKvSkinListe* Liste() const { return FListe; }
  TFrameParametresMessagerie* FrameMessagerie() const { return FFrame; }
  QLabel* LibelleFond() const { return FFond; }
  QWidget* PanneauParametres() const { return FPanneau; }

  // The drawing walk over the rows (the column draws the current one).
  const TypeAffProfilMessagerie* LigneCourante() const;
  // The in-place entry of a name over a grid cell (ARow the grid's row).
  void EditerNom(int32_t ARow, TypeToucheDeValidation& AToucheFinale, bool& AContinuerEdition);

 private:
  void ActualiserListe();
  void AfficherSelection();
  int32_t LigneGrilleDeRang(int32_t ARang) const;
  int32_t RangDeLigneGrille(int32_t ARow) const;

  TAffichageProfilMessagerie FTable;
  std::vector<std::string> FSupprimes;
  uint32_t FSelectionne = 0;
  uint32_t FCourant = 0;
  int32_t FRangCourant = 0;
  bool FModifiable = true;
  bool FDansSelection = false;
  TKvSkinListe* FListe = nullptr;
  QWidget* FPanneau = nullptr;
  QLabel* FFond = nullptr;
  TFrameParametresMessagerie* FFrame = nullptr;
};

// Nothing when the mail-profile service cannot be reached; otherwise the form filled from RecupererListe (a failure
// of it: the message, nothing shown), shown modally, and on "Valider" the changes applied. Answers whether the form
// was validated.
bool GererProfilsMessagerie(bool AModifiable);

}  // namespace korvo
