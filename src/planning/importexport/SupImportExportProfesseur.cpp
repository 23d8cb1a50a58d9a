#include "planning/importexport/SupImportExportProfesseur.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <set>
#include <system_error>

#include "CommunProduits/ImportExport/ChampsDatesListesFamilles.h"
#include "CommunProduits/ImportExport/ChampsDurees.h"
#include "CommunProduits/ImportExport/ChampsImportExport.h"
#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Reglages/PaysEdition.h"
#include "bases/Utilisateurs/LoginChiffre.h"
#include "bases/Utilisateurs/MotDePasseChiffre.h"
#include "planning/entites/ServiceZK_CoutHoraire.h"
#include "planning/evaluation/RoutinesCurseurs.h"
#include "planning/importexport/SupImportExportChampsZK.h"
#include "planning/importexport/SupImportExportMatierePerso.h"
#include "planning/importexport/SupImportExportRecherchesZK.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesProfesseurs.h"
#include "planning/requetes/RequetesVisuClasse.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_CoutHoraire.h"
#include "planning/schema/TableZK_Lieu.h"
#include "planning/schema/TableZK_Pays.h"
#include "planning/schema/TableZK_Province.h"
#include "planning/schema/TableZK_PublicationSurInternet.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationCoutProfesseur.h"
#include "planning/schema/TableZK_RelationProfesseurDiplome.h"
#include "planning/schema/TableZK_RelationRessourceMatiere.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/RoutinesServicesRessource.h"
#include "planning/services/ServiceZK_Professeur.h"
#include "serialisation/Resultat.h"

