#include "planning/impressionqt/SupImpressionChoixRenduClient.h"

#include "planning/impressionqt/ArbreChoixRenduSkin.h"

namespace korvo {

namespace {

using R = TRenduCoursZK;
using C = TImpChoixRenduClient;
using enum TypeControlNoeud;

// A label field with the rendering item it stands for.
struct TCorrespondance {
  int32_t C::*Champ;
  bool (*Lire)(const R&);
  void (*Ecrire)(R&, bool);
};

#define KORVO_TITRE(champ, item)                                                               \
  TCorrespondance {                                                                            \
    &C::champ, [](const R& r) { return r.item.Actif; }, [](R& r, bool v) { r.item.Actif = v; } \
  }
#define KORVO_PARTIE(champ, ensemble, setter, element)                     \
  TCorrespondance {                                                        \
    &C::champ, [](const R& r) { return r.ensemble.Contient(R::element); }, \
        [](R& r, bool v) { r.setter(R::element, v); }                      \
  }

const std::vector<TCorrespondance>& Correspondances() {
  static const std::vector<TCorrespondance> table = {
      KORVO_TITRE(FAffMatiere, FMatiere),
      KORVO_PARTIE(FAffMatiereCode, FRenduMatiere, MettreRenduMatiere, impAffCode),
      KORVO_PARTIE(FAffMatiereLibelle, FRenduMatiere, MettreRenduMatiere, impAffLibelle),
      KORVO_PARTIE(FAffMatiereLibLong, FRenduMatiere, MettreRenduMatiere, impAffLibLong),
      KORVO_TITRE(FAffProf, FEnseignant),
      KORVO_PARTIE(FAffProfCode, FRenduProf, MettreRenduProf, impAffProfCode),
      KORVO_PARTIE(FAffProfNom, FRenduProf, MettreRenduProf, impAffProfNom),
      KORVO_PARTIE(FAffProfPrenom, FRenduProf, MettreRenduProf, impAffProfPrenom),
      KORVO_PARTIE(FAffProfCivilite, FRenduProf, MettreRenduProf, impAffProfCivilite),
      KORVO_PARTIE(FAffProfNomMajuscule, FRenduProf, MettreRenduProf, impAffProfNomMajuscule),
      KORVO_PARTIE(FAffProfPrenomComplet, FRenduProf, MettreRenduProf, impAffProfPrenomComplet),
      KORVO_PARTIE(FAffProfInitialePrenom, FRenduProf, MettreRenduProf, impAffProfInitialePrenom),
      KORVO_TITRE(FAffSalle, FSalle),
      KORVO_PARTIE(FAffSalleCode, FRenduSalle, MettreRenduSalle, impAffSalleCode),
      KORVO_PARTIE(FAffSalleNom, FRenduSalle, MettreRenduSalle, impAffSalleNom),
      KORVO_PARTIE(FAffSalleLibLong, FRenduSalle, MettreRenduSalle, impAffSalleLibLong),
      KORVO_PARTIE(FAffSalleCapacite, FRenduSalle, MettreRenduSalle, impAffSalleCapacite),
      KORVO_TITRE(FAffSite, FSite),
      KORVO_PARTIE(FAffSiteTous, FRenduSite, MettreRenduSite, impAffSiteTous),
      KORVO_PARTIE(FAffSiteTousSaufCeluiParDefaut, FRenduSite, MettreRenduSite, impAffSiteTousSaufCeluiParDefaut),
      KORVO_TITRE(FAffPond, FPonderation),
      KORVO_TITRE(FAffTypologie, FTypologie),
      KORVO_TITRE(FAffMemo, FMemo),
      KORVO_TITRE(FAffMemoLigne, FMemoLigne),
      KORVO_PARTIE(FAffMemoPremiereLigne, FRenduMemo, MettreRenduMemo, impAffMemoPremiereLigne),
      KORVO_PARTIE(FAffMemoToutesLesLignes, FRenduMemo, MettreRenduMemo, impAffMemoToutesLesLignes),
      KORVO_TITRE(FAffDateSeance, FDateSeance),
      KORVO_PARTIE(FAffDateSeancePeriodeAssociee, FRenduDateSeance, MettreRenduDateSeance,
                   ImpAffDateSeancePeriodeAssociee),
      KORVO_TITRE(FAffNumeroSeance, FNumeroSeance),
      KORVO_TITRE(FAffDiplome, FDiplome),
      KORVO_PARTIE(FAffDiplomeCode, FRenduDiplome, MettreRenduDiplome, impAffCode),
      KORVO_PARTIE(FAffDiplomeNom, FRenduDiplome, MettreRenduDiplome, impAffLibelle),
      KORVO_PARTIE(FAffDiplomeLibLong, FRenduDiplome, MettreRenduDiplome, impAffLibLong),
      KORVO_TITRE(FAffRegroupement, FRegroupement),
      KORVO_PARTIE(FAffRegroupementCode, FRenduGroupe, MettreRenduGroupe, impAffCode),
      KORVO_PARTIE(FAffRegroupementNom, FRenduGroupe, MettreRenduGroupe, impAffLibelle),
      KORVO_TITRE(FAffTD, FTD),
      KORVO_PARTIE(FAffTDCode, FRenduTD, MettreRenduTD, impAffCode),
      KORVO_PARTIE(FAffTDNom, FRenduTD, MettreRenduTD, impAffLibelle),
      KORVO_PARTIE(FAffTDLibLong, FRenduTD, MettreRenduTD, impAffLibLong),
      KORVO_TITRE(FAffOptions, FOption),
      KORVO_PARTIE(FAffOptionsCode, FRenduOption, MettreRenduOption, impAffCode),
      KORVO_PARTIE(FAffOptionsNom, FRenduOption, MettreRenduOption, impAffLibelle),
      KORVO_PARTIE(FAffOptionsLibLong, FRenduOption, MettreRenduOption, impAffLibLong),
      KORVO_TITRE(FAffEffectif, FEffectif),
      KORVO_TITRE(FAffDuree, FDuree),
      KORVO_TITRE(FAffDureePonderee, FDureePonderee),
      KORVO_TITRE(FAffAutreDiplome, FAutreDiplome),
      KORVO_PARTIE(FAffAutreDiplomeCode, FRenduAutreDiplome, MettreRenduAutreDiplome, impAffCode),
      KORVO_PARTIE(FAffAutreDiplomeNom, FRenduAutreDiplome, MettreRenduAutreDiplome, impAffLibelle),
      KORVO_PARTIE(FAffAutreDiplomeLibLong, FRenduAutreDiplome, MettreRenduAutreDiplome, impAffLibLong),
      KORVO_TITRE(FAffAutreTD, FAutreTD),
      KORVO_PARTIE(FAffAutreTDCode, FRenduAutreTD, MettreRenduAutreTD, impAffCode),
      KORVO_PARTIE(FAffAutreTDNom, FRenduAutreTD, MettreRenduAutreTD, impAffLibelle),
      KORVO_PARTIE(FAffAutreTDLibLong, FRenduAutreTD, MettreRenduAutreTD, impAffLibLong),
      KORVO_TITRE(FAffAutreOption, FAutreOption),
      KORVO_PARTIE(FAffAutreOptionCode, FRenduAutreOption, MettreRenduAutreOption, impAffCode),
      KORVO_PARTIE(FAffAutreOptionNom, FRenduAutreOption, MettreRenduAutreOption, impAffLibelle),
      KORVO_PARTIE(FAffAutreOptionLibLong, FRenduAutreOption, MettreRenduAutreOption, impAffLibLong),
      KORVO_TITRE(FAffSalleDemandee, FSalleDemandee),
      KORVO_PARTIE(FAffSalleDemandeeCode, FRenduSalleDemandee, MettreRenduSalleDemandee, impAffSalleCode),
      KORVO_PARTIE(FAffSalleDemandeeNom, FRenduSalleDemandee, MettreRenduSalleDemandee, impAffSalleNom),
      KORVO_PARTIE(FAffSalleDemandeeLibLong, FRenduSalleDemandee, MettreRenduSalleDemandee, impAffSalleLibLong),
      KORVO_PARTIE(FAffSalleDemandeeCapacite, FRenduSalleDemandee, MettreRenduSalleDemandee, impAffSalleCapacite),
  };
  return table;
}

#undef KORVO_TITRE
#undef KORVO_PARTIE

std::string L(const TChaineRessource& AChaine) { return LireChaine(AChaine); }

}  // namespace

TImpChoixRenduClient::TImpChoixRenduClient(IArbreChoixRendu* AArbre) : FArbre(AArbre) { Reinitialiser(); }

TImpChoixRenduClient::TImpChoixRenduClient(TKvSkinTreeControl* AVclTreeControl)
    : FArbrePossede(std::make_unique<TArbreChoixRenduSkin>(AVclTreeControl)), FArbre(FArbrePossede.get()) {
  Reinitialiser();
}

TImpChoixRenduClient::~TImpChoixRenduClient() = default;

void TImpChoixRenduClient::Reinitialiser() {
  for (const TCorrespondance& c : Correspondances()) this->*c.Champ = -1;
  FLabelsTree.clear();
}

int32_t TImpChoixRenduClient::Ajouter(const std::string& ALabel) {
  FLabelsTree.push_back(ALabel);
  return Count() - 1;
}

void TImpChoixRenduClient::AjouterCodeNomLibLong(int32_t& ACode, int32_t& ANom, int32_t& ALibLong) {
  ACode = Ajouter(L(SupImpressionChoixRenduClient_RS_Code));
  ANom = Ajouter(L(SupImpressionChoixRenduClient_RS_Nom));
  ALibLong = Ajouter(L(SupImpressionChoixRenduClient_RS_LibelleLong));
}

bool TImpChoixRenduClient::AjouterGroupe(int32_t& ATitre, const std::string& ALabelTitre) {
  if (ATitre >= 0) return false;
  ATitre = Ajouter(ALabelTitre);
  return true;
}

void TImpChoixRenduClient::AjouterListe(const TypeListeContenus& AListeContenus) {
  auto avec = [&](R::TypeContenu AContenu) { return AListeContenus.count(AContenu) != 0; };
  if (avec(R::impContenuDateSeance)) AjouterContenuDateSeance(false);
  if (avec(R::impContenuNumeroSeance)) AjouterContenuNumeroSeance();
  if (avec(R::impContenuMatiere)) AjouterContenuMatiere();
  if (avec(R::impContenuEnseignant)) AjouterContenuEnseignant();
  if (avec(R::impContenuRegroupement)) AjouterContenuRegroupement();
  if (avec(R::impContenuDiplome)) AjouterContenuDiplome();
  if (avec(R::impContenuTD)) AjouterContenuTD();
  if (avec(R::impContenuOption)) AjouterContenuOption();
  if (avec(R::impContenuSalle)) AjouterContenuSalle();
  if (avec(R::impContenuSite)) AjouterContenuSite();
  if (avec(R::impContenuTypologie)) AjouterContenuTypologie();
  if (avec(R::impContenuPonderation)) AjouterContenuPonderation();
  if (avec(R::impContenuMemo))
    AjouterContenuMemo();
  else if (avec(R::impContenuMemoLigne))
    AjouterContenuMemoLigne();
  if (avec(R::impContenuEffectif)) AjouterContenuEffectif();
  if (avec(R::impContenuDuree)) AjouterContenuDuree();
  if (avec(R::impContenuDureePonderee)) AjouterContenuDureePonderee();
  if (avec(R::impContenuAutreDiplome)) AjouterContenuAutreDiplome();
  if (avec(R::impContenuAutreTD)) AjouterContenuAutreTD();
  if (avec(R::impContenuAutreOption)) AjouterContenuAutreOption();
  if (avec(R::impContenuSalleDemandee)) AjouterContenuSalleDemandee();
}

void TImpChoixRenduClient::AjouterContenuMatiere() {
  if (!AjouterGroupe(FAffMatiere, L(SupImpressionChoixRenduClient_RS_Matiere))) return;
  FAffMatiereCode = Ajouter(L(SupImpressionChoixRenduClient_RS_Code));
  FAffMatiereLibelle = Ajouter(L(SupImpressionChoixRenduClient_RS_Libelle));
  FAffMatiereLibLong = Ajouter(L(SupImpressionChoixRenduClient_RS_LibelleLong));
}

void TImpChoixRenduClient::AjouterContenuEnseignant() {
  AjouterContenuEnseignant(L(SupImpressionChoixRenduClient_RS_Enseignants));
}

void TImpChoixRenduClient::AjouterContenuEnseignant(const std::string& ALabelTitre) {
  if (!AjouterGroupe(FAffProf, ALabelTitre)) return;
  FAffProfCode = Ajouter(L(SupImpressionChoixRenduClient_RS_Code));
  FAffProfCivilite = Ajouter(L(SupImpressionChoixRenduClient_RS_Civilite));
  FAffProfNom = Ajouter(L(SupImpressionChoixRenduClient_RS_Nom));
  FAffProfNomMajuscule = Ajouter(L(SupImpressionChoixRenduClient_RS_EnMajuscule));
  FAffProfPrenom = Ajouter(L(SupImpressionChoixRenduClient_RS_Prenom));
  FAffProfPrenomComplet = Ajouter(L(SupImpressionChoixRenduClient_RS_PrenomComplet));
  FAffProfInitialePrenom = Ajouter(L(SupImpressionChoixRenduClient_RS_InitialePrenom));
}

void TImpChoixRenduClient::AjouterContenuDiplome() {
  AjouterContenuDiplome(L(SupImpressionChoixRenduClient_RS_Promotions));
}

void TImpChoixRenduClient::AjouterContenuDiplome(const std::string& ALabelTitre) {
  if (!AjouterGroupe(FAffDiplome, ALabelTitre)) return;
  AjouterCodeNomLibLong(FAffDiplomeCode, FAffDiplomeNom, FAffDiplomeLibLong);
}

void TImpChoixRenduClient::AjouterContenuTD() {
  if (!AjouterGroupe(FAffTD, L(SupImpressionChoixRenduClient_RS_TD))) return;
  AjouterCodeNomLibLong(FAffTDCode, FAffTDNom, FAffTDLibLong);
}

void TImpChoixRenduClient::AjouterContenuOption() {
  if (!AjouterGroupe(FAffOptions, L(SupImpressionChoixRenduClient_RS_Options))) return;
  AjouterCodeNomLibLong(FAffOptionsCode, FAffOptionsNom, FAffOptionsLibLong);
}

void TImpChoixRenduClient::AjouterContenuSalle() { AjouterContenuSalle(L(SupImpressionChoixRenduClient_RS_Salles)); }

void TImpChoixRenduClient::AjouterContenuSalle(const std::string& ALabelTitre) {
  if (!AjouterGroupe(FAffSalle, ALabelTitre)) return;
  AjouterCodeNomLibLong(FAffSalleCode, FAffSalleNom, FAffSalleLibLong);
  FAffSalleCapacite = Ajouter(L(SupImpressionChoixRenduClient_RS_Capacite));
}

void TImpChoixRenduClient::AjouterContenuRegroupement() {
  if (!AjouterGroupe(FAffRegroupement, L(SupImpressionChoixRenduClient_RS_Regroupements))) return;
  FAffRegroupementCode = Ajouter(L(SupImpressionChoixRenduClient_RS_Code));
  FAffRegroupementNom = Ajouter(L(SupImpressionChoixRenduClient_RS_Nom));
}

void TImpChoixRenduClient::AjouterContenuSite() {
  if (!AjouterGroupe(FAffSite, L(SupImpressionChoixRenduClient_RS_Sites))) return;
  FAffSiteTous = Ajouter(L(SupImpressionChoixRenduClient_RS_SitesTous));
  FAffSiteTousSaufCeluiParDefaut = Ajouter(L(SupImpressionChoixRenduClient_RS_SitesSaufDefaut));
}

void TImpChoixRenduClient::AjouterContenuPonderation() {
  AjouterGroupe(FAffPond, L(SupImpressionChoixRenduClient_RS_Ponderation));
}

void TImpChoixRenduClient::AjouterContenuTypologie() {
  AjouterGroupe(FAffTypologie, L(SupImpressionChoixRenduClient_RS_Typologie));
}

void TImpChoixRenduClient::AjouterContenuMemo() {
  if (FAffMemoLigne >= 0) return;
  AjouterGroupe(FAffMemo, L(SupImpressionChoixRenduClient_RS_Memo));
}

void TImpChoixRenduClient::AjouterContenuMemoLigne() {
  if (FAffMemo >= 0 || !AjouterGroupe(FAffMemoLigne, L(SupImpressionChoixRenduClient_RS_Memo))) return;
  FAffMemoPremiereLigne = Ajouter(L(SupImpressionChoixRenduClient_RS_MemoPremiereLigne));
  FAffMemoToutesLesLignes = Ajouter(L(SupImpressionChoixRenduClient_RS_MemoToutesLesLignes));
}

void TImpChoixRenduClient::AjouterContenuDateSeance(bool AAvecOptionPeriode) {
  if (!AjouterGroupe(FAffDateSeance, L(SupImpressionChoixRenduClient_RS_DateSeance))) return;
  if (AAvecOptionPeriode) FAffDateSeancePeriodeAssociee = Ajouter(L(SupImpressionChoixRenduClient_RS_PeriodeAssociee));
}

void TImpChoixRenduClient::AjouterContenuNumeroSeance() {
  AjouterGroupe(FAffNumeroSeance, L(SupImpressionChoixRenduClient_RS_NumeroSeance));
}

void TImpChoixRenduClient::AjouterContenuEffectif() {
  AjouterGroupe(FAffEffectif, L(SupImpressionChoixRenduClient_RS_Effectif));
}

void TImpChoixRenduClient::AjouterContenuDuree() {
  AjouterGroupe(FAffDuree, L(SupImpressionChoixRenduClient_RS_Duree));
}

void TImpChoixRenduClient::AjouterContenuDureePonderee() {
  AjouterGroupe(FAffDureePonderee, L(SupImpressionChoixRenduClient_RS_DureePonderee));
}

void TImpChoixRenduClient::AjouterContenuAutreDiplome() {
  if (!AjouterGroupe(FAffAutreDiplome, L(SupImpressionChoixRenduClient_RS_AutreDiplome))) return;
  AjouterCodeNomLibLong(FAffAutreDiplomeCode, FAffAutreDiplomeNom, FAffAutreDiplomeLibLong);
}

void TImpChoixRenduClient::AjouterContenuAutreTD() {
  if (!AjouterGroupe(FAffAutreTD, L(SupImpressionChoixRenduClient_RS_AutreTD))) return;
  AjouterCodeNomLibLong(FAffAutreTDCode, FAffAutreTDNom, FAffAutreTDLibLong);
}

void TImpChoixRenduClient::AjouterContenuAutreOption() {
  if (!AjouterGroupe(FAffAutreOption, L(SupImpressionChoixRenduClient_RS_AutreOption))) return;
  AjouterCodeNomLibLong(FAffAutreOptionCode, FAffAutreOptionNom, FAffAutreOptionLibLong);
}

void TImpChoixRenduClient::AjouterContenuAutrePublic() {
  AjouterContenuAutreDiplome();
  AjouterContenuAutreTD();
  AjouterContenuAutreOption();
}

void TImpChoixRenduClient::AjouterContenuSalleDemandee() {
  if (!AjouterGroupe(FAffSalleDemandee, L(SupImpressionChoixRenduClient_RS_SallesDemandees))) return;
  AjouterCodeNomLibLong(FAffSalleDemandeeCode, FAffSalleDemandeeNom, FAffSalleDemandeeLibLong);
  FAffSalleDemandeeCapacite = Ajouter(L(SupImpressionChoixRenduClient_RS_Capacite));
}

void TImpChoixRenduClient::DeployerTree(TRenduCoursZK& ARendCours) {
  using N = IArbreChoixRendu::TNoeud;
  FArbre->Vider();
  TOrdresNodeTreeControl* ordres = ARendCours.FOrdreContenu.get();
  auto titre = [&](int32_t AChamp, bool ACoche, R::TypeContenu AContenu) -> N {
    return FArbre->AjouterNoeud(nullptr, cCaseCocher, ACoche, FLabelsTree[static_cast<size_t>(AChamp)], AChamp, ordres,
                                AContenu, true);
  };
  auto partie = [&](N AParent, int32_t AChamp, TypeControlNoeud AType, bool ACoche) -> N {
    if (AChamp < 0) return nullptr;
    return FArbre->AjouterNoeud(AParent, AType, ACoche, FLabelsTree[static_cast<size_t>(AChamp)], AChamp, nullptr, -1,
                                true);
  };
  // A titled group of "Code", "Nom" ("Libellé" for the subject) and "Libellé long", the name ticked.
  auto codeNomLibLong = [&](int32_t ATitre, bool ACoche, R::TypeContenu AContenu, int32_t ACode, int32_t ANom,
                            int32_t ALibLong) {
    if (ATitre < 0) return;
    const N t = titre(ATitre, ACoche, AContenu);
    partie(t, ACode, cCaseCocherLier, false);
    partie(t, ANom, cCaseCocherLier, true);
    partie(t, ALibLong, cCaseCocherLier, false);
  };
  auto seul = [&](int32_t ATitre, R::TypeContenu AContenu) {
    if (ATitre >= 0) titre(ATitre, false, AContenu);
  };
  codeNomLibLong(FAffMatiere, true, R::impContenuMatiere, FAffMatiereCode, FAffMatiereLibelle, FAffMatiereLibLong);
  if (FAffProf >= 0) {
    const N t = titre(FAffProf, true, R::impContenuEnseignant);
    partie(t, FAffProfCode, cCaseCocherLier, false);
    partie(t, FAffProfCivilite, cCaseCocher, false);
    const N nom = partie(t, FAffProfNom, cCaseCocherLier, true);
    partie(nom, FAffProfNomMajuscule, cCaseCocher, false);
    const N prenom = partie(t, FAffProfPrenom, cCaseCocher, false);
    partie(prenom, FAffProfPrenomComplet, cRadioBouton, true);
    partie(prenom, FAffProfInitialePrenom, cRadioBouton, false);
  }
  if (FAffRegroupement >= 0) {
    const N t = titre(FAffRegroupement, false, R::impContenuRegroupement);
    partie(t, FAffRegroupementCode, cCaseCocherLier, false);
    partie(t, FAffRegroupementNom, cCaseCocherLier, true);
  }
  codeNomLibLong(FAffDiplome, true, R::impContenuDiplome, FAffDiplomeCode, FAffDiplomeNom, FAffDiplomeLibLong);
  codeNomLibLong(FAffTD, false, R::impContenuTD, FAffTDCode, FAffTDNom, FAffTDLibLong);
  codeNomLibLong(FAffOptions, false, R::impContenuOption, FAffOptionsCode, FAffOptionsNom, FAffOptionsLibLong);
  codeNomLibLong(FAffSalle, true, R::impContenuSalle, FAffSalleCode, FAffSalleNom, FAffSalleLibLong);
  if (FAffSite >= 0) {
    const N t = titre(FAffSite, false, R::impContenuSite);
    partie(t, FAffSiteTous, cRadioBouton, false);
    partie(t, FAffSiteTousSaufCeluiParDefaut, cRadioBouton, true);
  }
  seul(FAffDuree, R::impContenuDuree);
  seul(FAffDureePonderee, R::impContenuDureePonderee);
  seul(FAffPond, R::impContenuPonderation);
  seul(FAffTypologie, R::impContenuTypologie);
  if (FAffMemo >= 0) {
    seul(FAffMemo, R::impContenuMemo);
  } else if (FAffMemoLigne >= 0) {
    const N t = titre(FAffMemoLigne, false, R::impContenuMemoLigne);
    partie(t, FAffMemoPremiereLigne, cRadioBouton, true);
    partie(t, FAffMemoToutesLesLignes, cRadioBouton, false);
  }
  seul(FAffEffectif, R::impContenuEffectif);
  if (FAffDateSeance >= 0) {
    const N t = titre(FAffDateSeance, false, R::impContenuDateSeance);
    partie(t, FAffDateSeancePeriodeAssociee, cCaseCocher, false);
  }
  seul(FAffNumeroSeance, R::impContenuNumeroSeance);
  codeNomLibLong(FAffAutreDiplome, true, R::impContenuAutreDiplome, FAffAutreDiplomeCode, FAffAutreDiplomeNom,
                 FAffAutreDiplomeLibLong);
  codeNomLibLong(FAffAutreTD, true, R::impContenuAutreTD, FAffAutreTDCode, FAffAutreTDNom, FAffAutreTDLibLong);
  codeNomLibLong(FAffAutreOption, true, R::impContenuAutreOption, FAffAutreOptionCode, FAffAutreOptionNom,
                 FAffAutreOptionLibLong);
  codeNomLibLong(FAffSalleDemandee, false, R::impContenuSalleDemandee, FAffSalleDemandeeCode, FAffSalleDemandeeNom,
                 FAffSalleDemandeeLibLong);
}

void TImpChoixRenduClient::InitialiserTreeSelonRendu(const TRenduCoursZK& ARenduCours) {
  for (const TCorrespondance& c : Correspondances()) {
    const int32_t ident = this->*c.Champ;
    if (ident >= 0 && FArbre->Existe(ident)) FArbre->CocherNoeud(ident, c.Lire(ARenduCours));
  }
}

void TImpChoixRenduClient::InitialiserRenduSelon(TRenduCoursZK& ARenduCours, bool AAvecValidite) {
  for (int32_t i = 0; i < Count(); ++i) {
    if (!FArbre->Existe(i)) continue;
    InitialiseUneInfoDansRendu(i, FArbre->EstCoche(i) && (!AAvecValidite || FArbre->EstValide(i)), ARenduCours);
  }
}

void TImpChoixRenduClient::InitialiserRenduSelonTree(TRenduCoursZK& ARenduCours) {
  InitialiserRenduSelon(ARenduCours, true);
}

void TImpChoixRenduClient::InitialiserRenduSelonTreeCheck(TRenduCoursZK& ARenduCours) {
  InitialiserRenduSelon(ARenduCours, false);
}

void TImpChoixRenduClient::InitialiseUneInfoDansRendu(int32_t AInfo, bool AVal, TRenduCoursZK& ARenduCours) {
  if (AInfo < 0) return;
  for (const TCorrespondance& c : Correspondances())
    if (this->*c.Champ == AInfo) return c.Ecrire(ARenduCours, AVal);
}

void TImpChoixRenduClient::DeployerTreePourGrille(TypeGenreRessourceImp AGenreImp, TRenduCoursZK& ARenduCours,
                                                  const TypeListeContenus& AListe, bool AAvecDateSeance,
                                                  bool AAvecDateOptionPeriode, bool AAvecSites) {
  Reinitialiser();
  AjouterListe(AListe);
  if (AGenreImp != MatiereImp) AjouterContenuMatiere();
  if (AGenreImp == ProfesseurImp)
    AjouterContenuEnseignant(L(SupImpressionChoixRenduClient_RS_Autres) + " " +
                             L(SupImpressionChoixRenduClient_RS_EnseignantsMinuscule));
  else
    AjouterContenuEnseignant();
  if (AGenreImp != GroupeImp) AjouterContenuRegroupement();
  if (AGenreImp != ClasseImp && AGenreImp != PartieImp) AjouterContenuDiplome();
  if (AGenreImp == SalleImp) {
    AjouterContenuSalle(L(SupImpressionChoixRenduClient_RS_Autres) + " " +
                        L(SupImpressionChoixRenduClient_RS_SallesMinuscule));
  } else {
    AjouterContenuSalle();
    AjouterContenuSalleDemandee();
  }
  if (AAvecSites) AjouterContenuSite();
  if (AAvecDateSeance) AjouterContenuDateSeance(AAvecDateOptionPeriode);
  if (AGenreImp == ClasseImp || AGenreImp == PartieImp || AGenreImp == EleveImp) AjouterContenuAutrePublic();
  DeployerTree(ARenduCours);
  InitialiserTreeSelonRendu(ARenduCours);
}

void TImpChoixRenduClient::DeployerTreeTitre() {
  using N = IArbreChoixRendu::TNoeud;
  FArbre->Vider();
  auto noeud = [&](N AParent, int32_t AChamp, TypeControlNoeud AType, bool ACoche) -> N {
    if (AChamp < 0) return nullptr;
    return FArbre->AjouterNoeud(AParent, AType, ACoche, FLabelsTree[static_cast<size_t>(AChamp)], AChamp, nullptr, -1,
                                true);
  };
  if (FAffProf >= 0) {
    noeud(nullptr, FAffProfCode, cCaseCocher, false);
    noeud(nullptr, FAffProfCivilite, cCaseCocher, false);
    const N nom = noeud(nullptr, FAffProfNom, cCaseCocher, true);
    noeud(nom, FAffProfNomMajuscule, cCaseCocher, false);
    const N prenom = noeud(nullptr, FAffProfPrenom, cCaseCocher, false);
    noeud(prenom, FAffProfPrenomComplet, cRadioBouton, true);
    noeud(prenom, FAffProfInitialePrenom, cRadioBouton, false);
  } else if (FAffDiplome >= 0) {
    noeud(nullptr, FAffDiplomeCode, cCaseCocher, false);
    noeud(nullptr, FAffDiplomeNom, cCaseCocher, true);
    noeud(nullptr, FAffDiplomeLibLong, cCaseCocher, false);
  } else if (FAffSalle >= 0) {
    noeud(nullptr, FAffSalleCode, cCaseCocher, false);
    noeud(nullptr, FAffSalleNom, cCaseCocher, true);
    noeud(nullptr, FAffSalleLibLong, cCaseCocher, false);
    noeud(nullptr, FAffSalleCapacite, cCaseCocher, false);
  } else if (FAffMatiere >= 0) {
    noeud(nullptr, FAffMatiereCode, cCaseCocher, false);
    noeud(nullptr, FAffMatiereLibelle, cCaseCocher, true);
    noeud(nullptr, FAffMatiereLibLong, cCaseCocher, false);
  }
}

}  // namespace korvo
