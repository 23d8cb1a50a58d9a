#include "planning/importexport/SupImportExportEleve.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <type_traits>

#include "CommunProduits/ImportExport/ChampsDatesListesFamilles.h"
#include "CommunProduits/ImportExport/ChampsImportExport.h"
#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Reglages/PaysEdition.h"
#include "planning/importexport/SupExportUtilitaires.h"
#include "planning/importexport/SupImportExportChampsZK.h"
#include "planning/importexport/SupImportExportOptionsZK.h"
#include "planning/importexport/SupImportExportRecherchesZK.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesCommun.h"
#include "planning/requetes/RequetesEleves.h"
#include "planning/requetes/RequetesVisuEleve.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_ServiceEleve.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Lieu.h"
#include "planning/schema/TableZK_ModaliteAdmission.h"
#include "planning/schema/TableZK_Pays.h"
#include "planning/schema/TableZK_Province.h"
#include "planning/schema/TableZK_PublicationSurInternet.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "planning/schema/TableZK_Responsables.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/Type_GenresReferences.h"
#include "planning/services/AccesServicesZK.h"

namespace korvo {

using champs::Champ;
using champs::Declarer;
using champs::Liste;

namespace {

std::string NomLieu(const TBaseXiZK& B, uint32_t ALieu) {
  const TypeLieu* l = ALieu ? B.XiLieu->Contenu(ALieu) : nullptr;
  return l ? l->Libelle : std::string();
}
std::string NomPays(const TBaseXiZK& B, uint32_t APays) {
  const TypePays* p = APays ? B.XiPays->Contenu(APays) : nullptr;
  return p ? p->Nom : std::string();
}
std::string NationalitePays(const TBaseXiZK& B, uint32_t APays) {
  const TypePays* p = APays ? B.XiPays->Contenu(APays) : nullptr;
  return p ? p->Nationalite : std::string();
}
std::string NomCivilite(const TBaseXiZK& B, uint32_t ACivilite) {
  const TypeCivilite* c = ACivilite ? B.XiCivilite->Contenu(ACivilite) : nullptr;
  return c ? c->Nom : std::string();
}
std::string NomProvince(const TBaseXiZK& B, uint32_t AProvince) {
  const TypeProvince* p = AProvince ? B.XiProvince->Contenu(AProvince) : nullptr;
  return p ? p->Nom : std::string();
}
std::string LibelleAdmission(const TBaseXiZK& B, uint32_t AModalite) {
  const TypeModaliteAdmission* m = AModalite ? B.XiModaliteAdmission->Contenu(AModalite) : nullptr;
  return m ? m->Libelle : std::string();
}

// The student's guardian relations in the order of the relation key (guardian number).
std::vector<uint32_t> RelationsResponsables(TBaseXiZK& B, uint32_t AEleve) {
  TypeRelationEleveResponsable cle;
  cle.NumeroEleve = AEleve;
  return B.XiRelationEleveResponsable->IndexEleveResponsable->NumerosDeCle(cle, 1).Items();
}

uint32_t RelationResponsable(TBaseXiZK& B, uint32_t AEleve, uint32_t AResponsable) {
  TypeRelationEleveResponsable cle;
  cle.NumeroEleve = AEleve;
  cle.NumeroResponsable = AResponsable;
  return B.XiRelationEleveResponsable->IndexEleveResponsable->PremierNumeroDeCle(cle, 2);
}

// The entry dates of the promotion list: the export's text for an entry at the start of the year reads as no date.
class TChampImportDatesEntreePromo : public TChampImportListeDate {
  KORVO_CLASSE(TChampImportDatesEntreePromo, TChampImportListeDate)
 public:
  using TChampImportListeDate::TChampImportListeDate;
  void SetFrom(const std::string& AVal, TypeFormatImportExport AFormat, bool AAutoCorrection) override {
    TChampImportListe::SetFrom(AVal, AFormat, AAutoCorrection);
    const std::string debut = LireChaine(RequetesVisuEleve_RS_DebutAnnee);
    bool remplacee = false;
    for (std::string& v : FVal)
      if (Rogner(v) == debut) {
        v.clear();
        remplacee = true;
      }
    // Joined again with the separator the list reading took.
    TChampImportListeDate::SetFrom(remplacee ? StrValeur() : AVal, AFormat, AAutoCorrection);
  }
};

bool EstTrimVide(const std::string& ATexte) {
  return std::all_of(ATexte.begin(), ATexte.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

}  // namespace

// ---- Student export ----

void TExportEleve::DeclarerResponsable(TChampsResponsable& AChamps, const std::string& APrefixe) {
  // Field names "R1_..." and column titles "R1...".
  const std::string n = APrefixe + "_";
  auto chaine = [&](const std::string& ANom, const std::string& ATitre) {
    return Declarer<TChampExportString>(*this, n + ANom, APrefixe + ATitre, false);
  };
  AChamps.Civilite = chaine("Civilite", "CIVILITE");
  AChamps.Nom = chaine("Nom", "NOM");
  AChamps.Prenom = chaine("Prenom", "PRENOM");
  AChamps.Parente = Declarer<TChampExportParenteZK>(*this, n + "Parente", APrefixe + "PARENTE", false);
  AChamps.Profession = Declarer<TChampExportProfessionZK>(*this, n + "Profession", APrefixe + "PROFESS", false);
  AChamps.Situation = Declarer<TChampExportSituationZK>(*this, n + "Situation", APrefixe + "SITUATI", false);
  for (int i = 0; i < 4; ++i)
    AChamps.Adresse[i] = chaine("AD" + std::to_string(i + 1), "ADRESSE" + std::to_string(i + 1));
  AChamps.CodePostal = chaine("CP", "CP");
  AChamps.Ville = chaine("Ville", "VILLE");
  AChamps.Province = EditionItalienne()
                         ? Declarer<TChampExportProvinceZK>(*this, n + "Province", APrefixe + "PROVINCE", false)
                         : nullptr;
  AChamps.Pays = chaine("Pays", "PAYS");
  AChamps.Email = chaine("Email", "EMAIL");
  AChamps.Fixe = chaine("Fixe", "FIXE");
  AChamps.Portable = Declarer<TChampExportPortableZK>(*this, n + "Portable", APrefixe + "PORTABLE", false);
  AChamps.IndPort = Declarer<TChampExportPortableZK>(*this, n + "IndPort", APrefixe + "PORTINDI", false);
  AChamps.Bureau = chaine("Bureau", "BUREAU");
  AChamps.SMS = Declarer<TChampExportBoolean>(*this, n + "SMS", APrefixe + "SMS", false);
  AChamps.Courrier = Declarer<TChampExportBoolean>(*this, n + "Courrier", APrefixe + "COURRIER", false);
}

void TExportEleve::DeclarerChamps() {
  TExportZK::DeclarerChamps();
  FNumero = Declarer<TChampExportString>(*this, "NUMERO", "NUMERO", false);
  FEleve = Declarer<TChampExportEtudiants>(
      *this, "Eleve", TypeChampsRessource(tresCivilite | tresNom | tresPrenom | tresUID | tresCAS | tresCode));
  FNomJF = Declarer<TChampExportString>(*this, "NOMJF", "NOMJF", false);
  FDateNaiss = Declarer<TChampExportDate>(*this, "DATEDENAIS", "DATEDENAIS", false);
  FLieuNaiss = Declarer<TChampExportString>(*this, "LIEUNAISS", "LIEUNAISS", false);
  FNation = Declarer<TChampExportString>(*this, "NATIONALIT", "NATIONALIT", false);
  FSexe = Declarer<TChampExportSexe>(*this, "SEXE", "SEXE", false);
  FEmail = Declarer<TChampExportString>(*this, "EMAIL", "EMAIL", false);
  for (int i = 0; i < 4; ++i) {
    const std::string nom = "ADRESSE" + std::to_string(i + 1);
    FAdresse[i] = Declarer<TChampExportString>(*this, nom, nom, false);
  }
  FCodePostal = Declarer<TChampExportString>(*this, "CP", "CP", false);
  FVille = Declarer<TChampExportString>(*this, "VILLE", "VILLE", false);
  FProvince = EditionItalienne() ? Declarer<TChampExportProvinceZK>(*this, "PROVINCE", "PROVINCE", false) : nullptr;
  FPays = Declarer<TChampExportString>(*this, "PAYS", "PAYS", false);
  FFixe = Declarer<TChampExportString>(*this, "FIXE", "FIXE", false);
  FPortable = Declarer<TChampExportPortableZK>(*this, "PORTABLE", "PORTABLE", false);
  FPortIndic = Declarer<TChampExportPortableZK>(*this, "PORTINDIC", "PORTINDIC", false);
  FAvecSMS = Declarer<TChampExportBoolean>(*this, "AvecSMS", "SMS", false);
  FNumNation = Declarer<TChampExportString>(*this, "NUMERONATI", "NUMERONATI", false);
  FPromotions = Declarer<TChampExportPromotionsDEleve>(*this, "Promotions");
  FRedouble = Declarer<TChampExportBoolean>(*this, "REDOUBLANT", "REDOUBLANT", false);
  FCursus = Declarer<TChampExportString>(*this, "CURSUS", "FORM_ANTE", false);
  FAdmission = Declarer<TChampExportAdmissionZK>(*this, "MODEADMISS", "MODEADMISS", false);
  FIdCnx = Declarer<TChampExportString>(*this, "IdCnx", "IDCNX", false);
  FFamille = Declarer<TChampExportFamillesZK>(*this, "FAMILLE", false, GF_Eleves, "FAMILLE");
  DeclarerResponsable(FResp1, "R1");
  DeclarerResponsable(FResp2, "R2");
}

std::vector<std::string> TExportEleve::GetNomRefChampsParNomColonneAffichage(const std::string&) { return {}; }

TListeViewImportExportChamps TExportEleve::ConstruireListeViewChamps() {
  TListeViewImportExportChamps liste = {{"NUMERO", "N° d'étudiant", 10},
                                        {"Eleve", "", 0},
                                        {"CIV", "Civilité", 25},
                                        {"NOM", "Nom", 30},
                                        {"NOMJF", "Nom de jeune fille", 30},
                                        {"PRENOM", "Prénom", 25},
                                        {"DATEDENAIS", "Né(e) le", 10},
                                        {"LIEUNAISS", "Lieu naissance", 30},
                                        {"NATIONALIT", "Nationalité", 30},
                                        {"SEXE", "Sexe", 4},
                                        {"NUMERONATI", "Numéro national", 16},
                                        {"ADRESSE1", "Adresse 1", 60},
                                        {"ADRESSE2", "Adresse 2", 60},
                                        {"ADRESSE3", "Adresse 3", 60},
                                        {"ADRESSE4", "Adresse 4", 60},
                                        {"CP", "Code postal", 8},
                                        {"VILLE", "Ville", 30},
                                        {"PROVINCE", "Province", 2},
                                        {"PAYS", "Pays", 30},
                                        {"EMAIL", "Adresse e-mail", 60},
                                        {"FIXE", "Téléphone fixe", 20},
                                        {"PORTABLE", "Téléphone portable", 20},
                                        {"PORTINDIC", "Téléphone portable avec indicatif", 40},
                                        {"AvecSMS", "Accepte les SMS", 6},
                                        {"Promotions", "Promotion", 0},
                                        {"CODEPROMO", "Code", 255},
                                        {"PROMOTION", "Nom", 255},
                                        {"ID_EXT_PRO", "UID-Identifiant", 255},
                                        {"DtINPROMO", "Date d'entrée", 255},
                                        {"DtOUTPROMO", "Date de sortie", 255},
                                        {"REDOUBLANT", "Redoublant", 10},
                                        {"CURSUS", "Formation antérieure", 60},
                                        {"MODEADMISS", "Modalité d'admission", 60},
                                        {"FAMILLE", "Famille", 62},
                                        {"CAS", "Identifiant CAS", 80},
                                        {"NEW_CAS", "Nouvel identifiant CAS", 80},
                                        {"UID", "UID-Identifiant", 80},
                                        {"NEW_UID", "Nouvel UID-Identifiant", 80},
                                        {"IdCnx", "Identifiant de connexion", 80},
                                        {"MDP", "Mot de passe", 50}};
  for (const char* r : {"R1", "R2"}) {
    const std::string p = std::string(r) + "_";
    const TListeViewImportExportChamps responsable = {{p + "Civilite", "Civilité", 25},
                                                      {p + "Nom", "Nom", 30},
                                                      {p + "Prenom", "Prénom", 25},
                                                      {p + "Parente", "Lien de parenté", 30},
                                                      {p + "Profession", "Profession", 30},
                                                      {p + "Situation", "Situation professionnelle", 30},
                                                      {p + "AD1", "Adresse 1", 60},
                                                      {p + "AD2", "Adresse 2", 60},
                                                      {p + "AD3", "Adresse 3", 60},
                                                      {p + "AD4", "Adresse 4", 60},
                                                      {p + "CP", "Code postal", 8},
                                                      {p + "Ville", "Ville", 30},
                                                      {p + "Province", "Province", 2},
                                                      {p + "Pays", "Pays", 30},
                                                      {p + "Email", "Adresse e-mail", 60},
                                                      {p + "Fixe", "Téléphone fixe", 20},
                                                      {p + "Portable", "Téléphone portable", 20},
                                                      {p + "IndPort", "Téléphone portable avec indicatif", 40},
                                                      {p + "Bureau", "Téléphone du bureau", 20},
                                                      {p + "SMS", "Accepte les SMS", 30},
                                                      {p + "Courrier", "Destinataires des courriers", 30}};
    liste.insert(liste.end(), responsable.begin(), responsable.end());
  }
  liste = TChampExportEtudiants::RemplacerRacineListeViewChamps("Eleve", liste, "");
  return TChampExportPromotionsDEleve::RemplacerRacineListeViewChamps("Promotions", liste);
}

void TExportEleve::SetListeEtudiants(std::vector<uint32_t> AEleves) {
  FListeEtudiants = std::move(AEleves);
  FSelectionDonnee = true;
}

void TExportEleve::InitialiserExport(TCibleExport&) {
  TChampImportExport::SetLocaleMode(1024);
  FCptData = 0;
  FCptSsLigne = 1;
  // Without a selection handed over, an interactive run exports every student as an automatic one does.
  if (FSurExportAutomatique || !FSelectionDonnee)
    FListeEtudiants = FXiBase->XiEleve->IndexIdentifiant->Numeros().Items();
  // Family sub-lines make the line count unknown beforehand.
  SetNombreTuple(-1);
}

void TExportEleve::RemplirResponsable(TChampsResponsable& AChamps, uint32_t ARelation) {
  TBaseXiZK& b = *FXiBase;
  const TypeRelationEleveResponsable* rel = ARelation ? b.XiRelationEleveResponsable->Contenu(ARelation) : nullptr;
  const TypeResponsable* r = rel ? b.XiResponsable->Contenu(rel->NumeroResponsable) : nullptr;
  const TypeResponsable vide;
  const TypeResponsable& p = r ? *r : vide;
  AChamps.Civilite->SetVal(NomCivilite(b, p.NumeroCivilite));
  AChamps.Nom->SetVal(p.Nom);
  AChamps.Prenom->SetVal(p.Prenoms);
  AChamps.Parente->SetValeur(r ? rel->NumeroLienParente : 0);
  AChamps.Profession->SetValeur(p.NumeroProfession);
  AChamps.Situation->SetValeur(p.NumeroSituation);
  const std::string* adresses[4] = {&p.Adresse.Adresse1, &p.Adresse.Adresse2, &p.Adresse.Adresse3, &p.Adresse.Adresse4};
  for (int i = 0; i < 4; ++i) AChamps.Adresse[i]->SetVal(*adresses[i]);
  AChamps.CodePostal->SetVal(p.Adresse.CodePostal);
  AChamps.Ville->SetVal(NomLieu(b, p.Adresse.Ville));
  if (AChamps.Province) AChamps.Province->SetValeur(p.Adresse.NumeroProvince);
  AChamps.Pays->SetVal(NomPays(b, p.Adresse.NumeroPays));
  AChamps.Email->SetVal(p.EMail);
  AChamps.Fixe->SetVal(p.TelephoneFixe);
  AChamps.Portable->SetValeur(p.TelephonePortable.Numero, p.TelephonePortable.Indicatif, false);
  AChamps.IndPort->SetValeur(p.TelephonePortable.Numero, p.TelephonePortable.Indicatif, true);
  AChamps.Bureau->SetVal(p.TelephoneBureau);
  AChamps.SMS->SetVal(p.SMSAutorise);
  AChamps.Courrier->SetVal(p.DestinataireEnvoiInfo);
}

void TExportEleve::RemplirEleve(TCibleExport& ACible, uint32_t AEleve) {
  TBaseXiZK& b = *FXiBase;
  const TypeEleve& e = *b.XiEleve->Contenu(AEleve);
  FEleve->SetUneValeur(b, AEleve);
  FNomJF->SetVal(e.NomJF);
  FDateNaiss->SetVal(e.InfoNaissance.Date.Valeur());
  FLieuNaiss->SetVal(NomLieu(b, e.InfoNaissance.NumeroLieu));
  FNation->SetVal(NationalitePays(b, e.InfoNaissance.Nationalite));
  FSexe->SetValeur(e.InfoNaissance.Sexe);
  FEmail->SetVal(e.Email);
  const std::string* adresses[4] = {&e.Adresse.Adresse1, &e.Adresse.Adresse2, &e.Adresse.Adresse3, &e.Adresse.Adresse4};
  for (int i = 0; i < 4; ++i) FAdresse[i]->SetVal(*adresses[i]);
  FCodePostal->SetVal(e.Adresse.CodePostal);
  FVille->SetVal(NomLieu(b, e.Adresse.Ville));
  if (FProvince) FProvince->SetValeur(e.Adresse.NumeroProvince);
  FPays->SetVal(NomPays(b, e.Adresse.NumeroPays));
  FFixe->SetVal(e.Telephone.Fixe);
  FPortable->SetValeur(e.Telephone.Portable.Numero, e.Telephone.Portable.Indicatif, false);
  FPortIndic->SetValeur(e.Telephone.Portable.Numero, e.Telephone.Portable.Indicatif, true);
  FAvecSMS->SetVal(e.AvecReceptionSMS);
  FNumNation->SetVal(e.NumeroNational);
  const auto* options = dynamic_cast<const TOptionsFormatExportZK*>(&ACible.GetOptionsFormat());
  FPromotions->SetPromoEleve(b, AEleve, options && options->NomCompletTDOptions,
                             !options || options->UniquementPromotion);
  FRedouble->SetVal(e.InfoAnnee.Redoublant);
  FCursus->SetVal(e.InfoAnnee.Cursus);
  FAdmission->SetValeur(e.InfoAnnee.NumeroModaliteAdmission);
  FFamille->SetValeur(ACible.GetOptionsFormat(), AEleve, -1);
  FIdCnx->SetVal(RequetesZK(b)->VisuEleve->IdentifiantConnexionEleve(AEleve));
  const std::vector<uint32_t> relations = RelationsResponsables(b, AEleve);
  RemplirResponsable(FResp1, relations.size() > 0 ? relations[0] : 0);
  RemplirResponsable(FResp2, relations.size() > 1 ? relations[1] : 0);
}

bool TExportEleve::ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport&) {
  const bool uneParLigne = ACible.GetOptionsFormat().OptionListe == TypeFormatExportListe::tfelUneParLigne;
  const bool sousLigne = AvancerLigneParFamille(FCptData, FCptSsLigne, uneParLigne, FFamille->GetNombreLignes());
  // Students deleted since the list was taken are passed over.
  while (!sousLigne && FCptData <= static_cast<int32_t>(FListeEtudiants.size()) &&
         !FXiBase->XiEleve->Contenu(FListeEtudiants[static_cast<size_t>(FCptData - 1)]))
    ++FCptData;
  if (FCptData > static_cast<int32_t>(FListeEtudiants.size())) return false;
  FNumero->SetVal(NumeroLigne(FCptData, FCptSsLigne, uneParLigne));
  if (!sousLigne) RemplirEleve(ACible, FListeEtudiants[static_cast<size_t>(FCptData - 1)]);
  if (uneParLigne) FFamille->SetCurrentFamille(FCptSsLigne - 1);
  return true;
}

// ---- Student import ----

std::vector<std::unique_ptr<TChampImportExport>> ChampsImportResponsable(TImportEleve::TImportResponsable& AResp,
                                                                         const std::string& APrefixe, bool AParent) {
  const std::string& p = APrefixe;
  std::vector<std::unique_ptr<TChampImportExport>> sous;
  sous.push_back(Champ(AResp.Nom, p + "Nom", true, 30));
  if (AParent) {
    sous.push_back(Champ(AResp.Prenom, p + "Prenom", true, 25));
    sous.push_back(Champ(AResp.Civilite, p + "Civilite", false, 25));
    AResp.Parente = nullptr;
  } else {
    sous.push_back(Champ(AResp.Civilite, p + "Civilite", false, 25));
    sous.push_back(Champ(AResp.Prenom, p + "Prenom", true, 25));
    sous.push_back(Champ(AResp.Parente, p + "Parente", false, 30));
  }
  sous.push_back(Champ(AResp.Profession, p + "Profession", false, 30));
  sous.push_back(Champ(AResp.Situation, p + "Situation", false, 30));
  sous.push_back(Champ(AResp.Adresse1, p + "AD1", false, 60));
  sous.push_back(Champ(AResp.Adresse2, p + "AD2", false, 60));
  sous.push_back(Champ(AResp.Adresse3, p + "AD3", false, 60));
  sous.push_back(Champ(AResp.Adresse4, p + "AD4", false, 60));
  sous.push_back(Champ(AResp.CodePostal, p + "CP", false, 8));
  sous.push_back(Champ(AResp.Ville, p + "Ville", false, 30));
  AResp.Province = nullptr;
  if (EditionItalienne()) sous.push_back(Champ(AResp.Province, p + "Province", false, 2));
  sous.push_back(Champ(AResp.Pays, p + "Pays", false, 30));
  sous.push_back(Champ(AResp.Email, p + "Email", false, 60));
  sous.push_back(Champ(AResp.TelFixe, p + "Fixe", false, 20));
  sous.push_back(Champ(AResp.Portable, p + "Portable", false, 20));
  sous.push_back(Champ(AResp.Bureau, p + "Bureau", false, 20));
  sous.push_back(Champ(AResp.SMS, p + "SMS", false));
  sous.push_back(Champ(AResp.Courrier, p + "Courrier", false));
  return sous;
}

void TImportEleve::DeclarerChamps() {
  TImportZK::DeclarerChamps();
  TBaseXiZK& b = *FXiBase;
  AjouterChamp(TChampImportExport::CreateComposite(
      "IDOUNOM", true,
      Liste(Champ(FCAS, "CAS", false, 80), Champ(FIdent, "UID", false, 80), Champ(FNom, "NOM", false, 30))));
  FNewId = FNewCAS = FIdCnx = FMdp = nullptr;
  if (EstAdministrateur() || FSurImportAutomatique) {
    AjouterChamp(Champ(FNewId, "NEW_UID", false, 80));
    AjouterChamp(Champ(FNewCAS, "NEW_CAS", false, 80));
    AjouterChamp(Champ(FIdCnx, "IdCnx", false, 80));
    // At least the published password length (8 when none), itself kept within the maximum of 50.
    const uint32_t longueur = b.XiPublicationSurInternet ? b.XiPublicationSurInternet->GetLongueurMotDePasse() : 0;
    const auto minimum = static_cast<int32_t>(longueur == 0 ? 8 : std::min<uint32_t>(longueur, 50));
    AjouterChamp(Champ(FMdp, "MDP", false, 50, minimum));
  }
  AjouterChamp(Champ(FCivilite, "CIV", false, 25));
  AjouterChamp(Champ(FNomJF, "NOMJF", false, 30));
  AjouterChamp(Champ(FPrenom, "PRENOM", false, 25));
  AjouterChamp(Champ(FDateNaiss, "DATEDENAIS", false));
  AjouterChamp(Champ(FLieuNaiss, "LIEUNAISS", false, 30));
  AjouterChamp(Champ(FNation, "NATIONALIT", false, 30));
  AjouterChamp(Champ(FSexe, "SEXE", false));
  AjouterChamp(Champ(FEmail, "EMAIL", false, 60));
  AjouterChamp(Champ(FAdresse1, "ADRESSE1", false, 60));
  AjouterChamp(Champ(FAdresse2, "ADRESSE2", false, 60));
  AjouterChamp(Champ(FAdresse3, "ADRESSE3", false, 60));
  AjouterChamp(Champ(FAdresse4, "ADRESSE4", false, 60));
  AjouterChamp(Champ(FCodePostal, "CP", false, 8));
  AjouterChamp(Champ(FVille, "VILLE", false, 30));
  FProvince = nullptr;
  if (EditionItalienne()) AjouterChamp(Champ(FProvince, "PROVINCE", false, 2));
  AjouterChamp(Champ(FPays, "PAYS", false, 30));
  AjouterChamp(Champ(FTelFixe, "FIXE", false, 20));
  AjouterChamp(Champ(FPortable, "PORTABLE", false, 20));
  AjouterChamp(Champ(FAvecSMS, "AvecSMS", false));
  AjouterChamp(Champ(FNumNation, "NUMERONATI", false, 16));
  auto entrees = std::make_unique<TChampImportDatesEntreePromo>("DtINPROMO", false);
  FDiplomeDtDeb = entrees.get();
  AjouterChamp(TChampImportExport::CreateComposite(
      "DIPLOME", false,
      Liste(Champ(FDiplomeCode, "CODEPROMO", false), std::move(entrees), Champ(FDiplomeDtFin, "DtOUTPROMO", false),
            TChampImportExport::CreateComposite(
                "IDDIPLOME", true,
                Liste(Champ(FDiplomeID, "ID_EXT_PRO", false, TChampImportPromotionsZK::TailleMaxValeur),
                      Champ(FDiplomeNom, "PROMOTION", false))))));
  AjouterChamp(Champ(FRedouble, "REDOUBLANT", false));
  AjouterChamp(Champ(FCursus, "CURSUS", false, 60));
  AjouterChamp(Champ(FAdmission, "MODEADMISS", false, 60));
  AjouterChamp(Champ(FFamille, "FAMILLE", GF_Eleves, false));
  AjouterChamp(TChampImportExport::CreateComposite("RESP1", false, ChampsImportResponsable(Resp1, "R1_", false)));
  AjouterChamp(TChampImportExport::CreateComposite("RESP2", false, ChampsImportResponsable(Resp2, "R2_", false)));
}

void TImportEleve::PreparerImport(TOptionsFormatImportExport& AOptions) {
  const auto* options = dynamic_cast<const TOptionsFormatImportZK*>(&AOptions);
  FDetruireAffectationEtudiant = options && options->DetruireAffectationEtudiant;
}

void TImportEleve::InitialiserImport(TCorrespondanceImport& ACorresp) {
  TImportZK::InitialiserImport(ACorresp);
  FNbLigneIgnoree = 0;
  FFamille->InitialiserImport(ACorresp);
}

void TImportEleve::ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) {
  CompterCreationsFamilles(*FFamille);
}

namespace {

// Whether the mapping gives the field and the line fills it.
bool Renseigne(const TCorrespondanceImport& ACorresp, const TChampImportExport* AChamp) {
  return AChamp && ACorresp.EstAssocie(AChamp) && AChamp->ValeurEstRenseignee();
}

bool Associe(const TCorrespondanceImport& ACorresp, const TChampImportExport* AChamp) {
  return AChamp && ACorresp.EstAssocie(AChamp);
}

}  // namespace

bool TImportEleve::Admis(const TypeEleve& AEleve) const {
  bool nomDiffere = false;
  if (!FNom->Val().empty())
    nomDiffere = EnMajuscules(FNom->Val()) != EnMajuscules(AEleve.Nom);
  else if (FPrenom->ValeurEstRenseignee())
    nomDiffere = EnMajuscules(FPrenom->Val()) != EnMajuscules(AEleve.Prenom);
  const bool dateDiffere = FDateNaiss->ValeurEstRenseignee() && FDateNaiss->Val() != AEleve.InfoNaissance.Date.Valeur();
  return !(nomDiffere && dateDiffere);
}

uint32_t TImportEleve::TrouverOuCreerParNom(bool& ACree, bool& AHomonyme) {
  TBaseXiZK& b = *FXiBase;
  const std::string nom = EnMajuscules(FNom->Val());
  if (nom.empty()) return 0;
  const bool avecPrenom = FPrenom->ValeurEstRenseignee();
  const bool avecDate = FDateNaiss->ValeurEstRenseignee();
  const std::string prenom = EnMajuscules(FPrenom->Val());
  const double date = FDateNaiss->Val();
  std::vector<uint32_t> memeNom;
  for (uint32_t n : b.XiEleve->Numeros().Items())
    if (const TypeEleve* e = b.XiEleve->Contenu(n); e && EnMajuscules(e->Nom) == nom) memeNom.push_back(n);
  auto eleve = [&](uint32_t n) -> const TypeEleve& { return *b.XiEleve->Contenu(n); };
  auto memeDate = [&](uint32_t n) { return eleve(n).InfoNaissance.Date.Valeur() == date; };
  auto memePrenom = [&](uint32_t n) { return EnMajuscules(eleve(n).Prenom) == prenom; };
  auto avecSaDate = [&](uint32_t n) { return eleve(n).InfoNaissance.Date.Valeur() > 0; };
  auto sansPrenom = [&](uint32_t n) { return EstTrimVide(eleve(n).Prenom); };
  auto seul = [&](auto&& APredicat) -> uint32_t {
    uint32_t trouve = 0;
    int nombre = 0;
    for (uint32_t n : memeNom)
      if (APredicat(n)) {
        trouve = n;
        ++nombre;
      }
    return nombre == 1 ? trouve : 0;
  };
  auto creer = [&](bool AHomonymeCree) -> uint32_t {
    const bool sexe = FSexe->Val();
    if (!AppelServiceImport<IServiceEleve>(b, "IServiceEleve.Creer", [&](IServiceEleve& s) {
          uint32_t cree = 0;
          s.Creer(FNom->Val(), FPrenom->Val(), TDateTime(date), sexe, cree);
        }))
      return 0;
    const uint32_t n = b.XiEleve->TrouverParNomPrenomEtDate(FNom->Val(), FPrenom->Val(), TDateTime(date));
    ACree = n != 0;
    AHomonyme = ACree && AHomonymeCree;
    return n;
  };
  if (memeNom.empty()) return creer(false);
  if (!avecPrenom && !avecDate) return memeNom.size() == 1 ? memeNom.front() : creer(true);
  if (avecDate && !avecPrenom) {
    if (const uint32_t n = seul(memeDate)) return n;
    if (memeNom.size() == 1 && avecSaDate(memeNom.front())) return memeNom.front();
    return creer(true);
  }
  if (avecPrenom && !avecDate) {
    if (const uint32_t n = seul(memePrenom)) return n;
    if (memeNom.size() == 1 && sansPrenom(memeNom.front())) return memeNom.front();
    return creer(true);
  }
  for (uint32_t n : memeNom)
    if (memePrenom(n) && memeDate(n)) return n;
  if (const uint32_t n = seul([&](uint32_t m) { return avecSaDate(m) && sansPrenom(m); })) return n;
  const bool homonyme =
      std::any_of(memeNom.begin(), memeNom.end(), memeDate) || std::any_of(memeNom.begin(), memeNom.end(), memePrenom);
  return creer(homonyme);
}

uint32_t TImportEleve::TrouverEleve(const TCorrespondanceImport& ACorresp, bool& ACree, bool& AHomonyme) {
  TBaseXiZK& b = *FXiBase;
  ACree = AHomonyme = false;
  const bool droits = EstAdministrateur() || FSurImportAutomatique;
  const std::string uid = FIdent->Val();
  auto parNomSiPossible = [&]() -> uint32_t {
    return !FNom->Val().empty() && droits ? TrouverOuCreerParNom(ACree, AHomonyme) : 0;
  };
  if (Renseigne(ACorresp, FCAS)) {
    const uint32_t n = RequetesZK(b)->Eleves->EleveDeLoginCAS(FCAS->Val());
    if (const TypeEleve* e = n ? b.XiEleve->Contenu(n) : nullptr) {
      // A UID given must be the student's own; an empty one differs too.
      if (!uid.empty() && uid != e->Identifiant) return 0;
      return Admis(*e) ? n : 0;
    }
    return parNomSiPossible();
  }
  if (!uid.empty()) {
    const uint32_t n = b.XiEleve->ChercherParIdentifiant(uid);
    if (const TypeEleve* e = n ? b.XiEleve->Contenu(n) : nullptr) return Admis(*e) ? n : 0;
    return parNomSiPossible();
  }
  return TrouverOuCreerParNom(ACree, AHomonyme);
}

void TImportEleve::RetirerAffectations(uint32_t AEleve) {
  TBaseXiZK& b = *FXiBase;
  std::set<uint32_t> ressources;
  for (uint32_t r : b.XiRelationRessourceEleve->ListeRelationsDeEleve(AEleve))
    if (const TypeRelationRessourceEleve* rel = b.XiRelationRessourceEleve->Contenu(r))
      if (rel->GenreRessource == korvo::Classe || rel->GenreRessource == TD || rel->GenreRessource == Option)
        ressources.insert(rel->NumeroRessource);
  for (uint32_t r : ressources) EleveRetirerDeLaRessource(AEleve, r);
}

bool TImportEleve::MettreAJour(uint32_t AEleve, const TCorrespondanceImport& ACorresp, bool& AModifie,
                               bool& AErreurCAS) {
  TBaseXiZK& b = *FXiBase;
  TRequetesZK& requetes = *RequetesZK(b);
  const TypeEleve e = *b.XiEleve->Contenu(AEleve);
  auto renseigne = [&](const TChampImportExport* AChamp) { return Renseigne(ACorresp, AChamp); };
  bool succes = true;
  // One guarded call of the student service; a change that marks the student sets AModifie.
  auto appeler = [&](const char* ARoutine, bool AMarque, auto&& AAppel) {
    if (!succes) return false;
    bool ok = true;
    if (!AppelServiceImport<IServiceEleve>(b, ARoutine, [&](IServiceEleve& s) {
          using R = decltype(AAppel(s));
          if constexpr (std::is_void_v<R>) {
            AAppel(s);
          } else {
            const TRef<IResultat> resultat = AAppel(s);
            ok = !resultat || !resultat->EstErreur();
          }
        }))
      ok = false;
    if (!ok) succes = false;
    if (ok && AMarque) AModifie = true;
    return ok;
  };
  // A related row named by the line, found or created (counted under AEntite); 0 when none.
  auto trouverOuCreer = [&](uint32_t (*ATrouver)(const std::string&, bool&), const std::string& AValeur,
                            const char* AEntite) {
    bool cree = false;
    const uint32_t n = ATrouver(AValeur, cree);
    if (cree) AjouterCreationEntite(AEntite, false, 1);
    return n;
  };
  auto texte = [&](const TChampImportString* AChamp, const std::string& AActuel, const char* ARoutine,
                   void (IServiceEleve::*AModifier)(uint32_t, const std::string&)) {
    if (renseigne(AChamp) && AChamp->Val() != AActuel)
      appeler(ARoutine, true, [&](IServiceEleve& s) { (s.*AModifier)(AEleve, AChamp->Val()); });
  };

  texte(FNom, e.Nom, "IServiceEleve.ModifierNom", &IServiceEleve::ModifierNom);
  texte(FPrenom, e.Prenom, "IServiceEleve.ModifierPrenom", &IServiceEleve::ModifierPrenom);
  if (succes && renseigne(FCivilite) && FCivilite->Val() != NomCivilite(b, e.NumeroCivilite))
    if (const uint32_t c = trouverOuCreer(&TrouverOuCreerCivilite, FCivilite->Val(), "Civilite");
        c != 0 && c != e.NumeroCivilite)
      appeler("IServiceEleve.ModifierCivilite", false, [&](IServiceEleve& s) { s.ModifierCivilite(AEleve, c); });
  if (succes && (EstAdministrateur() || FSurImportAutomatique)) {
    // Identifier: the new one, else the line's own for a student without one.
    std::string identifiant;
    if (renseigne(FNewId))
      identifiant = FNewId->Val();
    else if (renseigne(FIdent) && e.Identifiant.empty())
      identifiant = FIdent->Val();
    if (!identifiant.empty() && identifiant != e.Identifiant)
      appeler("IServiceEleve.ModifierIdentifiant", true,
              [&](IServiceEleve& s) { s.ModifierIdentifiant(AEleve, identifiant); });
    // CAS identifier: a new one is first checked free, so that the student keeps its own when another holds it.
    const std::string casActuel = requetes.VisuEleve->IdentifiantCASEleve(AEleve);
    auto casPose = [&](const std::string& ACAS) { return requetes.VisuEleve->IdentifiantCASEleve(AEleve) == ACAS; };
    if (succes && renseigne(FNewCAS)) {
      if (FNewCAS->Val() != casActuel) {
        const uint32_t detenteur = requetes.Eleves->EleveDeLoginCAS(FNewCAS->Val());
        if (detenteur != 0 && detenteur != AEleve) {
          AErreurCAS = true;
        } else if (appeler("IServiceEleve.ModifierIdentifiantCAS", false,
                           [&](IServiceEleve& s) { s.ModifierIdentifiantCAS(AEleve, TypeLoginChiffre()); })) {
          const bool ok =
              AppelServiceImport<IServiceEleve>(
                  b, "IServiceEleve.ModifierIdentifiantCAS",
                  [&](IServiceEleve& s) { s.ModifierIdentifiantCAS(AEleve, TypeLoginChiffre::De(FNewCAS->Val())); }) &&
              casPose(FNewCAS->Val());
          if (ok)
            AModifie = true;
          else
            AErreurCAS = true;
        }
      }
    } else if (succes && renseigne(FCAS) && casActuel.empty()) {
      const bool ok =
          AppelServiceImport<IServiceEleve>(
              b, "IServiceEleve.ModifierIdentifiantCAS",
              [&](IServiceEleve& s) { s.ModifierIdentifiantCAS(AEleve, TypeLoginChiffre::De(FCAS->Val())); }) &&
          casPose(FCAS->Val());
      if (ok)
        AModifie = true;
      else
        AErreurCAS = true;
    }
    if (succes && renseigne(FIdCnx) && FIdCnx->Val() != requetes.VisuEleve->IdentifiantConnexionEleve(AEleve))
      appeler("IServiceEleve.ModifierIdentifiantConnexion", true,
              [&](IServiceEleve& s) { s.ModifierIdentifiantConnexion(AEleve, TypeLoginChiffre::De(FIdCnx->Val())); });
    if (succes && renseigne(FMdp)) {
      // Compared with the stored form: no clear password is read back here.
      const uint32_t c = requetes.Eleves->ChercherAuthentifiants(AEleve);
      const TypeAuthentifiant* a = c ? requetes.Eleves->XiAuthentifiant->Contenu(c) : nullptr;
      if (!a || !a->MotDePasse.Verifier(FMdp->Val())) {
        // Sealed, as the service keeps every student password.
        TypeMotDePasseChiffre mdp;
        mdp.AffecterScelle(FMdp->Val());
        appeler("IServiceEleve.ModifierMotDePasse", true,
                [&](IServiceEleve& s) { s.ModifierMotDePasse(AEleve, mdp, true); });
      }
    }
  }
  if (succes && renseigne(FNumNation) && FNumNation->Val() != e.NumeroNational) {
    const uint32_t detenteur = b.XiEleve->ChercherParNumeroNational(FNumNation->Val());
    if (detenteur != 0 && detenteur != AEleve) {
      AjouterCreationEntite("Mauvais NNI", false, 1);
      SetCodeErreur(CVIE_NumeroNationalDejaAttribue);
      return false;
    }
    appeler("IServiceEleve.ModifierNumeroNational", false,
            [&](IServiceEleve& s) { return s.ModifierNumeroNational(AEleve, FNumNation->Val()); });
  }
  texte(FNomJF, e.NomJF, "IServiceEleve.ModifierNomJF", &IServiceEleve::ModifierNomJF);
  texte(FEmail, e.Email, "IServiceEleve.ModifierEmail", &IServiceEleve::ModifierEmail);
  if (succes && renseigne(FDateNaiss) && FDateNaiss->Val() != e.InfoNaissance.Date.Valeur())
    appeler("IServiceEleve.ModifierDate", true,
            [&](IServiceEleve& s) { s.ModifierDate(AEleve, TDateTime(FDateNaiss->Val())); });
  if (succes && Associe(ACorresp, FSexe) && FSexe->Val() != e.InfoNaissance.Sexe)
    appeler("IServiceEleve.ModifierSexe", true, [&](IServiceEleve& s) { s.ModifierSexe(AEleve, FSexe->Val()); });
  if (succes && renseigne(FNation) && FNation->Val() != NationalitePays(b, e.InfoNaissance.Nationalite))
    if (const uint32_t p = trouverOuCreer(&TrouverOuCreerNationalite, FNation->Val(), "Nationalite");
        p != 0 && p != e.InfoNaissance.Nationalite)
      appeler("IServiceEleve.ModifierPays", false, [&](IServiceEleve& s) { s.ModifierPays(AEleve, p); });
  if (succes && renseigne(FLieuNaiss) && FLieuNaiss->Val() != NomLieu(b, e.InfoNaissance.NumeroLieu))
    if (const uint32_t l = trouverOuCreer(&TrouverOuCreerLieu, FLieuNaiss->Val(), "Lieu");
        l != 0 && l != e.InfoNaissance.NumeroLieu)
      appeler("IServiceEleve.ModifierLieu", false, [&](IServiceEleve& s) { s.ModifierLieu(AEleve, l); });
  texte(FAdresse1, e.Adresse.Adresse1, "IServiceEleve.ModifierAdresse1", &IServiceEleve::ModifierAdresse1);
  texte(FAdresse2, e.Adresse.Adresse2, "IServiceEleve.ModifierAdresse2", &IServiceEleve::ModifierAdresse2);
  texte(FAdresse3, e.Adresse.Adresse3, "IServiceEleve.ModifierAdresse3", &IServiceEleve::ModifierAdresse3);
  texte(FAdresse4, e.Adresse.Adresse4, "IServiceEleve.ModifierAdresse4", &IServiceEleve::ModifierAdresse4);
  texte(FCodePostal, e.Adresse.CodePostal, "IServiceEleve.ModifierCodePostal", &IServiceEleve::ModifierCodePostal);
  if (succes && renseigne(FVille) && FVille->Val() != NomLieu(b, e.Adresse.Ville))
    if (const uint32_t v = trouverOuCreer(&TrouverOuCreerLieu, FVille->Val(), "Ville"); v != 0 && v != e.Adresse.Ville)
      appeler("IServiceEleve.ModifierVille", false, [&](IServiceEleve& s) { s.ModifierVille(AEleve, v); });
  if (succes && renseigne(FProvince) && FProvince->Val() != NomProvince(b, e.Adresse.NumeroProvince))
    if (const uint32_t p = trouverOuCreer(&TrouverOuCreerProvince, FProvince->Val(), "Province");
        p != 0 && p != e.Adresse.NumeroProvince)
      appeler("IServiceEleve.ModifierProvinceAdresse", false,
              [&](IServiceEleve& s) { s.ModifierProvinceAdresse(AEleve, p); });
  if (succes && renseigne(FPays) && FPays->Val() != NomPays(b, e.Adresse.NumeroPays))
    if (const uint32_t p = trouverOuCreer(&TrouverOuCreerPays, FPays->Val(), "Pays");
        p != 0 && p != e.Adresse.NumeroPays)
      appeler("IServiceEleve.ModifierPaysAdresse", false, [&](IServiceEleve& s) { s.ModifierPaysAdresse(AEleve, p); });
  texte(FTelFixe, e.Telephone.Fixe, "IServiceEleve.ModifierTelephoneFixe", &IServiceEleve::ModifierTelephoneFixe);
  texte(FPortable, e.Telephone.Portable.Numero, "IServiceEleve.ModifierTelephonePortable",
        &IServiceEleve::ModifierTelephonePortable);
  if (succes && Associe(ACorresp, FAvecSMS) && FAvecSMS->Val() != e.AvecReceptionSMS)
    appeler("IServiceEleve.ModifierReceptionSMS", true,
            [&](IServiceEleve& s) { return s.ModifierReceptionSMS(AEleve, FAvecSMS->Val()); });
  if (succes && Associe(ACorresp, FRedouble) && FRedouble->Val() != e.InfoAnnee.Redoublant)
    appeler("IServiceEleve.ModifierRedoublant", true,
            [&](IServiceEleve& s) { s.ModifierRedoublant(AEleve, FRedouble->Val()); });
  texte(FCursus, e.InfoAnnee.Cursus, "IServiceEleve.ModifierCursus", &IServiceEleve::ModifierCursus);
  if (succes && renseigne(FAdmission) && FAdmission->Val() != LibelleAdmission(b, e.InfoAnnee.NumeroModaliteAdmission))
    if (const uint32_t m = trouverOuCreer(&TrouverOuCreerModaliteAdmission, FAdmission->Val(), "Admission");
        m != 0 && m != e.InfoAnnee.NumeroModaliteAdmission)
      appeler("IServiceEleve.ModifierModaliteAdmission", false,
              [&](IServiceEleve& s) { s.ModifierModaliteAdmission(AEleve, m); });
  if (!succes) {
    SetCodeErreur(CVIE_EleveNonModifie);
    return false;
  }
  if (renseigne(FFamille)) FFamille->CreerEtAssocierFamilles(AEleve);
  return true;
}

bool TImportEleve::AffecterPromotions(uint32_t AEleve, const TCorrespondanceImport& ACorresp) {
  TBaseXiZK& b = *FXiBase;
  const bool avecNom = Renseigne(ACorresp, FDiplomeNom);
  const bool avecUID = Renseigne(ACorresp, FDiplomeID);
  const bool avecCode = Renseigne(ACorresp, FDiplomeCode);
  if (!avecNom && !avecUID) return false;
  if ((avecUID && avecNom && FDiplomeID->NbValeurs() != FDiplomeNom->NbValeurs()) ||
      (avecNom && avecCode && FDiplomeNom->NbValeurs() != FDiplomeCode->NbValeurs()))
    return false;
  const double premiere = b.ParametresTemps->GetPremiereDate().Valeur();
  const double derniere = b.ParametresTemps->DerniereDate().Valeur();
  auto dansLAnnee = [&](double ADate) { return ADate >= premiere && ADate <= derniere ? ADate : 0.0; };
  const bool avecEntree = Associe(ACorresp, FDiplomeDtDeb);
  const bool avecSortie = Associe(ACorresp, FDiplomeDtFin);
  bool nouvelle = false;
  const int32_t nombre = avecUID ? FDiplomeID->NbValeurs() : FDiplomeNom->NbValeurs();
  for (int32_t i = 0; i < nombre; ++i) {
    FDiplomeNom->PreparerValeurs(i);
    const TypeDesignationPromotion nom = FDiplomeNom->Designation();
    FDiplomeCode->PreparerValeurCode(i, nom.Genre);
    const TypeDesignationPromotion code = FDiplomeCode->Designation();
    const bool promotionDonnee = !nom.Diplome.empty();
    uint32_t ressource = 0;
    bool parUID = false;
    if (avecUID && !FDiplomeID->GetValeur(i).empty()) {
      const uint32_t trouve = TrouverPromotionOuPartieParIdentifiant(FDiplomeID->GetValeur(i));
      if (const TypeRessource* r = trouve ? b.XiRessource->Contenu(trouve) : nullptr) {
        const bool classe = r->Genre == korvo::Classe;
        if (promotionDonnee && r->Nom != (classe ? nom.Diplome : nom.Partie) &&
            r->Code != (classe ? code.Diplome : code.Partie))
          continue;
        ressource = trouve;
        parUID = true;
      }
    }
    bool classeCree = false, partitionCree = false, partieCree = false;
    if (ressource == 0) {
      if (!promotionDonnee) continue;
      ressource = TrouverOuCreerPromotionOuPartie(nom.Genre, nom.Diplome, code.Diplome, nom.Partition, nom.Partie,
                                                  code.Partie, classeCree, partitionCree, partieCree);
      if (ressource == 0) continue;
    }
    if (!parUID) {
      if (classeCree)
        AjouterCreationEntite("Diplome", false, 1);
      else if (partitionCree)
        AjouterCreationEntite("Partition", false, 1);
      else if (partieCree)
        AjouterCreationEntite(nom.Genre == TD ? "TD" : "Option", false, 1);
    }
    const double entree = avecEntree ? dansLAnnee(FDiplomeDtDeb->GetValeur(i)) : 0.0;
    const std::vector<uint32_t> existantes =
        b.XiRelationRessourceEleve->ChercherParNumeroEleveEtNumeroRessource(AEleve, ressource);
    uint32_t relation = existantes.empty() ? 0 : existantes.front();
    if (relation != 0) {
      if (entree != 0 && entree != b.XiRelationRessourceEleve->Contenu(relation)->DateEntree.Valeur())
        AppelServiceImport<IServiceEleve>(b, "IServiceEleve.ModifierDateEntreeDansLaPromoEleve", [&](IServiceEleve& s) {
          s.ModifierDateEntreeDansLaPromoEleve(relation, TDateTime(entree), true);
        });
    } else if (EleveInsererDansLaRessource(AEleve, ressource, TDateTime(entree), relation)) {
      nouvelle = true;
    } else {
      continue;
    }
    const double sortie = avecSortie ? dansLAnnee(FDiplomeDtFin->GetValeur(i)) : 0.0;
    if (sortie != 0 && sortie != b.XiRelationRessourceEleve->Contenu(relation)->DateSortie.Valeur())
      AppelServiceImport<IServiceEleve>(b, "IServiceEleve.ModifierDateSortieDansLaPromoEleve", [&](IServiceEleve& s) {
        s.ModifierDateSortieDansLaPromoEleve(relation, TDateTime(sortie), true);
      });
  }
  return nouvelle;
}

bool MettreAJourResponsable(TImportZK& AImport, uint32_t AResponsable, const TImportEleve::TImportResponsable& AChamps,
                            const TCorrespondanceImport& ACorresp, bool& AModifie) {
  TBaseXiZK& b = *AImport.XiBase();
  auto renseigne = [&](const TChampImportExport* AChamp) { return Renseigne(ACorresp, AChamp); };
  auto trouverOuCreer = [&](uint32_t (*ATrouver)(const std::string&, bool&), const TChampImportString* AChamp,
                            const char* AEntite) -> uint32_t {
    if (!renseigne(AChamp)) return 0;
    bool creeLigne = false;
    const uint32_t n = ATrouver(AChamp->Val(), creeLigne);
    if (creeLigne) AImport.AjouterCreationEntite(AEntite, false, 1);
    return n;
  };
  const uint32_t civilite = trouverOuCreer(&TrouverOuCreerCivilite, AChamps.Civilite, "Civilite");
  const uint32_t profession = trouverOuCreer(&TrouverOuCreerProfession, AChamps.Profession, "Profession");
  const uint32_t situation = trouverOuCreer(&TrouverOuCreerSituation, AChamps.Situation, "Situation");
  const uint32_t ville = trouverOuCreer(&TrouverOuCreerLieu, AChamps.Ville, "Lieu");
  const uint32_t province = trouverOuCreer(&TrouverOuCreerProvince, AChamps.Province, "Province");
  const uint32_t pays = trouverOuCreer(&TrouverOuCreerPays, AChamps.Pays, "Pays");
  // Every filled column copied when one differs.
  const TypeResponsable* actuel = b.XiResponsable->Contenu(AResponsable);
  if (!actuel) return true;
  TypeResponsable r = *actuel;
  bool differe = false;
  auto texte = [&](const TChampImportString* AChamp, std::string& AValeur) {
    if (!renseigne(AChamp)) return;
    if (AChamp->Val() != AValeur) differe = true;
    AValeur = AChamp->Val();
  };
  auto numero = [&](const TChampImportString* AChamp, uint32_t ANouveau, uint32_t& AValeur) {
    if (!renseigne(AChamp) || ANouveau == 0) return;
    if (ANouveau != AValeur) differe = true;
    AValeur = ANouveau;
  };
  auto booleen = [&](const TChampImportBoolean* AChamp, bool& AValeur) {
    if (!Associe(ACorresp, AChamp)) return;
    if (AChamp->Val() != AValeur) differe = true;
    AValeur = AChamp->Val();
  };
  texte(AChamps.Adresse1, r.Adresse.Adresse1);
  texte(AChamps.Adresse2, r.Adresse.Adresse2);
  texte(AChamps.Adresse3, r.Adresse.Adresse3);
  texte(AChamps.Adresse4, r.Adresse.Adresse4);
  texte(AChamps.CodePostal, r.Adresse.CodePostal);
  texte(AChamps.Email, r.EMail);
  texte(AChamps.TelFixe, r.TelephoneFixe);
  texte(AChamps.Portable, r.TelephonePortable.Numero);
  texte(AChamps.Bureau, r.TelephoneBureau);
  numero(AChamps.Ville, ville, r.Adresse.Ville);
  numero(AChamps.Province, province, r.Adresse.NumeroProvince);
  numero(AChamps.Pays, pays, r.Adresse.NumeroPays);
  numero(AChamps.Civilite, civilite, r.NumeroCivilite);
  numero(AChamps.Profession, profession, r.NumeroProfession);
  numero(AChamps.Situation, situation, r.NumeroSituation);
  booleen(AChamps.SMS, r.SMSAutorise);
  booleen(AChamps.Courrier, r.DestinataireEnvoiInfo);
  if (!differe) return true;
  AModifie = true;
  return ResponsableRemplacer(AResponsable, r);
}

void TImportEleve::ImporterResponsable(uint32_t AEleve, const TImportResponsable& AResp,
                                       const TCorrespondanceImport& ACorresp) {
  TBaseXiZK& b = *FXiBase;
  auto renseigne = [&](const TChampImportExport* AChamp) { return Renseigne(ACorresp, AChamp); };
  // 1. At most one relation lets a new one be made, of rank 2 beside a single one of rank 1.
  const std::vector<uint32_t> relations = RelationsResponsables(b, AEleve);
  const bool peutLier = relations.size() <= 1;
  const uint32_t niveau =
      relations.size() == 1 && b.XiRelationEleveResponsable->Contenu(relations.front())->Niveau == 1 ? 2 : 1;
  // 2. The one guardian of that name and first names, else a new one.
  TypeResponsable cle;
  cle.Nom = AResp.Nom->Val();
  cle.Prenoms = AResp.Prenom->Val();
  const std::vector<uint32_t> homonymes = b.XiResponsable->IndexIdentite->NumerosDeCle(cle, 2).Items();
  uint32_t responsable = 0;
  bool cree = false;
  if (homonymes.size() == 1) {
    responsable = homonymes.front();
  } else {
    if (!peutLier) {
      AjouterCreationEntite("RespIgnore", false, 1);
      return;
    }
    TypeResponsable modele;
    modele.Nom = cle.Nom;
    modele.Prenoms = cle.Prenoms;
    responsable = ResponsableCreer(modele);
    if (responsable == 0) return;
    cree = true;
    AjouterCreationEntite(homonymes.empty() ? "Responsable" : "RespHomonyme", false, 1);
  }
  // 3-4. The guardian's record.
  bool modifie = false;
  if (MettreAJourResponsable(*this, responsable, AResp, ACorresp, modifie) && modifie && !cree)
    AjouterModificationEntite("Responsable", false, 1);
  auto trouverOuCreer = [&](uint32_t (*ATrouver)(const std::string&, bool&), const TChampImportString* AChamp,
                            const char* AEntite) -> uint32_t {
    if (!renseigne(AChamp)) return 0;
    bool creeLigne = false;
    const uint32_t n = ATrouver(AChamp->Val(), creeLigne);
    if (creeLigne) AjouterCreationEntite(AEntite, false, 1);
    return n;
  };
  // 5. The relation, with its relationship kind.
  const uint32_t lien = trouverOuCreer(&TrouverOuCreerLienParente, AResp.Parente, "Parente");
  const uint32_t relation = RelationResponsable(b, AEleve, responsable);
  if (relation == 0) {
    if (!peutLier) return;
    TypeRelationEleveResponsable nouvelle;
    nouvelle.NumeroEleve = AEleve;
    nouvelle.NumeroResponsable = responsable;
    nouvelle.Niveau = niveau;
    nouvelle.NumeroLienParente = lien;
    uint32_t creee = 0;
    RelationEleveResponsableCreer(nouvelle, creee);
  } else if (lien != 0 && lien != b.XiRelationEleveResponsable->Contenu(relation)->NumeroLienParente) {
    RelationEleveResponsableModifierLienParente(relation, lien);
  }
}

bool TImportEleve::ValiderLigne(int32_t ANumeroLigne, TCorrespondanceImport& ACorresp,
                                const TypeHandlerImportExport& AHandlerErreur) {
  if (EnSimulation()) return true;
  auto refuser = [&](TypeCodeValidationImportExport ACode) {
    SetCodeErreur(ACode);
    if (AHandlerErreur) AHandlerErreur(CodeErreur(), this, nullptr, ANumeroLigne, {});
    return false;
  };
  bool cree = false, homonyme = false;
  const uint32_t eleve = TrouverEleve(ACorresp, cree, homonyme);
  if (eleve == 0 || !FXiBase->XiEleve->Contenu(eleve)) return refuser(CVIE_EleveIntrouvable);
  if (cree) AjouterCreationEntite(homonyme ? "EleveHomonyme" : "Eleve", true, 1);
  if (!cree && FDetruireAffectationEtudiant) RetirerAffectations(eleve);
  bool modifie = false, erreurCAS = false;
  if (!MettreAJour(eleve, ACorresp, modifie, erreurCAS)) return refuser(CodeErreur());
  if (AffecterPromotions(eleve, ACorresp)) modifie = true;
  if (!cree && modifie) AjouterModificationEntite("Eleve", true, 1);
  if (erreurCAS) {
    if (cree)
      AjouterCreationEntite("ErrIdCAS", false, 1);
    else
      AjouterModificationEntite("ErrIdCAS", false, 1);
  }
  if (Renseigne(ACorresp, Resp1.Nom) && Renseigne(ACorresp, Resp1.Prenom)) ImporterResponsable(eleve, Resp1, ACorresp);
  if (Renseigne(ACorresp, Resp2.Nom) && Renseigne(ACorresp, Resp2.Prenom)) ImporterResponsable(eleve, Resp2, ACorresp);
  return true;
}

}  // namespace korvo