namespace korvo {

using champs::Champ;
using champs::Declarer;
using champs::Liste;

namespace {

TypeDuree DureeDeMinutes(int32_t AMinutes) { return TypeDuree::DepuisEntier(AMinutes, 1440); }

// The clear login of the teacher's credential of that kind, empty when none.
std::string LoginProfesseur(TBaseXiZK& B, uint32_t AProf, TypeGenreAuthentifiant AGenre) {
  const TRequetesProfesseurs& r = *RequetesZK(B)->Professeurs;
  const uint32_t n = AGenre == GAut_CAS ? r.AuthentifiantCASDeProfesseur(AProf) : r.AuthentifiantNetDeProfesseur(AProf);
  const TypeAuthentifiant* a = n ? B.XiAuthentifiant->Contenu(n) : nullptr;
  return a ? a->Login.ValeurEnClair() : std::string();
}

// The classes, TDs and options the teacher's courses (parents left out) bind, as a sorted set.
std::set<uint32_t> PromotionsDesCours(TBaseXiZK& B, uint32_t AProf) {
  std::set<uint32_t> promotions;
  for (uint32_t c : B.XiRelationCours->CoursNonPeresDeRessource(AProf)) {
    if (!B.XiCours->Contenu(c)) continue;
    for (TypeGenreRessource genre : {Classe, TD, Option})
      for (uint32_t relation : B.XiRelationCours->ChercherParNumeroCoursEtGenre(c, genre))
        promotions.insert(B.XiRelationCours->Contenu(relation)->NumeroRessource);
  }
  return promotions;
}

// The teacher's cost relations as (promotion, cost) pairs.
std::map<uint32_t, uint32_t> CoutsDesPromotions(TBaseXiZK& B, uint32_t AProf) {
  std::map<uint32_t, uint32_t> couts;
  for (uint32_t n : B.XiRelationCoutProfesseur->ListeRelationsDeProfesseur(AProf))
    if (const TypeRelationCoutProfesseur* r = B.XiRelationCoutProfesseur->Contenu(n))
      couts[r->NumeroPromotion] = r->NumeroCout;
  return couts;
}

}  // namespace

std::string TexteCoutHoraire(double AValeur, const std::string& ASeparateurDecimal) {
  char tampon[400];
  const auto [fin, erreur] = std::to_chars(tampon, tampon + sizeof(tampon), AValeur, std::chars_format::fixed, 2);
  std::string texte(tampon, erreur == std::errc() ? fin : tampon);
  if (const size_t p = texte.find('.'); p != std::string::npos) texte.replace(p, 1, ASeparateurDecimal);
  return texte;
}

bool LireCoutHoraire(const std::string& ATexte, const std::string& ASeparateurDecimal, double& AValeur) {
  auto lire = [&](const std::string& ASeparateur) {
    std::string texte = ATexte;
    texte.erase(0, texte.find_first_not_of(' '));
    texte.erase(texte.find_last_not_of(' ') + 1);
    if (ASeparateur != ".") {
      if (texte.find('.') != std::string::npos) return false;
      if (const size_t p = texte.find(ASeparateur); p != std::string::npos) texte.replace(p, ASeparateur.size(), ".");
    }
    double valeur = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    if (texte.empty() || erreur != std::errc() || fin != texte.data() + texte.size() || !std::isfinite(valeur))
      return false;
    AValeur = valeur;
    return true;
  };
  if (lire(ASeparateurDecimal)) return true;
  if (ASeparateurDecimal == ",") return lire(".");
  if (ASeparateurDecimal == ".") return lire(",");
  return false;
}

uint32_t TrouverOuCreerCoutHoraire(double AValeur) {
  TBaseXiZK* b = GetBaseXiZK();
  if (!b) return 0;
  for (uint32_t n : b->XiCoutHoraire->Numeros().Items())
    if (b->XiCoutHoraire->Contenu(n)->Valeur == AValeur) return n;
  uint32_t cree = 0;
  if (!AppelServiceImport<IServiceCoutHoraire>(*b, "IServiceCoutHoraire.Creer",
                                               [&](IServiceCoutHoraire& s) { s.Creer(AValeur, cree); }))
    return 0;
  return b->XiCoutHoraire->Contenu(cree) ? cree : 0;
}

// ---- Hourly costs field ----

TChampExportCoutHoraire::TChampExportCoutHoraire(std::string ANom) : TChampExportRessources(std::move(ANom), 0) {
  auto defaut = std::make_unique<TChampExportDouble>("CHDefo", "CH_DEFAUT", false);
  FDefaut = defaut.get();
  AddSousChamp(std::move(defaut));
  auto promos = std::make_unique<TChampExportListeSimple>("CHPromo", "CH_PROMO", false);
  FPromos = promos.get();
  AddSousChamp(std::move(promos));
  auto couts = std::make_unique<TChampExportListeSimple>("CHCout", "CH_COUT", false);
  FCouts = couts.get();
  AddSousChamp(std::move(couts));
}

TListeViewImportExportChamps TChampExportCoutHoraire::RemplacerRacineListeViewChamps(
    const std::string& ARacine, const TListeViewImportExportChamps& AListe) {
  const TListeViewImportExportChamps lignes = {
      {"CHDefo", "Défaut", 8}, {"CHPromo", "Promotions", 255}, {"CHCout", "Coût", 255}};
  TListeViewImportExportChamps liste;
  for (const TypeViewImportExportChamp& entree : AListe) {
    // The rows already listed stay where they are.
    if (std::any_of(lignes.begin(), lignes.end(), [&](const auto& l) { return l.NomRef == entree.NomRef; })) continue;
    liste.push_back(entree);
    if (entree.NomRef == ARacine) liste.insert(liste.end(), lignes.begin(), lignes.end());
  }
  return liste;
}

void TChampExportCoutHoraire::SetValeursPourLeProf(TBaseXiZK& ABase, uint32_t AProf,
                                                   const TOptionsFormatImportExport& AFormat) {
  SetVal(static_cast<int32_t>(AProf));
  FDefaut->InitialiserValeur();
  FPromos->SetVal({});
  FCouts->SetVal({});
  const TypeRessource* prof = ABase.XiRessource->Contenu(AProf);
  if (!prof) return;
  if (const TypeCoutHoraire* defaut = ABase.XiCoutHoraire->Contenu(prof->CoutHoraireDefaut))
    FDefaut->SetVal(defaut->Valeur);
  // The decimal separator of this field only, never the process's.
  std::string separateur = ParametresFormatChamps().SeparateurDecimal;
  const std::string separateurListe = AFormat.SeparateurListe != 0
                                          ? VersUtf8(std::u16string(1, AFormat.SeparateurListe))
                                          : ParametresFormatChamps().SeparateurListe;
  if (separateur == separateurListe) separateur = separateurListe == "," ? "." : ",";

  std::set<uint32_t> promotions = PromotionsDesCours(ABase, AProf);
  promotions.insert(0);
  const std::map<uint32_t, uint32_t> relations = CoutsDesPromotions(ABase, AProf);
  for (const auto& [promotion, cout] : relations) promotions.insert(promotion);
  std::map<uint32_t, std::vector<uint32_t>> parCout;
  for (uint32_t promotion : promotions) {
    const auto r = relations.find(promotion);
    parCout[r != relations.end() ? r->second : prof->CoutHoraireDefaut].push_back(promotion);
  }
  std::vector<uint32_t> couts;
  for (const auto& [cout, liste] : parCout)
    if (ABase.XiCoutHoraire->Contenu(cout)) couts.push_back(cout);
  std::sort(couts.begin(), couts.end(), [&](uint32_t A, uint32_t B) {
    return ABase.XiCoutHoraire->IndexValeur->RangDeNumero(A) < ABase.XiCoutHoraire->IndexValeur->RangDeNumero(B);
  });
  const TRequetesVisuClasse& visu = *RequetesZK(ABase)->VisuClasse;
  std::vector<std::string> textesPromos, textesCouts;
  for (uint32_t cout : couts) {
    const std::string valeur = TexteCoutHoraire(ABase.XiCoutHoraire->Contenu(cout)->Valeur, separateur);
    for (uint32_t promotion : parCout[cout]) {
      textesCouts.push_back(valeur);
      std::string texte;
      if (promotion != 0) {
        const TypeGenreRessource genre = ABase.XiRessource->GetGenre(promotion);
        const TypeParametresAffichage parametres =
            genre == TD       ? TypeParametresAffichage{PAI_Partition, PAI_Diplome, PAI_NomTDOpt}
            : genre == Option ? TypeParametresAffichage{PAI_Diplome, PAI_NomTDOpt}
                              : TypeParametresAffichage{PAI_NomDiplome};
        texte = visu.StrClasse(promotion, parametres, " - ");
      }
      textesPromos.push_back(std::move(texte));
    }
  }
  FPromos->SetVal(std::move(textesPromos));
  FCouts->SetVal(std::move(textesCouts));
}

// ---- Teacher export ----

void TExportProfesseur::DeclarerChamps() {
  TExportZK::DeclarerChamps();
  FNumero = Declarer<TChampExportString>(*this, "NUMERO", "NUMERO", false);
  FProf = Declarer<TChampExportEnseignants>(
      *this, "PROF", TypeChampsRessource(tresCivilite | tresNom | tresPrenom | tresUID | tresCAS | tresCode));
  FNomJF = Declarer<TChampExportString>(*this, "NOMJEUNEFILLE", "NOMJF", false);
  FEmail = Declarer<TChampExportString>(*this, "EMAIL", "EMAIL", false);
  FDateNais = Declarer<TChampExportDate>(*this, "DATENAIS", "DATEDENAIS", false);
  for (int i = 0; i < 4; ++i) {
    const std::string nom = "ADRESSE" + std::to_string(i + 1);
    FAdresse[i] = Declarer<TChampExportString>(*this, nom, nom, false);
  }
  FCodePostal = Declarer<TChampExportString>(*this, "CODEPOSTAL", "CP", false);
  FVille = Declarer<TChampExportString>(*this, "VILLE", "VILLE", false);
  FProvince = EditionItalienne() ? Declarer<TChampExportProvinceZK>(*this, "PROVINCE", "PROVINCE", false) : nullptr;
  FPays = Declarer<TChampExportString>(*this, "PAYS", "PAYS", false);
  FTel = Declarer<TChampExportString>(*this, "TEL", "FIXE", false);
  FPortable = Declarer<TChampExportPortableZK>(*this, "PORTABLE", "PORTABLE", false);
  FIndicTel = Declarer<TChampExportPortableZK>(*this, "INDICTEL", "PORTINDIC", false);
  FAvecSMS = Declarer<TChampExportBoolean>(*this, "AvecSMS", "SMS", false);
  FIdCnx = Declarer<TChampExportString>(*this, "IDCnX", "IDCNX", false);
  FFamilles = Declarer<TChampExportFamillesZK>(*this, "FAMILLES", true, GF_Professeurs, "FAMILLE");
  FApport = Declarer<TChampExportDureeZK>(*this, "APPORT", false, "APPORT");
  FMHJ = Declarer<TChampExportDureeZK>(*this, "MHJ", false, "MHJ");
  FMHH = Declarer<TChampExportDureeZK>(*this, "MHH", false, "MHH");
  FMatiere = Declarer<TChampExportMatieres>(*this, "MATIERE");
  FDiplomes = Declarer<TChampExportPromotions>(*this, "Diplomes");
  FCoutH = Declarer<TChampExportCoutHoraire>(*this, "CoutH");
  Declarer<TChampExportDureeZK>(*this, "TOTAL", false, "TOTAL");
  Declarer<TChampExportDureeZK>(*this, "POND", false, "POND");
  Declarer<TChampExportDureeZK>(*this, "ECART", false, "ECART");
  const char* annee[3][2] = {{"AN_TAUX", "OCCTAUX"}, {"AN_DUREE", "OCCDUREE"}, {"AN_VOL", "OCCVOL"}};
  const char* periode[3][2] = {{"PER_TAUX", "OCCPETAUX"}, {"PER_DUREE", "OCCPEDUREE"}, {"PER_VOL", "OCCPEVOL"}};
  for (int i = 0; i < 3; ++i)
    FOccAnnee[i] = Declarer<TChampExportOccAnnuelleZK>(*this, annee[i][0], annee[i][1], false);
  for (int i = 0; i < 3; ++i)
    FOccPeriode[i] = Declarer<TChampExportOccPeriodeZK>(*this, periode[i][0], periode[i][1], false);
}

std::vector<std::string> TExportProfesseur::GetNomRefChampsParNomColonneAffichage(const std::string&) { return {}; }

TListeViewImportExportChamps TExportProfesseur::ConstruireListeViewChamps(bool ASurModeAutomatique) {
  TListeViewImportExportChamps liste = {{"NUMERO", "N° d'enseignant", 10},
                                        {"PROF", "", 0},
                                        {"UID", "UID-Identifiant", 80},
                                        {"NEW_UID", "Nouvel UID-Identifiant", 80},
                                        {"CAS", "Identifiant CAS", 80},
                                        {"NEW_CAS", "Nouvel identifiant CAS", 80},
                                        {"IDCnX", "Identifiant de connexion", 80},
                                        {"MDP", "Mot de passe", 50},
                                        {"CODE", "Code", 16},
                                        {"CIVILITE", "Civilité", 25},
                                        {"NOM", "Nom", 50},
                                        {"PRENOM", "Prénom", 30},
                                        {"NOMJEUNEFILLE", "Nom de jeune fille", 50},
                                        {"DATENAIS", "Né(e) le", 10},
                                        {"ADRESSE1", "Adresse 1", 60},
                                        {"ADRESSE2", "Adresse 2", 60},
                                        {"ADRESSE3", "Adresse 3", 60},
                                        {"ADRESSE4", "Adresse 4", 60},
                                        {"CODEPOSTAL", "Code postal", 8},
                                        {"VILLE", "Ville", 30},
                                        {"PROVINCE", "Province", 2},
                                        {"PAYS", "Pays", 30},
                                        {"TEL", "Téléphone fixe", 20},
                                        {"PORTABLE", "Téléphone portable", 20},
                                        {"INDICTEL", "Téléphone portable avec indicatif", 20},
                                        {"AvecSMS", "Accepte les SMS", 6},
                                        {"EMAIL", "Adresse e-mail", 60},
                                        {"FAMILLES", "Famille", 255},
                                        {"APPORT", "Apport", 8},
                                        {"MHJ", "Maxi Heures par jour", 8},
                                        {"MHH", "Maxi Heures Hebdomadaire", 8},
                                        {"MATIERE", "Matière", 0},
                                        {"MAT_NOM", "Libellé", 255},
                                        {"MAT_CODE", "Code", 255},
                                        {"MAT_ID", "UID-Identifiant", 255},
                                        {"Diplomes", "Promotion", 0},
                                        {"CoutH", "", 0},
                                        {"CHDefo", "Défaut", 8},
                                        {"CHPromo", "Promotions", 255},
                                        {"CHCout", "Coût", 255},
                                        {"AN_TAUX", "Occupation : Taux", 8},
                                        {"AN_DUREE", "Occupation : Durée de cours", 8},
                                        {"AN_VOL", "Occupation : Volume horaire", 16},
                                        {"TOTAL", "Total", 8},
                                        {"POND", "Pondération", 8},
                                        {"ECART", "Ecart", 8},
                                        {"PER_TAUX", "Occ. période : Taux", 8},
                                        {"PER_DUREE", "Occ. période : Durée", 8},
                                        {"PER_VOL", "Occ. période : Volume", 16},
                                        {"T1PERIODE", "T1", 8},
                                        {"T2PERIODE", "T2", 8},
                                        {"T2REALPER", "T2 réalisé", 8},
                                        {"T3REALPER", "T3 réalisé", 8}};
  if (ASurModeAutomatique)
    for (TypeViewImportExportChamp& ligne : liste)
      for (const char* vide :
           {"AN_TAUX", "AN_DUREE", "AN_VOL", "PER_TAUX", "PER_DUREE", "PER_VOL", "TOTAL", "POND", "ECART"})
        if (ligne.NomRef == vide) ligne = TypeViewImportExportChamp();
  liste = TChampExportEnseignants::RemplacerRacineListeViewChamps("PROF", liste);
  liste = TChampExportMatieres::RemplacerRacineListeViewChamps("MATIERE", liste);
  liste = TChampExportPromotions::RemplacerRacineListeViewChamps("Diplomes", liste);
  return TChampExportCoutHoraire::RemplacerRacineListeViewChamps("CoutH", liste);
}

void TExportProfesseur::InitialiserExport(TCibleExport&) {
  TChampImportExport::SetLocaleMode(1024);
  FCptData = 0;
  FCptSsLigne = 1;
  FListeProfs = FSurExportAutomatique ? FXiBase->XiRessource->ChercherParGenre(Professeur)
                                      : ListeRessourcesAffichees(Professeur, true);
  // Sub-lines make the line count unknown beforehand.
  SetNombreTuple(-1);
}

void TExportProfesseur::RemplirProfesseur(TCibleExport& ACible, uint32_t AProf) {
  TBaseXiZK& b = *FXiBase;
  const TypeRessource& r = *b.XiRessource->Contenu(AProf);
  FProf->SetUneValeur(b, AProf);
  FNomJF->SetVal(r.NomJF);
  const std::string* adresses[4] = {&r.Adresse.Adresse1, &r.Adresse.Adresse2, &r.Adresse.Adresse3, &r.Adresse.Adresse4};
  for (int i = 0; i < 4; ++i) FAdresse[i]->SetVal(*adresses[i]);
  FCodePostal->SetVal(r.Adresse.CodePostal);
  FTel->SetVal(r.Telephone.Fixe);
  FEmail->SetVal(r.Email);
  FVille->SetVal(r.Adresse.Ville ? b.XiLieu->GetLibelle(r.Adresse.Ville) : std::string());
  FPays->SetVal(r.Adresse.NumeroPays ? b.XiPays->GetNom(r.Adresse.NumeroPays) : std::string());
  if (FProvince) FProvince->SetValeur(r.Adresse.NumeroProvince);
  FPortable->SetValeur(r.Telephone.Portable.Numero, r.Telephone.Portable.Indicatif, false);
  FIndicTel->SetValeur(r.Telephone.Portable.Numero, r.Telephone.Portable.Indicatif, true);
  FAvecSMS->SetVal(r.AvecReceptionSMS);
  FDateNais->SetVal(r.InfoNaissance.Date.Valeur());
  FIdCnx->SetVal(LoginProfesseur(b, AProf, GAut_Net));
  FFamilles->SetValeur(ACible.GetOptionsFormat(), AProf, -1);
  if (!FSurExportAutomatique) {
    const bool decimal = ACible.GetOptionsFormat().DureeEnDecimal;
    for (int i = 0; i < 3; ++i) {
      FOccAnnee[i]->SetValeur(i, AProf, decimal);
      FOccPeriode[i]->SetValeur(i, AProf, decimal);
    }
  }
  FMHJ->SetEnNombreDePlaces(r.MaxHeuresJour);
  FMHH->SetEnNombreDePlaces(r.MaxHeuresHebdo);
  FApport->SetVal(DureeDeMinutes(r.QuotiteService));
  std::vector<uint32_t> matieres;
  for (uint32_t n : b.XiRelationRessourceMatiere->ListeRelationsDeRessource(AProf))
    if (const TypeRelationRessourceMatiere* rel = b.XiRelationRessourceMatiere->Contenu(n))
      if (rel->GenreRessource == Professeur) matieres.push_back(rel->NumeroMatiere);
  FMatiere->SetValeurs(b, matieres);
  std::vector<uint32_t> diplomes;
  TypeRelationProfesseurDiplome cle;
  cle.NumeroProfesseur = AProf;
  for (uint32_t n : b.XiRelationProfesseurDiplome->IndexProfesseurDiplome->ChercherNumeros(cle, 1).Items())
    diplomes.push_back(b.XiRelationProfesseurDiplome->Contenu(n)->NumeroDiplome);
  FDiplomes->SetValeurs(b, diplomes);
  FCoutH->SetValeursPourLeProf(b, AProf, ACible.GetOptionsFormat());
}

bool TExportProfesseur::ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorresp) {
  const bool uneParLigne = ACible.GetOptionsFormat().OptionListe == TypeFormatExportListe::tfelUneParLigne;
  const bool sousLigne = AvancerLigneParFamille(FCptData, FCptSsLigne, uneParLigne && ACorresp.ConcerneChamp(FFamilles),
                                                FFamilles->GetNombreLignes());
  if (FCptData > static_cast<int32_t>(FListeProfs.size())) return false;
  const uint32_t prof = FListeProfs[static_cast<size_t>(FCptData - 1)];
  if (!FXiBase->XiRessource->Contenu(prof)) return false;
  FNumero->SetVal(NumeroLigne(FCptData, FCptSsLigne, uneParLigne));
  if (!sousLigne) RemplirProfesseur(ACible, prof);
  if (uneParLigne) FFamilles->SetCurrentFamille(FCptSsLigne - 1);
  return true;
}

