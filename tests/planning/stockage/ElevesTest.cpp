// Students (four layouts, the credentials of older bases), absences (two layouts, the reason chosen below 10.0.0),
// absence reasons (two layouts, the default rows), roll calls: registration by version, older layouts, SQL
// descriptions and rows, and a round trip.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "BaseUTIEssai.h"
#include "DossierTemporaire.h"
#include "PlanningEssai.h"
#include "ResultatsEssai.h"
#include "StockageEssai.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_SMSType.h"
#include "planning/stockage/NetTableZK_Eleve.h"
#include "planning/stockage/ServicesStockageZK.h"

namespace korvo::tests {
namespace {

using G = TGenreChampFixture;

const std::vector<TBaseTablesEssai::Instanciateur> kTables = {
    &TInstanciateurEleve::Instancier, &TInstanciateurMotifAbsence::Instancier, &TInstanciateurAbsenceEleve::Instancier,
    &TInstanciateurAppel::Instancier};

TBaseTablesEssai BaseEleves(const TypeVersion& version) {
  return TBaseTablesEssai(version, {kTables[0], kTables[1], kTables[2], kTables[3]});
}

std::string NomClasse(TNetXi* net) { return net ? std::string(net->NomClasse()) : "-"; }

TEST(Eleves, StructuresSelonLaVersion) {
  struct Cas {
    std::vector<uint8_t> version;
    std::vector<std::string> classes;
  };
  const std::vector<Cas> cas = {
      {{7, 5, 0, 0}, {"TNetEleveAvant_8_0_5", "-", "-", "TNetAppel"}},
      {{8, 0, 4, 0}, {"TNetEleveAvant_8_0_5", "-", "TNetAbsenceEleveAvant10_0_0", "TNetAppel"}},
      {{8, 0, 5, 0}, {"TNetEleveAvant_9_0_0", "-", "TNetAbsenceEleveAvant10_0_0", "TNetAppel"}},
      {{9, 0, 0, 0}, {"TNetEleveAvant_11_0_0", "-", "TNetAbsenceEleveAvant10_0_0", "TNetAppel"}},
      {{10, 0, 0, 0}, {"TNetEleveAvant_11_0_0", "TNetMotifAbsenceAvant10_0_1", "TNetAbsenceEleve", "TNetAppel"}},
      {{10, 0, 1, 0}, {"TNetEleveAvant_11_0_0", "TNetMotifAbsence", "TNetAbsenceEleve", "TNetAppel"}},
      {{11, 0, 0, 0}, {"TNetEleve", "TNetMotifAbsence", "TNetAbsenceEleve", "TNetAppel"}},
  };
  for (const Cas& c : cas) {
    TBaseTablesEssai b = BaseEleves(VersionZK(c.version));
    std::vector<std::string> classes;
    for (TNetXi* t : b.tables) classes.push_back(NomClasse(t));
    EXPECT_EQ(classes, c.classes) << VersionZK(c.version).EnChaine();
  }
}

// The fields of the student layouts from the address on (the address and everything after it).
TStructureFixture ChampsEleve(bool province, bool motDePasseAncien, bool motDePasseClair, bool photo) {
  TStructureFixture s = {{"IdentCivilite", G::Cardinal}, {"Nom", G::Chaine},        {"NomJF", G::Chaine},
                         {"Prenom", G::Chaine},          {"Adresse1", G::Chaine},   {"Adresse2", G::Chaine},
                         {"Adresse3", G::Chaine},        {"Adresse4", G::Chaine},   {"CodePostal", G::Chaine},
                         {"IdentLieu", G::Cardinal},     {"IdentPays", G::Cardinal}};
  if (province) s.push_back({"IdentProvince", G::Cardinal});
  const TStructureFixture suite = {{"Fixe", G::Chaine},
                                   {"Indicatif", G::Chaine},
                                   {"Numero", G::Chaine},
                                   {"NumeroNational", G::Chaine},
                                   {"DateNaissance", G::Date},
                                   {"LieuNaissance", G::Cardinal},
                                   {"PaysNaissance", G::Cardinal},
                                   {"Sexe", G::Booleen},
                                   {"Redoublant", G::Booleen},
                                   {"Cursus", G::Chaine},
                                   {"IdentModaliteAdmission", G::Cardinal},
                                   {"Email", G::Chaine},
                                   {"EstPublie", G::Booleen}};
  s.insert(s.end(), suite.begin(), suite.end());
  if (motDePasseAncien)
    for (const char* nom : {"Mdp1", "Mdp2", "Mdp3", "Mdp4", "Mdp5", "Mdp6", "Mdp7"}) s.push_back({nom, G::Cardinal});
  if (motDePasseClair) s.push_back({"MotDePasse", G::Chaine});
  s.push_back({"IdentProprietaire", G::Cardinal});
  s.push_back({"AvecReceptionSMS", G::Booleen});
  s.push_back({"DestinataireEnvoiInfo", G::Booleen});
  if (photo) s.push_back({"IdentPhoto", G::Cardinal});
  return s;
}

const TStructureFixture& StructureEleve() {
  static const TStructureFixture s = [] {
    TStructureFixture d = {{"Ident", G::Cardinal}, {"Identifiant", G::Chaine}};
    const TStructureFixture suite = ChampsEleve(true, false, false, true);
    d.insert(d.end(), suite.begin(), suite.end());
    return d;
  }();
  return s;
}
const TStructureFixture& StructureEleveAvant_8_0_5() {
  static const TStructureFixture s = [] {
    TStructureFixture d = {{"Ident", G::Cardinal}, {"Identifiant", G::Chaine}, {"IdentifiantCAS", G::Chaine}};
    const TStructureFixture suite = ChampsEleve(false, true, false, false);
    d.insert(d.end(), suite.begin(), suite.end());
    return d;
  }();
  return s;
}
const TStructureFixture& StructureEleveAvant_9_0_0() {
  static const TStructureFixture s = [] {
    TStructureFixture d = {{"Ident", G::Cardinal}, {"Identifiant", G::Chaine}, {"IdentifiantCAS", G::Chaine}};
    const TStructureFixture suite = ChampsEleve(true, true, false, false);
    d.insert(d.end(), suite.begin(), suite.end());
    return d;
  }();
  return s;
}
const TStructureFixture& StructureEleveAvant_11_0_0() {
  static const TStructureFixture s = [] {
    TStructureFixture d = {{"Ident", G::Cardinal},
                           {"IdentifiantConnexion", G::Chaine},
                           {"Identifiant", G::Chaine},
                           {"IdentifiantCAS", G::Chaine}};
    const TStructureFixture suite = ChampsEleve(true, false, true, false);
    d.insert(d.end(), suite.begin(), suite.end());
    return d;
  }();
  return s;
}
const TStructureFixture& StructureAbsence(bool avecMotif) {
  static const auto faire = [](bool motif) {
    TStructureFixture s = {{"Ident", G::Cardinal},      {"SemaineDebut", G::Cardinal}, {"PlaceDebut", G::Integer},
                           {"SemaineFin", G::Cardinal}, {"PlaceFin", G::Integer},      {"IdentEleve", G::Cardinal},
                           {"Reglee", G::Booleen}};
    if (motif) s.push_back({"IdentMotifAbsence", G::Cardinal});
    for (const char* nom : {"LettreEleve", "LettreResponsable", "SMSEleve", "SMSResponsable"})
      s.push_back({nom, G::Cardinal});
    s.push_back({"CompteurLettresEnvoyees", G::Integer});
    s.push_back({"CompteurSMSEnvoyes", G::Integer});
    return s;
  };
  static const TStructureFixture avec = faire(true), sans = faire(false);
  return avecMotif ? avec : sans;
}
const TStructureFixture& StructureMotifAvant10_0_1() {
  static const TStructureFixture s = {{"Ident", G::Cardinal},       {"Couleur", G::Integer},
                                      {"Libelle", G::Chaine},       {"EstParDefaut", G::Booleen},
                                      {"EstJustifie", G::Booleen},  {"IdentLettreType", G::Cardinal},
                                      {"IdentSMSType", G::Cardinal}};
  return s;
}

TEST(Eleves, TaillesDesStructures) {
  EXPECT_EQ(TailleStructure(StructureEleve()), 113u);
  EXPECT_EQ(TailleStructure(StructureEleveAvant_8_0_5()), 137u);
  EXPECT_EQ(TailleStructure(StructureEleveAvant_9_0_0()), 141u);
  EXPECT_EQ(TailleStructure(StructureEleveAvant_11_0_0()), 121u);
  EXPECT_EQ(TailleStructure(StructureAbsence(true)), 53u);
  EXPECT_EQ(TailleStructure(StructureAbsence(false)), 49u);
  EXPECT_EQ(TailleStructure(StructureMotifAvant10_0_1()), 22u);
}

// Students of an 8.x base: logins from the name without its space, numbered; the old enciphered passwords dropped
// (no usable password); a CAS identifier a second credential; the mobile country code trimmed of one "+".
TEST(Eleves, IdentifiantsDesElevesAvant9_0_0) {
  for (const auto& [version, structure] : {std::pair{VersionZK({8, 0, 3, 0}), &StructureEleveAvant_8_0_5()},
                                           std::pair{VersionZK({8, 0, 6, 0}), &StructureEleveAvant_9_0_0()}}) {
    const TStructureFixture& s = *structure;
    TBaseTablesEssai b = BaseEleves(version);
    const TRef<IResultat> erreurs =
        b.Lire(version, {{"ELEVE",
                          true,
                          {EnregistrementFixture(s, {{"Ident", int64_t{1}},
                                                     {"Nom", std::string("Le Goff")},
                                                     {"Prenom", std::string("Anne")},
                                                     {"Indicatif", std::string(" +33 ")},
                                                     {"Mdp1", int64_t{0x12345678}}}),
                           EnregistrementFixture(s, {{"Ident", int64_t{2}},
                                                     {"Nom", std::string("Le Goff")},
                                                     {"Prenom", std::string("Yann")},
                                                     {"IdentifiantCAS", std::string("yann.cas")},
                                                     {"Indicatif", std::string("++33")},
                                                     {"Mdp3", int64_t{0x7FFF}}})}}});
    ASSERT_TRUE(SansErreur(erreurs)) << TexteResultat(erreurs);
    TXiEleve* eleves = b.xi->XiEleve;
    TXiAuthentifiant* auth = b.xi->XiAuthentifiant;
    const uint32_t anne = eleves->NumeroDIdent(1), yann = eleves->NumeroDIdent(2);
    EXPECT_EQ(eleves->Contenu(anne)->Telephone.Portable.Indicatif, "33");
    EXPECT_EQ(eleves->Contenu(yann)->Telephone.Portable.Indicatif, "+33");
    const TypeAuthentifiant* a = auth->Contenu(auth->ChercherParIndividuNet(anne, GConnex_Eleve));
    ASSERT_NE(a, nullptr) << version.EnChaine();
    EXPECT_EQ(a->Login.ValeurEnClair(), "LeGoff");
    EXPECT_TRUE(a->MotDePasse.EstVide());
    EXPECT_TRUE(a->MasquerMDP);
    a = auth->Contenu(auth->ChercherParIndividuNet(yann, GConnex_Eleve));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Login.ValeurEnClair(), "LeGoff2");
    EXPECT_TRUE(a->MotDePasse.EstVide());
    a = auth->Contenu(auth->ChercherParIndividu(yann, GAut_CAS, GConnex_Eleve));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Login.ValeurEnClair(), "yann.cas");
    EXPECT_EQ(auth->Nombre(), 3u);
  }
}

