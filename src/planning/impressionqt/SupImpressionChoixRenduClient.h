// TImpChoixRenduClient: the tree in which users choose what a course cell or calendar event shows: the contents a
// screen offers are registered (each label's position is the identifier of its node), laid out as top nodes (bound
// to the rendering's content order, so that dragging them reorders the contents) with their parts under them,
// ticked from a TRenduCoursZK and read back into it. IArbreChoixRendu is the tree it fills: the skinned tree control
// (TArbreChoixRenduSkin) or, in tests, a plain double; this header includes no Qt. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Librairies/DialoguesKorvo/KvReglesTreeControl.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "planning/impression/SupImpressionChoixRendu.h"

namespace korvo {

KORVO_RS(SupImpressionChoixRenduClient, Matiere, "Matière");
KORVO_RS(SupImpressionChoixRenduClient, Code, "Code");
KORVO_RS(SupImpressionChoixRenduClient, Libelle, "Libellé");
KORVO_RS(SupImpressionChoixRenduClient, LibelleLong, "Libellé long");
KORVO_RS(SupImpressionChoixRenduClient, Enseignants, "Enseignants");
KORVO_RS(SupImpressionChoixRenduClient, Civilite, "Civilité");
KORVO_RS(SupImpressionChoixRenduClient, Nom, "Nom");
KORVO_RS(SupImpressionChoixRenduClient, EnMajuscule, "En majuscule");
KORVO_RS(SupImpressionChoixRenduClient, Prenom, "Prénom");
KORVO_RS(SupImpressionChoixRenduClient, PrenomComplet, "Prénom complet");
KORVO_RS(SupImpressionChoixRenduClient, InitialePrenom, "Seulement l'initiale");
KORVO_RS(SupImpressionChoixRenduClient, Promotions, "Promotions");
KORVO_RS(SupImpressionChoixRenduClient, TD, "TD");
KORVO_RS(SupImpressionChoixRenduClient, Options, "Options");
KORVO_RS(SupImpressionChoixRenduClient, Salles, "Salles");
KORVO_RS(SupImpressionChoixRenduClient, Capacite, "Capacité");
KORVO_RS(SupImpressionChoixRenduClient, Regroupements, "Regroupements");
KORVO_RS(SupImpressionChoixRenduClient, Sites, "Sites");
KORVO_RS(SupImpressionChoixRenduClient, SitesTous, "Tous les sites");
KORVO_RS(SupImpressionChoixRenduClient, SitesSaufDefaut, "Tous les sites sauf celui par défaut");
KORVO_RS(SupImpressionChoixRenduClient, Ponderation, "Pondération");
KORVO_RS(SupImpressionChoixRenduClient, Typologie, "Type");
KORVO_RS(SupImpressionChoixRenduClient, Memo, "Mémo");
KORVO_RS(SupImpressionChoixRenduClient, MemoPremiereLigne, "Première ligne seule");
KORVO_RS(SupImpressionChoixRenduClient, MemoToutesLesLignes, "Toutes les lignes");
KORVO_RS(SupImpressionChoixRenduClient, DateSeance, "Date des séances");
KORVO_RS(SupImpressionChoixRenduClient, PeriodeAssociee, "Nom de la période associée");
KORVO_RS(SupImpressionChoixRenduClient, NumeroSeance, "Numéro de séance");
KORVO_RS(SupImpressionChoixRenduClient, Effectif, "Effectif");
KORVO_RS(SupImpressionChoixRenduClient, Duree, "Durée");
KORVO_RS(SupImpressionChoixRenduClient, DureePonderee, "Durée pondérée");
KORVO_RS(SupImpressionChoixRenduClient, AutreDiplome, "Autre(s) promotion(s)");
KORVO_RS(SupImpressionChoixRenduClient, AutreTD, "Autre(s) TD(s)");
KORVO_RS(SupImpressionChoixRenduClient, AutreOption, "Autre(s) option(s)");
KORVO_RS(SupImpressionChoixRenduClient, SallesDemandees, "Salles demandées");
KORVO_RS(SupImpressionChoixRenduClient, Autres, "Autres");
KORVO_RS(SupImpressionChoixRenduClient, EnseignantsMinuscule, "enseignants");
KORVO_RS(SupImpressionChoixRenduClient, SallesMinuscule, "salles");

class TKvSkinTreeControl;

// The tree the choice fills; nodes are found by identifier.
class IArbreChoixRendu {
 public:
  using TNoeud = void*;
  virtual ~IArbreChoixRendu() = default;
  virtual void Vider() = 0;
  // AParent: null for a top node. AOrdres (not owned) and AElementOrdonne bind a top node to an order table.
  virtual TNoeud AjouterNoeud(TNoeud AParent, TypeControlNoeud ATypeControl, bool ACheck, const std::string& ATexte,
                              int32_t AIdent, TOrdresNodeTreeControl* AOrdres, int32_t AElementOrdonne,
                              bool AReductionPossible) = 0;
  virtual bool Existe(int32_t AIdent) const = 0;
  virtual bool EstCoche(int32_t AIdent) const = 0;
  virtual bool EstValide(int32_t AIdent) const = 0;
  // By the rules of the node's kind.
  virtual void CocherNoeud(int32_t AIdent, bool ACoche) = 0;
};

// The contents a screen offers, as a set of TRenduCoursZK::TypeContenu.
using TypeListeContenus = std::set<TRenduCoursZK::TypeContenu>;

class TImpChoixRenduClient : public TImpChoixRendu {
 public:
  // Not owned.
  explicit TImpChoixRenduClient(IArbreChoixRendu* AArbre);
  // The skinned tree control (not owned), through an adapter the object owns.
  explicit TImpChoixRenduClient(TKvSkinTreeControl* AVclTreeControl);
  ~TImpChoixRenduClient() override;