// ---- Teacher import ----

void TImportProfesseur::DeclarerChamps() {
  TImportZK::DeclarerChamps();
  TBaseXiZK& b = *FXiBase;
  const bool identifiants = EstAdministrateur() || FSurImportAutomatique;
  AjouterChamp(TChampImportExport::CreateComposite(
      "IDOUNOM", true,
      Liste(Champ(FCAS, "CAS", false, 80), Champ(FIdent, "UID", false, 80), Champ(FNom, "NOM", false, 50))));
  FNewCAS = FNewId = nullptr;
  if (identifiants) {
    AjouterChamp(Champ(FNewCAS, "NEW_CAS", false, 80));
    AjouterChamp(Champ(FNewId, "NEW_UID", false, 80));
  }
  AjouterChamp(Champ(FCode, "CODE", false, 16));
  AjouterChamp(Champ(FCivil, "CIVILITE", false, 25));
  AjouterChamp(Champ(FNomJF, "NOMJEUNEFILLE", false, 50));
  AjouterChamp(Champ(FPrenom, "PRENOM", false, 30));
  AjouterChamp(Champ(FEmail, "EMAIL", false, 60));
  AjouterChamp(Champ(FDDN, "DATENAIS", false));
  for (int i = 0; i < 4; ++i) AjouterChamp(Champ(FAdresse[i], "ADRESSE" + std::to_string(i + 1), false, 60));
  AjouterChamp(Champ(FCP, "CODEPOSTAL", false, 8));
  AjouterChamp(Champ(FVille, "VILLE", false, 30));
  FProvince = nullptr;
  if (EditionItalienne()) AjouterChamp(Champ(FProvince, "PROVINCE", false, 2));
  AjouterChamp(Champ(FPays, "PAYS", false, 30));
  AjouterChamp(Champ(FFixe, "TEL", false, 20));
  AjouterChamp(Champ(FPort, "PORTABLE", false, 20));
  AjouterChamp(Champ(FAvecSMS, "AvecSMS", false));
  AjouterChamp(Champ(FFamille, "FAMILLES", GF_Professeurs, false));
  AjouterChamp(Champ(FApport, "APPORT", false));
  AjouterChamp(Champ(FMHJ, "MHJ", false));
  FMHJ->SetMaxEnNombreDePlaces(b.ParametresTemps->GetPlacesParJour());
  AjouterChamp(Champ(FMHH, "MHH", false));
  FMHH->SetMaxEnNombreDePlaces(b.ParametresTemps->GetPlacesParSemaine());
  AjouterChamp(TChampImportExport::CreateComposite(
      "MAT_Prof", false,
      Liste(TChampImportExport::CreateComposite(
                "MAT_IDOUNOM", true,
                Liste(Champ(FMatiereID, "MAT_ID", false, 255), Champ(FMatiereNom, "MAT_NOM", false, 255))),
            Champ(FMatiereCode, "MAT_CODE", false, 255))));
  AjouterChamp(TChampImportExport::CreateComposite(
      "CoutH", false,
      Liste(Champ(FCHDefaut, "CHDefo", false),
            TChampImportExport::CreateComposite(
                "CHComplet", false, Liste(Champ(FCHPromo, "CHPromo", true), Champ(FCHCout, "CHCout", true, 255))))));
  FIdCnx = FMDP = nullptr;
  if (identifiants) {
    AjouterChamp(Champ(FIdCnx, "IDCnX", false, 80));
    const uint32_t longueur = b.XiPublicationSurInternet->GetLongueurMotDePasse();
    AjouterChamp(Champ(FMDP, "MDP", false, 50, longueur == 0 ? 8 : static_cast<int32_t>(std::min(longueur, 50u))));
  }
}