// A 10.x student keeps his stored login and gets his password sealed; an empty login is built from his name; a CAS
// identifier gives a second credential.
TEST(Eleves, IdentifiantsDesElevesAvant11_0_0) {
  DossierTemporaire dossier;
  TCleInstallationEssai cle{dossier.Chemin()};
  const TStructureFixture& s = StructureEleveAvant_11_0_0();
  TBaseTablesEssai b = BaseEleves(VersionZK({10, 5, 0, 0}));
  const TRef<IResultat> erreurs =
      b.Lire(VersionZK({10, 5, 0, 0}), {{"ELEVE",
                                         true,
                                         {EnregistrementFixture(s, {{"Ident", int64_t{4}},
                                                                    {"IdentifiantConnexion", std::string("adupont")},
                                                                    {"Nom", std::string("Dupont")},
                                                                    {"MotDePasse", std::string("s3cret")}}),
                                          EnregistrementFixture(s, {{"Ident", int64_t{5}},
                                                                    {"Nom", std::string("Martin Roux")},
                                                                    {"IdentifiantCAS", std::string("mroux")},
                                                                    {"Email", std::string("m@x.fr")}})}}});
  ASSERT_TRUE(SansErreur(erreurs)) << TexteResultat(erreurs);
  TXiEleve* eleves = b.xi->XiEleve;
  TXiAuthentifiant* auth = b.xi->XiAuthentifiant;
  const uint32_t dupont = eleves->NumeroDIdent(4), roux = eleves->NumeroDIdent(5);
  EXPECT_EQ(eleves->Contenu(roux)->Email, "m@x.fr");
  const TypeAuthentifiant* a = auth->Contenu(auth->ChercherParIndividuNet(dupont, GConnex_Eleve));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Login.ValeurEnClair(), "adupont");
  EXPECT_EQ(a->MotDePasse.Forme(), FMP_Scelle);
  EXPECT_EQ(a->MotDePasse.ValeurEnClair(), "s3cret");
  a = auth->Contenu(auth->ChercherParIndividuNet(roux, GConnex_Eleve));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Login.ValeurEnClair(), "MartinRoux");
  EXPECT_TRUE(a->MotDePasse.EstVide());
  EXPECT_EQ(auth->ChercherParNumeroIndividuEtGenreConnexion(roux, GConnex_Eleve).size(), 2u);
  EXPECT_NE(auth->ChercherParIndividu(roux, GAut_CAS, GConnex_Eleve), 0u);
}

