// The window "Liste de sauvegardes et d'archives": every backup and archive of the base in service with its date and
// the counts of its main data, newest first, and below them the base in service itself; its context menu opens the
// selected line in place of the base in service. TFicheListeSauvegardesEtArchivesServeur is the data server's form:
// the inventory built locally, and a restore that takes the server out of service and queues the deferred restore
// (the base file in service is never written). TInfoColonneZKListeSauvegardesEtArchives: a column of the two lists.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "CommunProduits/ArchivagesEtSauvegardes/InventaireSauvegardesArchives.h"
#include "CommunProduits/ArchivagesEtSauvegardesEcrans/FicheModaleArchivage.h"
#include "Librairies/ComposantsTransitoires/InfosColonnes.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

class QFrame;
class QLabel;
namespace korvo {

class TKvSkinListe;
class TKvSkinPopupMenu;
class TKvbsSkinButton;

KORVO_RS(FicheListeSauvegardesEtArchives, Titre, "Liste de sauvegardes et d'archives");
KORVO_RS(FicheListeSauvegardesEtArchives, Fermer, "Fermer");
KORVO_RS(FicheListeSauvegardesEtArchives, Ouvrir, "Ouvrir");
KORVO_RS(FicheListeSauvegardesEtArchives, Consulter, "Consulter");
KORVO_RS(FicheListeSauvegardesEtArchives, Donnees, "Données");
KORVO_RS(FicheListeSauvegardesEtArchives, Archive, "Archive");
KORVO_RS(FicheListeSauvegardesEtArchives, Sauvegarde, "Sauvegarde");
KORVO_RS(FicheListeSauvegardesEtArchives, BaseActuelle, "Base actuelle");

// A column bound to a table (not owned): its name says what it shows; the data row R (from 1) is the entry of rank
// R in date order. It draws its title and its cells in the skinned list.
class TInfoColonneZKListeSauvegardesEtArchives : public TKvInfoColonneSkinnee {
 public:
  TInfoColonneZKListeSauvegardesEtArchives(const TXiAffichageListeArchi* ATable, std::string ATitre, int32_t ALargeur,
                                           std::string ANom);
  const std::string& Titre() const { return FTitre; }
  // Under the band "Données" (the seven counts).
  bool SousBandeDonnees() const { return Nom != "Type" && Nom != "Date"; }
  bool Centree() const { return Nom != "Type"; }
  std::string Texte(int32_t ARow) const;
  void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListVeskDrawState AState) override;
  void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListVeskDrawState AState) override;

 private:
  const TXiAffichageListeArchi* FTableAffichage;
  std::string FTitre;
};

enum TypeOptionFicheListeArchi : uint8_t { OFL_InventaireLocal = 1, OFL_Consulter = 2, OFL_Ouvrir = 4 };

class TFicheListeSauvegardesEtArchives : public TFicheModaleArchivage {
 public:
  explicit TFicheListeSauvegardesEtArchives(QWidget* AOwner = nullptr);
  ~TFicheListeSauvegardesEtArchives() override;

  void ActualiserListes();
  // The entry of the selected line (nil when none).
  const TypeAffichageListeArchi* EntreeSelectionnee() const;
  void SelectionnerLigne(int32_t ALigne);
  void BtnRestauBaseClick();
  void BtnConsultClick();
  // The context menu's items, rebuilt as it opens (owned by the window).
  TKvSkinPopupMenu* ConstruireMenu();

  // Data rows from 1 (the archives list's row 0 holds the titles); each column is a
  // TInfoColonneZKListeSauvegardesEtArchives.
  TKvSkinListe* ListeArchives() const { return FListeArchives; }
  TKvSkinListe* ListeBaseActuelle() const { return FListeBaseActuelle; }
  TKvbsSkinButton* BtnClose() const { return FBtnClose; }
  const TXiAffichageListeArchi& Inventaire() const { return *FInventaire; }
  const TXiAffichageListeArchi& BaseActuelle() const { return *FBaseActuelle; }

 protected:
  virtual bool ConsulterArchive(const std::string& AChemin, bool AEstArchive) = 0;
  virtual bool RestaurerBase(const std::string& AChemin, const std::string& ADescription) = 0;
  void showEvent(QShowEvent* AEvent) override;

  uint8_t FOptions = 0;
  TypeParametresSauvegarde FSauvegarde;
  TypeParametresArchivage FArchivage;

 private:
  void AjouterColonnes(TKvSkinListe* AListe, const TXiAffichageListeArchi* ATable);
  void Remplir(TKvSkinListe* AListe, const TXiAffichageListeArchi& ATable);

  std::unique_ptr<TXiAffichageListeArchi> FInventaire;
  std::unique_ptr<TXiAffichageListeArchi> FBaseActuelle;
  QLabel* FBandeDonnees;
  TKvSkinListe* FListeArchives;
  TKvSkinListe* FListeBaseActuelle;
  QFrame* FPanelBouton;
  TKvbsSkinButton* FBtnClose;
};

class TFicheListeSauvegardesEtArchivesServeur : public TFicheListeSauvegardesEtArchives {
 public:
  explicit TFicheListeSauvegardesEtArchivesServeur(QWidget* AOwner = nullptr);

 protected:
  bool ConsulterArchive(const std::string&, bool) override { return false; }
  // Out of service first (refused: false, nothing else); then the deferred restore queued under the new name.
  bool RestaurerBase(const std::string& AChemin, const std::string& ADescription) override;
};

// The server's window, modally; whether a restore was queued. False without a display.
bool AfficherListeSauvegardesEtArchives();

}  // namespace korvo