void TImportProfesseur::InitialiserImport(TCorrespondanceImport& ACorresp) {
  TImportZK::InitialiserImport(ACorresp);
  FNbLigneIgnoree = 0;
  FFamille->InitialiserImport(ACorresp);
}

void TImportProfesseur::ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) {
  CompterCreationsFamilles(*FFamille);
}

bool TImportProfesseur::MettreAJour(uint32_t AProf, const TCorrespondanceImport& ACorresp, bool& AModifie,
                                    bool& AErreurCAS) {
  TBaseXiZK& b = *FXiBase;
  auto concerne = [&](const TChampImportExport* AChamp) { return AChamp && ACorresp.EstAssocie(AChamp); };
  auto renseigne = [&](const TChampImportExport* AChamp) { return concerne(AChamp) && AChamp->ValeurEstRenseignee(); };
  auto texte = [&](const TChampImportString* AChamp) { return renseigne(AChamp) ? AChamp->Val() : std::string(); };
  const bool identifiants = EstAdministrateur() || FSurImportAutomatique;
  bool succes = true;

  if (identifiants) {
    // CAS identifier: one held by another teacher leaves the teacher's own as it is.
    const std::string casActuel = LoginProfesseur(b, AProf, GAut_CAS);
    const std::string nouveauCAS = texte(FNewCAS);
    if ((!nouveauCAS.empty() && nouveauCAS != casActuel) || (renseigne(FCAS) && casActuel.empty())) {
      const std::string valeur = !nouveauCAS.empty() ? nouveauCAS : FCAS->Val();
      const uint32_t detenteur = RequetesZK(b)->Professeurs->ProfesseurDeLoginCAS(valeur);
      if (detenteur != 0 && detenteur != AProf) {
        AErreurCAS = true;
      } else if (ProfesseurModifierIdentifiantCAS(AProf, TypeLoginChiffre::De(valeur))) {
        AModifie = true;
      }
    }
    // Identifier.
    const TypeRessource& r = *b.XiRessource->Contenu(AProf);
    const std::string nouvelId = texte(FNewId);
    if ((!nouvelId.empty() && nouvelId != r.Identifiant) || (renseigne(FIdent) && r.Identifiant.empty())) {
      AModifie = true;
      succes = RessourceModifierIdentifiant(AProf, !nouvelId.empty() ? nouvelId : FIdent->Val());
    }
  }
  uint32_t coutDefaut = 0;
  if (renseigne(FCHDefaut)) coutDefaut = TrouverOuCreerCoutHoraire(FCHDefaut->Val());
  if (!succes) return false;

  const TypeRessource avant = *b.XiRessource->Contenu(AProf);
  auto differe = [&](const TChampImportString* AChamp, const std::string& AValeur) {
    return renseigne(AChamp) && AChamp->Val() != AValeur;
  };
  const TChampImportString* chaines[] = {FCode,       FEmail,      FNomJF, FAdresse[0], FAdresse[1],
                                         FAdresse[2], FAdresse[3], FCP,    FFixe,       FPort};
  const std::string* valeurs[] = {&avant.Code,
                                  &avant.Email,
                                  &avant.NomJF,
                                  &avant.Adresse.Adresse1,
                                  &avant.Adresse.Adresse2,
                                  &avant.Adresse.Adresse3,
                                  &avant.Adresse.Adresse4,
                                  &avant.Adresse.CodePostal,
                                  &avant.Telephone.Fixe,
                                  &avant.Telephone.Portable.Numero};
  bool change = differe(FCivil, b.XiCivilite->GetNom(avant.NumeroCivilite)) ||
                (differe(FPrenom, avant.Prenom) && avant.Prenom.empty()) ||
                differe(FVille, avant.Adresse.Ville ? b.XiLieu->GetLibelle(avant.Adresse.Ville) : std::string()) ||
                differe(FPays, avant.Adresse.NumeroPays ? b.XiPays->GetNom(avant.Adresse.NumeroPays) : std::string()) ||
                differe(FProvince, avant.Adresse.NumeroProvince ? b.XiProvince->GetNom(avant.Adresse.NumeroProvince)
                                                                : std::string()) ||
                (concerne(FAvecSMS) && FAvecSMS->Val() != avant.AvecReceptionSMS) ||
                (renseigne(FDDN) && std::floor(FDDN->Val()) != std::floor(avant.InfoNaissance.Date.Valeur())) ||
                (renseigne(FApport) && FApport->Val().EnEntier(1440) != avant.QuotiteService) ||
                (renseigne(FMHJ) && FMHJ->GetEnNombreDePlaces() != avant.MaxHeuresJour) ||
                (renseigne(FMHH) && FMHH->GetEnNombreDePlaces() != avant.MaxHeuresHebdo) ||
                (coutDefaut != 0 && coutDefaut != avant.CoutHoraireDefaut);
  for (size_t i = 0; i < std::size(chaines) && !change; ++i) change = differe(chaines[i], *valeurs[i]);

  if (change) {
    AModifie = true;
    TypeRessource r = avant;
    auto trouver = [&](const TChampImportString* AChamp, uint32_t& ANumero, const char* AEntite, auto&& ATrouver) {
      if (!renseigne(AChamp)) return;
      bool cree = false;
      ANumero = ATrouver(AChamp->Val(), cree);
      if (cree) AjouterCreationEntite(AEntite, false, 1);
    };
    trouver(FCivil, r.NumeroCivilite, "Civilite", TrouverOuCreerCivilite);
    trouver(FVille, r.Adresse.Ville, "Ville", TrouverOuCreerLieu);
    trouver(FProvince, r.Adresse.NumeroProvince, "Province", TrouverOuCreerProvince);
    trouver(FPays, r.Adresse.NumeroPays, "Pays", TrouverOuCreerPays);
    if (renseigne(FPrenom)) r.Prenom = FPrenom->Val();
    std::string* cibles[] = {&r.Code,
                             &r.Email,
                             &r.NomJF,
                             &r.Adresse.Adresse1,
                             &r.Adresse.Adresse2,
                             &r.Adresse.Adresse3,
                             &r.Adresse.Adresse4,
                             &r.Adresse.CodePostal,
                             &r.Telephone.Fixe,
                             &r.Telephone.Portable.Numero};
    for (size_t i = 0; i < std::size(chaines); ++i)
      if (renseigne(chaines[i])) *cibles[i] = chaines[i]->Val();
    if (renseigne(FDDN)) r.InfoNaissance.Date = TDateTime(FDDN->Val());
    if (concerne(FAvecSMS)) r.AvecReceptionSMS = FAvecSMS->Val();
    if (renseigne(FApport)) r.QuotiteService = FApport->Val().EnEntier(1440);
    if (renseigne(FMHJ)) r.MaxHeuresJour = FMHJ->GetEnNombreDePlaces();
    if (renseigne(FMHH)) r.MaxHeuresHebdo = FMHH->GetEnNombreDePlaces();
    if (coutDefaut != 0) r.CoutHoraireDefaut = coutDefaut;
    if (!(r == avant)) succes = RessourceModifier(AProf, r);
    if (!succes) return false;
  }

  if (identifiants) {
    // Connection: the password is compared through the stored form and never kept reversible; nothing is rewritten
    // unchanged.
    const std::string login = texte(FIdCnx);
    const std::string motDePasse = texte(FMDP);
    const std::string loginActuel = LoginProfesseur(b, AProf, GAut_Net);
    bool memeMotDePasse = true;
    if (!motDePasse.empty()) {
      const uint32_t n = RequetesZK(b)->Professeurs->AuthentifiantNetDeProfesseur(AProf);
      const TypeAuthentifiant* a = n ? b.XiAuthentifiant->Contenu(n) : nullptr;
      memeMotDePasse = a && a->MotDePasse.Verifier(motDePasse);
    }
    // The login first: a credential without login takes no password.
    if (!login.empty() && login != loginActuel) {
      AModifie = true;
      succes = ProfesseurModifierIdentifiantConnexion(AProf, TypeLoginChiffre::De(login));
    }
    if (succes && !memeMotDePasse) {
      AModifie = true;
      // Sealed, as the service keeps every teacher password: it is read back in clear.
      TypeMotDePasseChiffre scelle;
      scelle.AffecterScelle(motDePasse);
      succes = ProfesseurModifierMotDePasse(AProf, scelle, true);
    }
    if (!succes) return false;
  }
  if (renseigne(FFamille)) FFamille->CreerEtAssocierFamilles(AProf);
  return true;
}