// A reason service that refuses some labels.
class TServiceMotifsRefus : public TObjetInterfacable, public virtual IStockageMotifAbsence {
  KORVO_CLASSE(TServiceMotifsRefus, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IStockageMotifAbsence)
 public:
  TServiceMotifsRefus(TBaseXiZK* base, std::vector<std::string> refuses)
      : TObjetInterfacable(true), FBase(base), FRefuses(std::move(refuses)) {}
  uint32_t CreerSurModele(const TypeMotifAbsence& modele) override {
    if (std::find(FRefuses.begin(), FRefuses.end(), modele.Libelle) != FRefuses.end())
      throw std::runtime_error("refus");
    return FBase->XiMotifAbsence->CreerArticle(modele);
  }

 private:
  TBaseXiZK* FBase;
  std::vector<std::string> FRefuses;
};

std::string LibelleMotif(TBaseXiZK& b, uint32_t absence) {
  const TypeAbsenceEleve* a = b.XiAbsenceEleve->Contenu(absence);
  const TypeMotifAbsence* m = a ? b.XiMotifAbsence->Contenu(a->NumeroMotifAbsence) : nullptr;
  return m ? m->Libelle : "-";
}

// A 9.x absence gets "Justifié" when settled, "Injustifié" otherwise; without such a reason, the default one.
TEST(Eleves, MotifDesAbsencesAvant10_0_0) {
  struct Cas {
    std::vector<std::string> refuses;
    std::string reglee, nonReglee;
  };
  const std::vector<Cas> cas = {
      {{}, "Justifié", "Injustifié"},
      {{"Justifié", "Injustifié"}, "Motif non encore connu", "Motif non encore connu"},
  };
  for (const Cas& c : cas) {
    TBaseTablesEssai b = BaseEleves(VersionZK({9, 0, 0, 0}));
    TServicesStockageZK::DeLaBase(b.xi.get())
        .SetServiceMotifAbsence(
            TRef<IStockageMotifAbsence>(korvo::CreerRef<TServiceMotifsRefus>(b.xi.get(), c.refuses)));
    const TStructureFixture& s = StructureAbsence(false);
    const TRef<IResultat> erreurs = b.Lire(
        VersionZK({9, 0, 0, 0}),
        {{"ELEVE",
          true,
          {EnregistrementFixture(StructureEleveAvant_11_0_0(), {{"Ident", int64_t{3}}, {"Nom", std::string("Roy")}})}},
         {".ABE",
          true,
          {EnregistrementFixture(s, {{"Ident", int64_t{1}},
                                     {"SemaineDebut", int64_t{2}},
                                     {"PlaceDebut", int64_t{4}},
                                     {"SemaineFin", int64_t{2}},
                                     {"PlaceFin", int64_t{6}},
                                     {"IdentEleve", int64_t{3}},
                                     {"Reglee", int64_t{1}},
                                     {"CompteurSMSEnvoyes", int64_t{2}}}),
           EnregistrementFixture(s,
                                 {{"Ident", int64_t{2}}, {"IdentEleve", int64_t{3}}, {"SemaineFin", int64_t{3}}})}}});
    ASSERT_TRUE(SansErreur(erreurs)) << TexteResultat(erreurs);
    TBaseXiZK& x = *b.xi;
    const uint32_t reglee = x.XiAbsenceEleve->NumeroDIdent(1);
    EXPECT_EQ(LibelleMotif(x, reglee), c.reglee);
    EXPECT_EQ(LibelleMotif(x, x.XiAbsenceEleve->NumeroDIdent(2)), c.nonReglee);
    const TypeAbsenceEleve& a = *x.XiAbsenceEleve->Contenu(reglee);
    EXPECT_EQ(a.NumeroEleve, x.XiEleve->NumeroDIdent(3));
    EXPECT_EQ(a.PlaceFin, 6);
    EXPECT_EQ(a.CompteurSMSEnvoyes, 2);
    EXPECT_EQ(x.XiMotifAbsence->Nombre(), 11u - c.refuses.size());
    TServicesStockageZK::DeLaBase(b.xi.get()).SetServiceMotifAbsence(nullptr);
  }
}

