// TFicheExportationAutoTaviron: the settings of the automatic export to the grade-book product, into a folder or, in
// hosted mode, to the hosted server of the default establishment's hosting number: the schedule, the folder or the
// number, and what becomes of the groupings the export creates. The dialog edits a copy of the record; in hosted mode
// validation stores the hosting number at once. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/DialoguesKorvo/KvFormArrondie.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "planning/entites/ServiceZK_Etablissement.h"
#include "planning/schema/Type_ImportExportAutomatique.h"

class QLabel;

namespace korvo {

class TBaseXiZK;
class TKvSkinRadioButton;
class TKvbsSkinButton;
class TKvbsSkinEdit;
class TPanneauHoraireAuto;

KORVO_RS(FicheExportationAutoTaviron, Titre, "Export automatisé vers Taviron");
KORVO_RS(FicheExportationAutoTaviron, Annuler, "Annuler");
KORVO_RS(FicheExportationAutoTaviron, Valider, "Valider");
KORVO_RS(FicheExportationAutoTaviron, Commentaire,
         "Les séances de cours antérieures à la date de l'export sont ignorées.");
KORVO_RS(FicheExportationAutoTaviron, Activer, "Activer l'automatisation de l'export vers Taviron");
KORVO_RS(FicheExportationAutoTaviron, Repertoire, "Générer les fichiers pour Taviron dans le répertoire :");
KORVO_RS(FicheExportationAutoTaviron, Hebergement, "Numéro d'hébergement :");
KORVO_RS(FicheExportationAutoTaviron, Question,
         "L'export vers Taviron peut entraîner la création de regroupements nécessaires aux services de notation, "
         "vous pouvez :");
KORVO_RS(FicheExportationAutoTaviron, Conserver,
         "Conserver ces regroupements dans Zekora, il apparaitront dans la liste des regroupements (recommande)");
KORVO_RS(FicheExportationAutoTaviron, Supprimer, "Supprimer ces regroupements à l'issue de l'export");
KORVO_RS(FicheExportationAutoTaviron, CreationRegroupements, "Création des regroupements ");
KORVO_RS(FicheExportationAutoTaviron, CoursExportes, "Cours exportés ");
KORVO_RS(FicheExportationAutoTaviron, DejaHeberge,
         "Vous exportez déjà vers un serveur hébergé pour cet établissement.");
KORVO_RS(FicheExportationAutoTaviron, DesactiverHeberge,
         "Lancez la commande \"Fichier > Vers Taviron HEBERGE > Export automatisé\" pour désactiver cet export.");
KORVO_RS(FicheExportationAutoTaviron, ChoixRepertoire, "Choix du répertoire d'export");
KORVO_RS(FicheExportationAutoTaviron, RepertoireInexistant, "Le répertoire %s n'existe pas !");
KORVO_RS(FicheExportationAutoTaviron, ConfigurationIncomplete, "Configuration incomplète");

inline constexpr int32_t LongueurMaxNumeroHebergement = 12;

// The hosting number of the base's default establishment, empty when none.
std::string NumeroHebergementParDefaut(TBaseXiZK* ABase);

class TFicheExportationAutoTaviron : public TKvSkinFormArrondie {
 public:
  explicit TFicheExportationAutoTaviron(QWidget* AOwner = nullptr);
  ~TFicheExportationAutoTaviron() override;

  // Set before AfficherParametres: the mode, the base (its default establishment), the service that stores the
  // hosting number, the folder of the base's file (shown for a stored folder that no longer exists).
  void Initialiser(bool AModeHeberge, TBaseXiZK* ABase, TRef<IServiceEtablissement> AService, std::string ADossierBase);
  void AfficherParametres(const TParametresExportAutoTaviron& AParametres);
  const TParametresExportAutoTaviron& Parametres() const { return FParametres; }
  // The button "Valider": false when the dialog stays open.
  bool Valider();
  void Annuler();
  int32_t ResultatModal() const { return FResultat; }
  bool ModeHeberge() const { return FModeHeberge; }

  TPanneauHoraireAuto* Horaire() const { return FHoraire; }
  TKvbsSkinEdit* ChampRepertoire() const { return FChampRepertoire; }
  TKvbsSkinEdit* ChampHebergement() const { return FChampHebergement; }
  TKvbsSkinButton* BoutonParcourir() const { return FBtnParcourir; }
  QLabel* Avertissement() const { return FAvertissement; }
  QLabel* LibelleRepertoire() const { return FLabelRepertoire; }
  TKvSkinRadioButton* ChoixConserver() const { return FChoixConserver; }
  TKvSkinRadioButton* ChoixSupprimer() const { return FChoixSupprimer; }
  QLabel* Question() const { return FQuestion; }

 protected:
  // The folder chooser, from the field's text; true with a folder chosen.
  virtual bool ChoisirRepertoire(std::string& ADossier);
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  void Disposer();
  void Parcourir();
  void Fermer(int32_t AResultat);

  bool FModeHeberge = false;
  TBaseXiZK* FBase = nullptr;
  TRef<IServiceEtablissement> FService;
  std::string FDossierBase;
  TParametresExportAutoTaviron FParametres;
  int32_t FResultat = 0;
  QLabel* FTitreCours;
  QLabel* FCommentaire;
  TPanneauHoraireAuto* FHoraire;
  QLabel* FLabelRepertoire;
  TKvbsSkinEdit* FChampRepertoire;
  TKvbsSkinButton* FBtnParcourir;
  QLabel* FLabelHebergement;
  TKvbsSkinEdit* FChampHebergement;
  QLabel* FAvertissement;
  QLabel* FTitreRegroupements;
  QLabel* FQuestion;
  TKvSkinRadioButton* FChoixConserver;
  TKvSkinRadioButton* FChoixSupprimer;
  TKvbsSkinButton* FBtnAnnuler;
  TKvbsSkinButton* FBtnValider;
};

}  // namespace korvo