bool TImportProfesseur::AffecterMatieres(uint32_t AProf, const TCorrespondanceImport& ACorresp) {
  TBaseXiZK& b = *FXiBase;
  auto renseigne = [&](const TChampImportListe* AChamp) {
    return ACorresp.EstAssocie(AChamp) && AChamp->ValeurEstRenseignee();
  };
  const bool avecId = renseigne(FMatiereID), avecNom = renseigne(FMatiereNom), avecCode = renseigne(FMatiereCode);
  if (avecId && avecNom && FMatiereID->NbValeurs() != FMatiereNom->NbValeurs()) return false;
  if (avecNom && avecCode && FMatiereNom->NbValeurs() != FMatiereCode->NbValeurs()) return false;
  auto valeur = [](const TChampImportListe* AChamp, bool AAvec, int32_t AIndex) {
    return AAvec && AIndex < AChamp->NbValeurs() ? AChamp->Valeurs()[static_cast<size_t>(AIndex)] : std::string();
  };
  const int32_t nombre = avecId ? FMatiereID->NbValeurs() : avecNom ? FMatiereNom->NbValeurs() : 0;
  bool modifie = false;
  for (int32_t i = 0; i < nombre; ++i) {
    bool creee = false;
    const uint32_t matiere =
        avecId
            ? TrouverOuCreerMatiere(valeur(FMatiereNom, avecNom, i), valeur(FMatiereCode, avecCode, i),
                                    valeur(FMatiereID, true, i), creee)
            : TrouverOuCreerMatiereParLibelle(valeur(FMatiereNom, true, i), valeur(FMatiereCode, avecCode, i), creee);
    if (matiere == 0) continue;
    if (creee) AjouterCreationEntite("Matiere", false, 1);
    if (b.XiRelationRessourceMatiere->TrouverRelation(Professeur, AProf, matiere) == 0 &&
        AjouterMatiereARessource(AProf, matiere, Professeur))
      modifie = true;
  }
  return modifie;
}