// A 10.0.0 reason's templates become the student-side ones.
TEST(Eleves, ModelesDesMotifsDe10_0_0) {
  TBaseTablesEssai b = BaseEleves(VersionZK({10, 0, 0, 0}));
  TypeSMSTypeCP modele;
  b.xi->XiSMSType->InitialiserArticle(modele);
  modele.Libelle = "Absence";
  const uint32_t sms = b.xi->XiSMSType->CreerArticle(modele);
  const uint32_t identSMS = b.xi->XiSMSType->IdentDeNumero(sms);
  const TRef<IResultat> erreurs =
      b.Lire(VersionZK({10, 0, 0, 0}),
             {{"MOTIFABSENCE",
               true,
               {EnregistrementFixture(StructureMotifAvant10_0_1(), {{"Ident", int64_t{7}},
                                                                    {"Couleur", int64_t{0x00FF00}},
                                                                    {"Libelle", std::string("Stage")},
                                                                    {"EstJustifie", int64_t{1}},
                                                                    {"IdentSMSType", int64_t{identSMS}}})}}});
  ASSERT_TRUE(SansErreur(erreurs)) << TexteResultat(erreurs);
  const TypeMotifAbsence& m = *b.xi->XiMotifAbsence->Contenu(b.xi->XiMotifAbsence->NumeroDIdent(7));
  EXPECT_EQ(m.Libelle, "Stage");
  EXPECT_TRUE(m.EstJustifie);
  EXPECT_FALSE(m.EstParDefaut);
  EXPECT_EQ(m.Couleur, 0x00FF00);
  EXPECT_EQ(m.SMSTypeEleve, sms);
  EXPECT_EQ(m.SMSTypeResponsable, 0u);
  EXPECT_EQ(m.LettreTypeEleve, 0u);
}