  // Every label unregistered.
  void Reinitialiser();
  int32_t Count() const { return static_cast<int32_t>(FLabelsTree.size()); }
  const std::vector<std::string>& Labels() const { return FLabelsTree; }
  IArbreChoixRendu* Arbre() const { return FArbre; }

  // Registers the groups of the contents in the set, in a fixed order (the whole memo before the memo by lines,
  // which is registered only without it).
  void AjouterListe(const TypeListeContenus& AListeContenus);
  // Each does nothing when its group is registered already.
  void AjouterContenuMatiere();
  void AjouterContenuEnseignant();
  void AjouterContenuEnseignant(const std::string& ALabelTitre);
  void AjouterContenuDiplome();
  void AjouterContenuDiplome(const std::string& ALabelTitre);
  void AjouterContenuTD();
  void AjouterContenuOption();
  // The rooms with their capacity label (shown by DeployerTreeTitre only).
  void AjouterContenuSalle();
  void AjouterContenuSalle(const std::string& ALabelTitre);
  void AjouterContenuRegroupement();
  void AjouterContenuSite();
  void AjouterContenuPonderation();
  void AjouterContenuTypologie();
  // Either memo group, only while neither is registered.
  void AjouterContenuMemo();
  void AjouterContenuMemoLigne();
  void AjouterContenuDateSeance(bool AAvecOptionPeriode);
  void AjouterContenuNumeroSeance();
  void AjouterContenuEffectif();
  void AjouterContenuDuree();
  void AjouterContenuDureePonderee();
  void AjouterContenuAutreDiplome();
  void AjouterContenuAutreTD();
  void AjouterContenuAutreOption();
  void AjouterContenuAutrePublic();
  // The requested rooms with their capacity label (shown by no tree).
  void AjouterContenuSalleDemandee();

  // Empties the tree and adds the registered groups in their fixed order, the title nodes bound to
  // ARendCours.FOrdreContenu (which must outlive the tree's nodes).
  void DeployerTree(TRenduCoursZK& ARendCours);
  void InitialiserTreeSelonRendu(const TRenduCoursZK& ARenduCours);
  // Every label that has a node in the tree: ticked and enabled (InitialiserRenduSelonTree), or ticked
  // (…Check), into the rendering. A label without node leaves the rendering as it was.
  void InitialiserRenduSelonTree(TRenduCoursZK& ARenduCours);
  void InitialiserRenduSelonTreeCheck(TRenduCoursZK& ARenduCours);
  // One label's state: a title's Actif or a part's element of its set; a position held by no label changes nothing.
  void InitialiseUneInfoDansRendu(int32_t AInfo, bool AVal, TRenduCoursZK& ARenduCours);
  void DeployerTreePourGrille(TypeGenreRessourceImp AGenreImp, TRenduCoursZK& ARenduCours,
                              const TypeListeContenus& AListe, bool AAvecDateSeance, bool AAvecDateOptionPeriode,
                              bool AAvecSites);
  // A flat tree for a grid title: the parts of the first registered of teachers, classes, rooms, subject.
  void DeployerTreeTitre();

  // The label positions, -1 when not registered.
  int32_t FAffMatiere, FAffMatiereCode, FAffMatiereLibelle, FAffMatiereLibLong;
  int32_t FAffProf, FAffProfCode, FAffProfNom, FAffProfPrenom, FAffProfCivilite, FAffProfNomMajuscule,
      FAffProfPrenomComplet, FAffProfInitialePrenom;
  int32_t FAffSalle, FAffSalleCode, FAffSalleNom, FAffSalleLibLong, FAffSalleCapacite;
  int32_t FAffSite, FAffSiteTous, FAffSiteTousSaufCeluiParDefaut;
  int32_t FAffPond, FAffTypologie;
  int32_t FAffMemo, FAffMemoLigne, FAffMemoPremiereLigne, FAffMemoToutesLesLignes;
  int32_t FAffDateSeance, FAffDateSeancePeriodeAssociee, FAffNumeroSeance;
  int32_t FAffDiplome, FAffDiplomeCode, FAffDiplomeNom, FAffDiplomeLibLong;
  int32_t FAffRegroupement, FAffRegroupementCode, FAffRegroupementNom;
  int32_t FAffTD, FAffTDCode, FAffTDNom, FAffTDLibLong;
  int32_t FAffOptions, FAffOptionsCode, FAffOptionsNom, FAffOptionsLibLong;
  int32_t FAffEffectif, FAffDuree, FAffDureePonderee;
  int32_t FAffAutreDiplome, FAffAutreDiplomeCode, FAffAutreDiplomeNom, FAffAutreDiplomeLibLong;
  int32_t FAffAutreTD, FAffAutreTDCode, FAffAutreTDNom, FAffAutreTDLibLong;
  int32_t FAffAutreOption, FAffAutreOptionCode, FAffAutreOptionNom, FAffAutreOptionLibLong;
  int32_t FAffSalleDemandee, FAffSalleDemandeeCode, FAffSalleDemandeeNom, FAffSalleDemandeeLibLong,
      FAffSalleDemandeeCapacite;

 private:
  int32_t Ajouter(const std::string& ALabel);
  // A title and its parts: false when the title is registered already.
  bool AjouterGroupe(int32_t& ATitre, const std::string& ALabelTitre);
  void AjouterCodeNomLibLong(int32_t& ACode, int32_t& ANom, int32_t& ALibLong);
  void InitialiserRenduSelon(TRenduCoursZK& ARenduCours, bool AAvecValidite);

  std::vector<std::string> FLabelsTree;
  std::unique_ptr<IArbreChoixRendu> FArbrePossede;
  IArbreChoixRendu* FArbre;
};

}  // namespace korvo