bool TImportProfesseur::AffecterCoutsPromo(uint32_t AProf, const TCorrespondanceImport&) {
  TBaseXiZK& b = *FXiBase;
  if (FCHCout->NbValeurs() != FCHPromo->NbValeurs()) return false;
  // The decimal separator of this step only: a text that does not read with the one in force reads with the other.
  const std::string separateur = ParametresFormatChamps().SeparateurDecimal;
  std::vector<uint32_t> promos, couts;
  for (int32_t i = 0; i < FCHCout->NbValeurs(); ++i) {
    const std::string& texte = FCHCout->Valeurs()[static_cast<size_t>(i)];
    double valeur = 0;
    if (texte.empty() || !LireCoutHoraire(texte, separateur, valeur)) continue;
    const uint32_t cout = TrouverOuCreerCoutHoraire(valeur);
    if (cout == 0) continue;
    FCHPromo->PreparerValeurs(i);
    const TypeDesignationPromotion& d = FCHPromo->Designation();
    uint32_t promotion = 0;
    if (!d.Diplome.empty() || !d.Partie.empty() || !d.Partition.empty()) {
      promotion = TrouverPromotionOuPartie(d.Genre, d.Diplome, d.Partition, d.Partie);
      if (promotion == 0) continue;
    }
    promos.push_back(promotion);
    couts.push_back(cout);
  }
  if (promos.empty()) return false;
  // Counted as a change only when the teacher's cost relations differ afterwards: the service keeps no relation
  // for a pair at the default cost, so the pairs of an unchanged export change nothing.
  const std::map<uint32_t, uint32_t> avant = CoutsDesPromotions(b, AProf);
  AppelServiceImport<IServiceProfesseur>(b, "IServiceProfesseur.AffecterCoutPromo", [&](IServiceProfesseur& s) {
    [[maybe_unused]] const TRef<IResultat> resultat = s.AffecterCoutPromo(AProf, promos, couts);
  });
  return CoutsDesPromotions(b, AProf) != avant;
}