// The eleven default reasons in an empty table ("Motif non encore connu" the default one); none when the table held
// a reason; a label already there not made twice.
TEST(Eleves, MotifsParDefaut) {
  TPlanningEssai p;
  TXiMotifAbsence* motifs = p.Xi->XiMotifAbsence;
  p.Xi->CreerArticlesInitiaux(TXiMotifAbsence::ClasseStatique(), false);
  ASSERT_EQ(motifs->Nombre(), 11u);
  const TypeMotifAbsence& defaut = *motifs->Contenu(motifs->NumeroParDefaut());
  EXPECT_EQ(defaut.Libelle, "Motif non encore connu");
  EXPECT_EQ(defaut.Couleur, 0xC0C0C0);
  const TypeMotifAbsence& rdv = *motifs->Contenu(motifs->ChercherParLibelle("RDV médical extérieur"));
  EXPECT_EQ(rdv.Couleur, 0x408000);
  EXPECT_TRUE(rdv.EstJustifie);
  EXPECT_FALSE(motifs->Contenu(motifs->NumeroInjustifie())->EstJustifie);

  TPlanningEssai autre;
  TXiMotifAbsence* m2 = autre.Xi->XiMotifAbsence;
  TypeMotifAbsence justifie;
  m2->InitialiserArticle(justifie);
  justifie.Libelle = "Justifié";
  const uint32_t existant = m2->CreerArticle(justifie);
  // The table held a reason before the manager ran: nothing made.
  autre.Xi->CreerArticlesInitiaux(TXiMotifAbsence::ClasseStatique(), false);
  EXPECT_EQ(m2->Nombre(), 1u);
  // Run as for an empty table: the ten others, "Justifié" once.
  TGestionnaireArticlesInitiauxMotifAbsence(autre.Xi.get()).AjouterArticlesInitiaux(0);
  EXPECT_EQ(m2->Nombre(), 11u);
  EXPECT_EQ(m2->NumeroJustifie(), existant);
}

TEST(Eleves, DescriptionsEtLignesSQL) {
  TPlanningEssai p;
  TStructureTable cible;
  Colonne<TStructureChampCardinal>(cible, "IDENT", true);
  TDictionnaireStructures tables;
  for (const char* classe :
       {"TXiCivilite", "TXiLieu", "TXiPays", "TXiProvince", "TXiModaliteAdmission", "TXiCopieUtilisateur",
        "TXiFichierExterne", "TXiEleve", "TXiMotifAbsence", "TXiLettreType", "TXiSMSType", "TXiCours"})
    tables[classe] = &cible;
  TBaseXiZK& x = *p.Xi;
  x.CreerArticlesInitiaux(nullptr, false);
  TypeEleve eleve;
  x.XiEleve->InitialiserArticle(eleve);
  eleve.Nom = "Durand";
  eleve.NumeroCivilite = x.XiCivilite->ChercherParNom("Mme");
  eleve.Adresse.CodePostal = "69001";
  eleve.InfoNaissance.Sexe = true;
  eleve.InfoNaissance.Date = TDateTime(40000);
  eleve.InfoAnnee.Cursus = "Bac pro";
  eleve.DestinataireEnvoiInfo = true;
  eleve.Telephone.Portable.Indicatif = "33";
  const uint32_t numeroEleve = x.XiEleve->CreerArticle(eleve);
  const std::string identEleve = std::to_string(x.XiEleve->IdentDeNumero(numeroEleve));
  TypeAbsenceEleve absence;
  x.XiAbsenceEleve->InitialiserArticle(absence);
  absence.NumeroEleve = numeroEleve;
  absence.SemaineDebut = 3;
  absence.PlaceFin = 7;
  absence.NumeroMotifAbsence = x.XiMotifAbsence->NumeroJustifie();
  absence.CompteurLettresEnvoyees = 2;
  x.XiAbsenceEleve->CreerArticle(absence);
  const std::vector<TCasSQL> cas = {
      {38,
       {"ZEK_ETUDIANT",
        "IDENT!,IDENTIFIANT,IDENTCIVILITE,NOM!,NOMJF,PRENOM,ADRESSE1,ADRESSE2,ADRESSE3,ADRESSE4,CODEPOSTAL,IDENTLIEU,"
        "IDENTPAYS,IDENTPROVINCE,TELEPHONEFIXE,TELEPHONEPORTABLEINDICATIF,TELEPHONEPORTABLENUMERO,NUMERONATIONAL,"
        "NAISSANCEDATE,NAISSANCEIDENTLIEU,NAISSANCEIDENTPAYS,NAISSANCESEXE,REDOUBLANT,CURSUS,IDENTMODALITEADMISSION,"
        "EMAIL,ESTPUBLIE,AVECRECEPTIONSMS,DESTENVOIINFO,IDENTPROPRIETAIRE,IDENTPHOTO",
        "PK_ZEK_ETUDIANT",
        {"IX_ZEK_ETUDIANT:NOM,PRENOM,NAISSANCEDATE:1"},
        {"FK_ETUDIANTCIVILITE:IDENTCIVILITE", "FK_ETUDIANTLIEU:IDENTLIEU", "FK_ETUDIANTPAYS:IDENTPAYS",
         "FK_ETUDIANTPROVINCE:IDENTPROVINCE", "FK_ETUDIANTNAISSANCELIEU:NAISSANCEIDENTLIEU",
         "FK_ETUDIANTNAISSANCEPAYS:NAISSANCEIDENTPAYS", "FK_ETUDIANTMODALITEADMISSION:IDENTMODALITEADMISSION",
         "FK_ETUDIANTPROPRIETAIRE:IDENTPROPRIETAIRE", "FK_ETUDIANTPHOTO:IDENTPHOTO"}},
       {{"IDENT", identEleve},
        {"NOM", "'Durand'"},
        {"CODEPOSTAL", "'69001'"},
        {"NAISSANCESEXE", "'Feminin'"},
        {"CURSUS", "'Bac pro'"},
        {"DESTENVOIINFO", "'oui'"},
        {"TELEPHONEPORTABLEINDICATIF", "'33'"},
        {"IDENTLIEU", "NULL"}}},
      {94,
       {"ZEK_ABSENCEETUDIANT",
        "IDENT!,SEMAINEDEBUT,PLACEDEBUT,SEMAINEFIN,PLACEFIN,IDENTETUDIANT,IDENTMOTIFABS,REGLEE,IDENTLETTREETUDIANT,"
        "IDENTLETTRERESP,IDENTSMSETUDIANT,IDENTSMSRESP,NBLETTRESENVOYEES,NBSMSENVOYES",
        "PK_ZEK_ABSENCEETUDIANT",
        {"IX_ZEK_ABSENCETUDIANT:IDENTETUDIANT,SEMAINEFIN,PLACEFIN:1"},
        {"FK_ABSENCEETUDIANTETUDIANT:IDENTETUDIANT", "FK_ABSENCEETUDIANTMOTIFABS:IDENTMOTIFABS",
         "FK_ABSENCEETUDIANTLETTREETUD:IDENTLETTREETUDIANT", "FK_ABSENCEETUDIANTLETTRERESP:IDENTLETTRERESP",
         "FK_ABSENCEETUDIANTSMSETUD:IDENTSMSETUDIANT", "FK_ABSENCEETUDIANTSMSRESP:IDENTSMSRESP"}},
       {{"IDENT", "1"},
        {"SEMAINEDEBUT", "3"},
        {"PLACEFIN", "7"},
        {"IDENTETUDIANT", identEleve},
        {"IDENTMOTIFABS", std::to_string(x.XiMotifAbsence->IdentDeNumero(x.XiMotifAbsence->NumeroJustifie()))},
        {"REGLEE", "'non'"},
        {"NBLETTRESENVOYEES", "2"}}},
      {93,
       {"ZEK_MOTIFABSENCE",
        "IDENT!,COULEUR,LIBELLE,ESTPARDEFAUT,ESTJUSTIFIE,IDENTLETTRETYPEELEVE,IDENTLETTRETYPERESPONSABLE,"
        "IDENTSMSTYPEELEVE,IDENTSMSTYPERESPONSABLE",
        "PK_ZEK_MOTIFABSENCE",
        {"IX_ZEK_MOTIFABSENCE:LIBELLE:1"},
        {"FK_MOTIFABSENCESMSTYPEELEVE:IDENTSMSTYPEELEVE", "FK_MOTIFABSENCELETTRETYPEELEVE:IDENTLETTRETYPEELEVE",
         "FK_MOTIFABSENCESMSTYPERESP:IDENTSMSTYPERESPONSABLE",
         "FK_MOTIFABSENCELETTRETYPERESP:IDENTLETTRETYPERESPONSABLE"}},
       {{"LIBELLE", "'Motif non encore connu'"}, {"ESTPARDEFAUT", "'oui'"}, {"ESTJUSTIFIE", "'non'"}}},
  };
  VerifierDescriptionsSQL(p.Net, tables, cas);
}