bool TImportProfesseur::ValiderLigne(int32_t, TCorrespondanceImport& ACorresp, const TypeHandlerImportExport&) {
  if (EnSimulation()) return true;
  auto renseigne = [&](const TChampImportExport* AChamp) {
    return AChamp && ACorresp.EstAssocie(AChamp) && AChamp->ValeurEstRenseignee();
  };
  auto texte = [&](const TChampImportString* AChamp) { return renseigne(AChamp) ? AChamp->Val() : std::string(); };
  const bool identifiants = EstAdministrateur() || FSurImportAutomatique;
  bool homonyme = false, cree = false;
  const uint32_t prof = TrouverOuCreerProfesseurParCAS(texte(FCAS), texte(FIdent), texte(FNom), true, homonyme, cree,
                                                       identifiants, 0, texte(FPrenom), texte(FCode));
  if (prof == 0 || !FXiBase->XiRessource->Contenu(prof)) return false;
  if (cree) AjouterCreationEntite(homonyme ? "ProfHomonyme" : "Professeur", true, 1);
  bool modifie = false, erreurCAS = false;
  if (!MettreAJour(prof, ACorresp, modifie, erreurCAS)) return false;
  if ((renseigne(FMatiereNom) || renseigne(FMatiereID)) && AffecterMatieres(prof, ACorresp)) modifie = true;
  if ((renseigne(FCHPromo) || renseigne(FCHCout)) && AffecterCoutsPromo(prof, ACorresp)) modifie = true;
  if (!cree && modifie) AjouterModificationEntite("Professeur", true, 1);
  if (erreurCAS) {
    if (cree)
      AjouterCreationEntite("ErrIdCAS", false, 1);
    else
      AjouterModificationEntite("ErrIdCAS", false, 1);
  }
  return true;
}

}  // namespace korvo