// Students, reasons, absences and roll calls written, read and written again.
TEST(Eleves, AllerRetour) {
  DossierTemporaire dossier;
  const std::string chemin = (dossier / "Eleves.zek").string();
  std::vector<uint8_t> premier;
  std::vector<TypeEleve> eleves;
  std::vector<TypeAbsenceEleve> absences;
  {
    TPlanningEssai p;
    TBaseXiZK& x = *p.Xi;
    x.CreerArticlesInitiaux(nullptr, false);
    TypeEleve e;
    x.XiEleve->InitialiserArticle(e);
    e.Nom = "Petit";
    e.Prenom = "Louis";
    e.NumeroCivilite = x.XiCivilite->ChercherParNom("M.");
    e.Telephone.Portable = {"32", "0470"};
    e.InfoAnnee.Redoublant = true;
    const uint32_t eleve = x.XiEleve->CreerArticle(e);
    TypeAbsenceEleve a;
    x.XiAbsenceEleve->InitialiserArticle(a);
    a.NumeroEleve = eleve;
    a.SemaineDebut = a.SemaineFin = 5;
    a.PlaceDebut = 2;
    a.PlaceFin = 3;
    a.NumeroMotifAbsence = x.XiMotifAbsence->ChercherParLibelle("Raison familiale");
    x.XiAbsenceEleve->CreerArticle(a);
    const TRef<IResultat> erreurs = p.Net.Creer(chemin);
    ASSERT_TRUE(SansErreur(erreurs)) << TexteResultat(erreurs);
    premier = OctetsFichier(chemin);
    for (uint32_t n : *x.XiEleve) eleves.push_back(*x.XiEleve->Contenu(n));
    for (uint32_t n : *x.XiAbsenceEleve) absences.push_back(*x.XiAbsenceEleve->Contenu(n));
  }
  TPlanningEssai relue;
  const TRef<IResultat> erreurs = relue.Net.LireFichier(chemin, GOF_LectureEcriture);
  ASSERT_TRUE(SansErreur(erreurs)) << TexteResultat(erreurs);
  std::vector<TypeEleve> elevesRelus;
  for (uint32_t n : *relue.Xi->XiEleve) elevesRelus.push_back(*relue.Xi->XiEleve->Contenu(n));
  EXPECT_EQ(elevesRelus, eleves);
  std::vector<TypeAbsenceEleve> absencesRelues;
  for (uint32_t n : *relue.Xi->XiAbsenceEleve) absencesRelues.push_back(*relue.Xi->XiAbsenceEleve->Contenu(n));
  EXPECT_EQ(absencesRelues, absences);
  EXPECT_EQ(relue.Xi->XiMotifAbsence->Nombre(), 11u);
  std::ignore = relue.Net.Ecrire();
  EXPECT_EQ(OctetsFichier(chemin), premier);
}

}  // namespace
}  // namespace korvo::tests
