// The link tables with values and the guardians: reference rules both ways, the element of a family link by its
// genre, older layouts (programme links below 8.0.4, memberships below 9.0.0, guardians below 8.0.5 and 10.0.0),
// the value forms of SQL rows and the SQL descriptions.
#include <gtest/gtest.h>

#include <cstring>
#include <tuple>

#include "BaseEssaiZK.h"
#include "PlanningEssai.h"
#include "ResultatsEssai.h"
#include "StockageEssai.h"
#include "planning/genplanning/ConstructeurPlanning.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Etablissements.h"
#include "planning/schema/TableZK_Famille.h"
#include "planning/schema/TableZK_Programme.h"
#include "planning/schema/TableZK_ServiceNotation.h"
#include "planning/schema/TableZK_SousFamille.h"
#include "planning/stockage/AdaptateursZK.h"
#include "planning/stockage/NetTableZK_Cursus.h"
#include "planning/stockage/NetTableZK_LiensValeurs.h"
#include "planning/stockage/NetTableZK_Responsable.h"

namespace korvo::tests {
namespace {

using G = TGenreChampFixture;

// Registration positions (0-based).
constexpr size_t kResponsable = 58, kRelationEleveResponsable = 59, kRelationRessourceEleve = 84,
                 kRelationFamille = 122, kRelationProgrammeRessource = 83;

TEST(LiensValeurs, ValeursDesLignesSQL) {
  struct Cas {
    uint16_t mot;
    double bonus, coefficient;
  };
  for (const Cas& c : std::vector<Cas>{{0x8132, -1.5, 129.5},
                                       {0x0132, 1.5, 1.5},
                                       {0x0219, 2.25, 2.25},
                                       {0xFFFF, 0, 255 + 2.55},
                                       {0xFFF9, 0, 255 + 2.49},
                                       {0xFFF8, -127 - 2.48, 255 + 2.48},
                                       {0, 0, 0}}) {
    EXPECT_DOUBLE_EQ(DecimalNote(c.mot), c.bonus) << std::hex << c.mot;
    EXPECT_DOUBLE_EQ(DecimalCoefficient(c.mot), c.coefficient) << std::hex << c.mot;
  }
  EXPECT_EQ(TexteArrondi(0), "Pas d'arrondi");
  EXPECT_EQ(TexteArrondi(6), "Dixième de point le plus proche");
  EXPECT_EQ(TexteArrondi(7), "");
}

uint32_t IdentDe(TXiClientServeur_* table, uint32_t numero) { return table->IdentDeNumero(numero); }

// The stored record of a table's article as the writing would give it, and the errors of that conversion.
template <class N>
N Ecrit(TNetBaseZK& net, size_t position, uint32_t numero, TRef<IResultat>& erreurs) {
  N n{};
  net.GetNetTableInscrite(position)->ConvertirArticle(numero, &n, erreurs);
  return n;
}

// A guardian link reads its student and guardian leniently (an unmatched student gives 0 silently) but writes them
// as required; no kinship is no error either way.
TEST(LiensValeurs, LiensDesResponsables) {
  const TypeVersion version = VersionZK({11, 0, 5, 0});
  TPlanningEssai b(version);
  TConstructeurPlanning c(*b.Xi);
  const uint32_t eleve = c.Eleve("Morel");
  TypeResponsable r;
  b.Xi->XiResponsable->InitialiserArticle(r);
  r.Nom = "Morel";
  const uint32_t responsable = b.Xi->XiResponsable->CreerArticle(r);
  const TStructureFixture s = {{"Ident", G::Cardinal},
                               {"IdentEleve", G::Cardinal},
                               {"IdentResponsable", G::Cardinal},
                               {"Niveau", G::Cardinal},
                               {"IdentLienParente", G::Cardinal},
                               {"DestinataireBulletin", G::Booleen},
                               {"DestinataireCourrier", G::Booleen}};
  EXPECT_EQ(TailleStructure(s), 22u);
  const TRef<IResultat> erreurs = LireFichierEssai(
      b.Net, version,
      {{"REB",
        true,
        {EnregistrementFixture(s, {{"Ident", int64_t{1}},
                                   {"IdentEleve", int64_t{IdentDe(b.Xi->XiEleve, eleve)}},
                                   {"IdentResponsable", int64_t{IdentDe(b.Xi->XiResponsable, responsable)}},
                                   {"Niveau", int64_t{1}},
                                   {"DestinataireCourrier", int64_t{1}}}),
         EnregistrementFixture(s, {{"Ident", int64_t{2}},
                                   {"IdentEleve", int64_t{999}},
                                   {"IdentResponsable", int64_t{IdentDe(b.Xi->XiResponsable, responsable)}},
                                   {"Niveau", int64_t{2}}})}}});
  ASSERT_TRUE(SansErreur(erreurs)) << TexteComplet(erreurs);
  TXiRelationEleveResponsable* liens = b.Xi->XiRelationEleveResponsable;
  const TypeRelationEleveResponsable& premier = *liens->Contenu(liens->NumeroDIdent(1));
  EXPECT_EQ(premier.NumeroEleve, eleve);
  EXPECT_EQ(premier.NumeroLienParente, 0u);
  EXPECT_TRUE(premier.DestinataireCourrier);
  EXPECT_EQ(liens->Contenu(liens->NumeroDIdent(2))->NumeroEleve, 0u);
  TRef<IResultat> ecriture;
  const auto net =
      Ecrit<TypeNetRelationEleveResponsable>(b.Net, kRelationEleveResponsable, liens->NumeroDIdent(1), ecriture);
  EXPECT_FALSE(ecriture) << TexteComplet(ecriture);
  EXPECT_EQ(net.Niveau, 1u);
  Ecrit<TypeNetRelationEleveResponsable>(b.Net, kRelationEleveResponsable, liens->NumeroDIdent(2), ecriture);
  EXPECT_TRUE(ecriture);
}

// The element of a family link is found in the table its genre names.
TEST(LiensValeurs, ElementDesLiensDeFamille) {
  const TypeVersion version = VersionZK({11, 0, 5, 0});
  TPlanningEssai b(version);
  TConstructeurPlanning c(*b.Xi);
  const uint32_t salle = c.Ressource(Salle, "B12");
  TypePanneauLumineux panneau;
  b.Xi->XiPanneauLumineux->InitialiserArticle(panneau);
  panneau.Nom = "Hall";
  const uint32_t hall = b.Xi->XiPanneauLumineux->CreerArticle(panneau);
  const uint32_t famille = b.Xi->XiFamille->CreerArticle(
      TypeFamille{0, GenresFamilles({GF_Salles, GF_PanneauLumineux}), "Bâtiment", true, 0});
  const uint32_t sousFamille = b.Xi->XiSousFamille->CreerArticle(TypeSousFamille{0, famille, "Nord"});
  const TStructureFixture s = {{"Ident", G::Cardinal},
                               {"IdentElement", G::Cardinal},
                               {"GenreFamille", G::Octet},
                               {"IdentFamille", G::Cardinal},
                               {"IdentSousFamille", G::Cardinal}};
  EXPECT_EQ(TailleStructure(s), 17u);
  const auto lien = [&](int64_t ident, uint32_t element, TypeGenreFamilles genre) {
    return EnregistrementFixture(s, {{"Ident", ident},
                                     {"IdentElement", int64_t{element}},
                                     {"GenreFamille", int64_t{genre}},
                                     {"IdentFamille", int64_t{IdentDe(b.Xi->XiFamille, famille)}},
                                     {"IdentSousFamille", int64_t{IdentDe(b.Xi->XiSousFamille, sousFamille)}}});
  };
  const TRef<IResultat> erreurs =
      LireFichierEssai(b.Net, version,
                       {{"RELATIONFAMILLE",
                         true,
                         {lien(1, IdentDe(b.Xi->XiRessource, salle), GF_Salles),
                          lien(2, IdentDe(b.Xi->XiPanneauLumineux, hall), GF_PanneauLumineux)}}});
  ASSERT_TRUE(SansErreur(erreurs)) << TexteComplet(erreurs);
  TXiRelationFamille* liens = b.Xi->XiRelationFamille;
  EXPECT_EQ(liens->Contenu(liens->NumeroDIdent(1))->NumeroElement, salle);
  const TypeRelationFamille& duPanneau = *liens->Contenu(liens->NumeroDIdent(2));
  EXPECT_EQ(duPanneau.NumeroElement, hall);
  EXPECT_EQ(duPanneau.GenreFamille, GF_PanneauLumineux);
  TRef<IResultat> ecriture;
  const auto net = Ecrit<TypeNetRelationFamille>(b.Net, kRelationFamille, liens->NumeroDIdent(2), ecriture);
  EXPECT_FALSE(ecriture) << TexteComplet(ecriture);
  EXPECT_EQ(net.IdentElement, IdentDe(b.Xi->XiPanneauLumineux, hall));
}

// An 8.0.3 programme link gets the subject its programme held and association 1.
TEST(LiensValeurs, LiensDeProgrammeAvant8_0_4) {
  const TypeVersion version = VersionZK({8, 0, 3, 0});
  TPlanningEssai b(version);
  TConstructeurPlanning c(*b.Xi);
  const uint32_t classe = c.Ressource(Classe, "6A");
  const uint32_t identClasse = IdentDe(b.Xi->XiRessource, classe);
  const TStructureFixture& programme = StructureProgrammeAvant8_0_4();
  const TStructureFixture lien = {
      {"Ident", G::Cardinal}, {"IdentProgramme", G::Cardinal}, {"IdentRessource", G::Cardinal}};
  const TRef<IResultat> erreurs = LireFichierEssai(
      b.Net, version,
      {{"MATIERE",
        true,
        {EnregistrementFixture(StructureMatiere(), {{"Ident", int64_t{9}}, {"Libelle", std::string("Maths")}})}},
       {"PRO",
        true,
        {EnregistrementFixture(programme, {{"Ident", int64_t{5}},
                                           {"Nom", std::string("Algèbre")},
                                           {"IdentRessource", int64_t{identClasse}},
                                           {"IdentMatiere", int64_t{9}}})}},
       {"RELATIONPROGRAMMERESSOURCE",
        true,
        {EnregistrementFixture(
            lien,
            {{"Ident", int64_t{3}}, {"IdentProgramme", int64_t{5}}, {"IdentRessource", int64_t{identClasse}}})}}});
  ASSERT_TRUE(SansErreur(erreurs)) << TexteComplet(erreurs);
  ASSERT_EQ(std::string(b.Net.GetNetTableInscrite(kRelationProgrammeRessource)->NomClasse()),
            "TNetRelationProgrammeRessourceAvant8_0_4");
  TXiRelationProgrammeRessource* liens = b.Xi->XiRelationProgrammeRessource;
  const TypeRelationProgrammeRessource& l = *liens->Contenu(liens->NumeroDIdent(3));
  EXPECT_EQ(l.NumeroMatiere, b.Xi->XiMatiere->NumeroDIdent(9));
  EXPECT_EQ(l.NumeroProgramme, b.Xi->XiProgramme->NumeroDIdent(5));
  EXPECT_EQ(l.NumeroRessource, classe);
  EXPECT_EQ(l.IdentRPR, 1u);
}

// A programme link read without subject (stored so, or below 8.0.4 from a programme that held none) is not read and
// is reported with its identifier and its place: the section, its rank there and the offset of its canary, followed
// by its identifier, in the file. The link beside it is read.
TEST(LiensValeurs, LienDeProgrammeSansMatiereRefuseAvecSaPlace) {
  const TStructureFixture programmeCourant = {
      {"Ident", G::Cardinal}, {"Nom", G::Chaine}, {"IdentRessource", G::Cardinal}, {"EstDeploye", G::Booleen}};
  const TStructureFixture lienCourant = {{"Ident", G::Cardinal},
                                         {"IdentProgramme", G::Cardinal},
                                         {"IdentMatiere", G::Cardinal},
                                         {"IdentRessource", G::Cardinal},
                                         {"IdentRPR", G::Cardinal}};
  const TStructureFixture lienAncien = {
      {"Ident", G::Cardinal}, {"IdentProgramme", G::Cardinal}, {"IdentRessource", G::Cardinal}};
  for (const bool ancien : {false, true}) {
    SCOPED_TRACE(ancien ? "8.0.3" : "11.0.5");
    const TypeVersion version =
        VersionZK(ancien ? std::vector<uint8_t>{8, 0, 3, 0} : std::vector<uint8_t>{11, 0, 5, 0});
    TPlanningEssai b(version);
    const uint32_t classe = TConstructeurPlanning(*b.Xi).Ressource(Classe, "6A");
    const int64_t identClasse = IdentDe(b.Xi->XiRessource, classe);
    // Programme 5 with subject 9 (below 8.0.4), programme 6 without; link 3 has subject 9, link 4 none.
    std::vector<std::vector<uint8_t>> programmes, liens;
    for (const int64_t p : {5, 6}) {
      const int64_t matiere = p == 5 ? 9 : 0;
      programmes.push_back(
          ancien ? EnregistrementFixture(StructureProgrammeAvant8_0_4(), {{"Ident", p},
                                                                          {"Nom", "P" + std::to_string(p)},
                                                                          {"IdentRessource", identClasse},
                                                                          {"IdentMatiere", matiere}})
                 : EnregistrementFixture(
                       programmeCourant,
                       {{"Ident", p}, {"Nom", "P" + std::to_string(p)}, {"IdentRessource", identClasse}}));
      const int64_t lien = p - 2;
      liens.push_back(ancien
                          ? EnregistrementFixture(
                                lienAncien, {{"Ident", lien}, {"IdentProgramme", p}, {"IdentRessource", identClasse}})
                          : EnregistrementFixture(lienCourant, {{"Ident", lien},
                                                                {"IdentProgramme", p},
                                                                {"IdentMatiere", matiere},
                                                                {"IdentRessource", identClasse},
                                                                {"IdentRPR", int64_t{1}}}));
    }
    const std::vector<TSectionFixture> sections = {
        {"MATIERE",
         true,
         {EnregistrementFixture(StructureMatiere(), {{"Ident", int64_t{9}}, {"Libelle", std::string("Maths")}})}},
        {"PRO", true, programmes},
        {"RELATIONPROGRAMMERESSOURCE", true, liens}};
    const std::vector<uint8_t> octets = FichierFixture(version, 2, sections);
    const std::string texte = TexteComplet(b.Net.LireBaseDepuisOctets(octets));
    TXiRelationProgrammeRessource* table = b.Xi->XiRelationProgrammeRessource;
    ASSERT_NE(table->NumeroDIdent(3), 0u) << texte;
    EXPECT_EQ(table->Contenu(table->NumeroDIdent(3))->NumeroMatiere, b.Xi->XiMatiere->NumeroDIdent(9));
    EXPECT_EQ(table->NumeroDIdent(4), 0u);
    EXPECT_EQ(table->Nombre(), 1u);
    const std::string debut = "Lien de programme d'identifiant 4 sans matière (programme 6, ressource " +
                              std::to_string(identClasse) + " ; section RELATIONPROGRAMMERESSOURCE, article 2, octet ";
    const size_t i = texte.find(debut);
    ASSERT_NE(i, std::string::npos) << texte;
    const size_t octet = std::stoul(texte.substr(i + debut.size()));
    ASSERT_LE(octet + 8, octets.size());
    int32_t canari = 0;
    uint32_t ident = 0;
    std::memcpy(&canari, octets.data() + octet, 4);
    std::memcpy(&ident, octets.data() + octet + 4, 4);
    EXPECT_EQ(canari, kCanariArticleEcrit);
    EXPECT_EQ(ident, 4u);
    EXPECT_NE(texte.find(") : non lu"), std::string::npos) << texte;
  }
}

// A membership of an 8.x base has no dates: always.
TEST(LiensValeurs, AppartenancesAvant9_0_0) {
  const TypeVersion version = VersionZK({8, 0, 6, 0});
  TPlanningEssai b(version);
  TConstructeurPlanning c(*b.Xi);
  const uint32_t classe = c.Ressource(Classe, "5B");
  const uint32_t eleve = c.Eleve("Klein");
  const TStructureFixture s = {{"Ident", G::Cardinal},
                               {"GenreRessource", G::Octet},
                               {"IdentRessource", G::Cardinal},
                               {"IdentEleve", G::Cardinal}};
  EXPECT_EQ(TailleStructure(s), 13u);
  const TRef<IResultat> erreurs =
      LireFichierEssai(b.Net, version,
                       {{"RelationRessourceEleve",
                         true,
                         {EnregistrementFixture(s, {{"Ident", int64_t{4}},
                                                    {"GenreRessource", int64_t{Classe}},
                                                    {"IdentRessource", int64_t{IdentDe(b.Xi->XiRessource, classe)}},
                                                    {"IdentEleve", int64_t{IdentDe(b.Xi->XiEleve, eleve)}}})}}});
  ASSERT_TRUE(SansErreur(erreurs)) << TexteComplet(erreurs);
  TXiRelationRessourceEleve* liens = b.Xi->XiRelationRessourceEleve;
  const TypeRelationRessourceEleve& l = *liens->Contenu(liens->NumeroDIdent(4));
  EXPECT_EQ(l.GenreRessource, Classe);
  EXPECT_EQ(l.NumeroRessource, classe);
  EXPECT_EQ(l.NumeroEleve, eleve);
  EXPECT_EQ(l.DateEntree.Valeur(), 0);
  EXPECT_EQ(l.DateSortie.Valeur(), 0);
}

// A grading link keeps its "only grades above 10" flag: read, then written back.
TEST(LiensValeurs, NotesSuperieuresA10Conservees) {
  const TypeVersion version = VersionZK({11, 0, 5, 0});
  TPlanningEssai b(version);
  TypeServiceNotation service;
  b.Xi->XiServiceNotation->InitialiserArticle(service);
  service.NumeroMatiere = TConstructeurPlanning(*b.Xi).Matiere("Maths");
  const uint32_t numeroService = b.Xi->XiServiceNotation->CreerArticle(service);
  ASSERT_NE(numeroService, 0u);
  const TStructureFixture s = {{"Ident", G::Cardinal},
                               {"IdentServiceNotation", G::Cardinal},
                               {"IdentPeriodeNotation", G::Cardinal},
                               {"PeriodeActive", G::Booleen},
                               {"MoyenneParSousMatiere", G::Booleen},
                               {"AvecBonus", G::Booleen},
                               {"UniquementNotesSupA10", G::Booleen},
                               {"CoefficientService", G::Mot},
                               {"CoefficientNoteBasse", G::Mot},
                               {"CoefficientNoteHaute", G::Mot},
                               {"Arrondi", G::Octet},
                               {"ArrondiMoyClasseGroupe", G::Octet}};
  EXPECT_EQ(TailleStructure(s), 24u);
  const TRef<IResultat> erreurs = LireFichierEssai(
      b.Net, version,
      {{"RELATIONPERIODENOTATIONSERVICENOTATION",
        true,
        {EnregistrementFixture(s, {{"Ident", int64_t{6}},
                                   {"IdentServiceNotation", int64_t{IdentDe(b.Xi->XiServiceNotation, numeroService)}},
                                   {"UniquementNotesSupA10", int64_t{1}},
                                   {"CoefficientService", int64_t{0x0219}},
                                   {"Arrondi", int64_t{4}}})}}});
  ASSERT_TRUE(SansErreur(erreurs)) << TexteComplet(erreurs);
  TXiRelationPeriodeNotationServiceNotation* liens = b.Xi->XiRelationPeriodeNotationServiceNotation;
  const uint32_t numero = liens->NumeroDIdent(6);
  EXPECT_TRUE(liens->Contenu(numero)->UniquementNotesSupA10);
  EXPECT_EQ(liens->Contenu(numero)->Arrondi, DemiPointLePlusProche);
  TRef<IResultat> ecriture;
  const auto net = Ecrit<TypeNetRelationPeriodeNotationServiceNotation>(b.Net, 49, numero, ecriture);
  EXPECT_FALSE(ecriture) << TexteComplet(ecriture);
  EXPECT_TRUE(net.UniquementNotesSupA10);
  EXPECT_EQ(net.CoefficientService, 0x0219);
  EXPECT_EQ(net.Arrondi, 4);
}

// Guardians of 8.0.4 (no province, an e-mail flag) and 9.x (an e-mail flag): the province 0, the flag dropped, a
// vanished situation 0 silently; one without situation written with 0 and no error.
TEST(LiensValeurs, ResponsablesAnciens) {
  TStructureFixture avant805 = {{"Ident", G::Cardinal},
                                {"Nom", G::Chaine},
                                {"Prenoms", G::Chaine},
                                {"Adresse1", G::Chaine},
                                {"Adresse2", G::Chaine},
                                {"Adresse3", G::Chaine},
                                {"Adresse4", G::Chaine},
                                {"CodePostal", G::Chaine},
                                {"IdentLieu", G::Cardinal},
                                {"IdentPays", G::Cardinal},
                                {"EMail", G::Chaine},
                                {"EMailModifier", G::Booleen},
                                {"IdentSituation", G::Cardinal},
                                {"IdentCivilite", G::Cardinal},
                                {"TelephoneFixe", G::Chaine},
                                {"PortableModifie", G::Booleen},
                                {"Indicatif", G::Chaine},
                                {"Numero", G::Chaine},
                                {"TelephoneBureau", G::Chaine},
                                {"SMSAutorise", G::Booleen},
                                {"DestinataireEnvoiInfo", G::Booleen},
                                {"IdentProfession", G::Cardinal}};
  TStructureFixture avant10 = avant805;
  avant10.insert(avant10.begin() + 10, {"IdentProvince", G::Cardinal});
  for (const auto& [numeros, structure, classe] :
       {std::tuple{std::vector<uint8_t>{8, 0, 4, 0}, &avant805, "TNetResponsableAvant_8_0_5"},
        std::tuple{std::vector<uint8_t>{9, 0, 0, 0}, &avant10, "TNetResponsableAvant_10_0_0"}}) {
    const TypeVersion version = VersionZK(numeros);
    TPlanningEssai b(version);
    ASSERT_EQ(std::string(b.Net.GetNetTableInscrite(kResponsable)->NomClasse()), classe);
    const TRef<IResultat> erreurs =
        LireFichierEssai(b.Net, version,
                         {{"RSP",
                           true,
                           {EnregistrementFixture(*structure, {{"Ident", int64_t{2}},
                                                               {"Nom", std::string("Perrin")},
                                                               {"EMail", std::string("p@x.fr")},
                                                               {"EMailModifier", int64_t{1}},
                                                               {"IdentSituation", int64_t{77}},
                                                               {"Indicatif", std::string("33")},
                                                               {"SMSAutorise", int64_t{1}},
                                                               {"IdentProfession", int64_t{0}}})}}});
    ASSERT_TRUE(SansErreur(erreurs)) << TexteComplet(erreurs);
    TXiResponsable* responsables = b.Xi->XiResponsable;
    const uint32_t numero = responsables->NumeroDIdent(2);
    const TypeResponsable& r = *responsables->Contenu(numero);
    EXPECT_EQ(r.EMail, "p@x.fr");
    EXPECT_EQ(r.NumeroSituation, 0u);
    EXPECT_EQ(r.Adresse.NumeroProvince, 0u);
    EXPECT_EQ(r.TelephonePortable.Indicatif, "33");
    EXPECT_TRUE(r.SMSAutorise);
  }
  TPlanningEssai b;
  TypeResponsable r;
  b.Xi->XiResponsable->InitialiserArticle(r);
  r.Nom = "Blanc";
  const uint32_t numero = b.Xi->XiResponsable->CreerArticle(r);
  TRef<IResultat> ecriture;
  EXPECT_EQ(Ecrit<TypeNetResponsable>(b.Net, kResponsable, numero, ecriture).IdentSituation, 0u);
  EXPECT_FALSE(ecriture);
}

TEST(LiensValeurs, DescriptionsSQL) {
  TPlanningEssai p;
  TStructureTable cible;
  Colonne<TStructureChampCardinal>(cible, "IDENT", true);
  TDictionnaireStructures tables;
  for (const char* classe :
       {"TXiCivilite", "TXiSituation", "TXiProfession", "TXiLieu", "TXiPays", "TXiProvince", "TXiEleve",
        "TXiResponsable", "TXiLienParente", "TXiRessource", "TXiFamille", "TXiSousFamille"})
    tables[classe] = &cible;
  TConstructeurPlanning c(*p.Xi);
  const uint32_t eleve = c.Eleve("Roux");
  const uint32_t classe = c.Ressource(Classe, "4C");
  c.Sejour(eleve, classe, TDateTime(45000), TDateTime(45100));
  TypeResponsable r;
  p.Xi->XiResponsable->InitialiserArticle(r);
  r.Nom = "Roux";
  r.Prenoms = "Paul";
  r.Adresse.Adresse1 = "1 rue Haute";
  r.TelephonePortable = {"33", "0601"};
  r.DestinataireEnvoiInfo = true;
  const uint32_t responsable = p.Xi->XiResponsable->CreerArticle(r);
  p.Xi->XiRelationEleveResponsable->CreerArticle(
      TypeRelationEleveResponsable{0, eleve, responsable, 1, 0, true, false});
  const std::string identEleve = std::to_string(IdentDe(p.Xi->XiEleve, eleve));
  const std::vector<TCasSQL> cas = {
      {kResponsable,
       {"ZEK_RESPONSABLE",
        "IDENT!,NOM!,PRENOMS!,IDENTCIVILITE,IDENTSITUATION,IDENTPROFESSION,ADRESSE1,ADRESSE2,ADRESSE3,ADRESSE4,"
        "CODEPOSTAL,IDENTLIEU,IDENTPAYS,IDENTPROVINCE,EMAIL,TELEPHONEFIXE,TELEPHONEPORTABLEINDICATIF,"
        "TELEPHONEPORTABLENUMERO,TELEPHONEBUREAU,SMSAUTORISE,DESTINATAIREENVOIINFO",
        "PK_ZEK_RESPONSABLE",
        {"IX_ZEK_RESPONSABLE:NOM,PRENOMS,ADRESSE1,IDENTCIVILITE:1"},
        {"FK_RESPONSABLECIVILITE:IDENTCIVILITE", "FK_RESPONSABLESITUATION:IDENTSITUATION",
         "FK_RESPONSABLEPROFESSION:IDENTPROFESSION", "FK_RESPONSABLELIEU:IDENTLIEU", "FK_RESPONSABLEPAYS:IDENTPAYS",
         "FK_RESPONSABLEPROVINCE:IDENTPROVINCE"}},
       {{"NOM", "'Roux'"},
        {"PRENOMS", "'Paul'"},
        {"ADRESSE1", "'1 rue Haute'"},
        {"TELEPHONEPORTABLEINDICATIF", "'33'"},
        {"TELEPHONEPORTABLENUMERO", "'0601'"},
        {"DESTINATAIREENVOIINFO", "'oui'"},
        {"IDENTSITUATION", "NULL"}}},
      {kRelationEleveResponsable,
       {"ZEK_REL_ETUDIANTRESPONSABLE",
        "IDENT!,NIVEAU!,IDENTETUDIANT,IDENTRESPONSABLE,IDENTLIENPARENTE,DESTINATAIREBULLETIN,DESTINATAIRECOURRIER",
        "PK_ZEK_RELETUDIANTRESPONSABLE",
        {"IX_ZEK_RELETUDIANTRESP:IDENTETUDIANT,IDENTRESPONSABLE:1", "IX_ZEK_RELETUDIANTNIVEAU:IDENTETUDIANT,NIVEAU:1"},
        {"FK_RELETUDIANTRESPETUDIANT:IDENTETUDIANT", "FK_RELETUDIANTRESPRESPONSABLE:IDENTRESPONSABLE",
         "FK_RELETUDIANTRESPLIENPARENTE:IDENTLIENPARENTE"}},
       {{"NIVEAU", "1"},
        {"IDENTETUDIANT", identEleve},
        {"IDENTLIENPARENTE", "NULL"},
        {"DESTINATAIREBULLETIN", "'oui'"},
        {"DESTINATAIRECOURRIER", "'non'"}}},
      {kRelationRessourceEleve,
       {"ZEK_REL_RESSOURCEELEVE",
        "IDENT!,GENRERESSOURCE,IDENTRESSOURCE!,IDENTELEVE!,DATEENTREE,DATESORTIE",
        "PK_ZEK_REL_RESSOURCEELEVE",
        {"IX_ZEK_REL_RESSOURCEELEVE:GENRERESSOURCE,IDENTRESSOURCE,IDENTELEVE:0"},
        {"FK_REL_RESSOURCEELEVERESS:IDENTRESSOURCE", "FK_REL_RESSOURCEELEVEETUD:IDENTELEVE"}},
       {{"GENRERESSOURCE", "'Classe'"}, {"IDENTELEVE", identEleve}}},
  };
  VerifierDescriptionsSQL(p.Net, tables, cas);
  TStructureTable famille;
  ASSERT_TRUE(
      dynamic_cast<TNetXiZK*>(p.Net.GetNetTableInscrite(kRelationFamille))->DecrireStructureSQL(tables, famille));
  EXPECT_EQ(ResumerSQL(famille),
            (TResumeSQL{"ZEK_REL_FAMILLE",
                        "IDENT!,IDENTELEMENT!,GENREFAMILLE,IDENTFAMILLE!,IDENTSOUSFAMILLE!",
                        "PK_ZEK_REL_FAMILLE",
                        {"IX_ZEK_REL_FAMILLE:IDENTELEMENT,IDENTFAMILLE,GENREFAMILLE,IDENTSOUSFAMILLE:1"},
                        {"FK_REL_FAMILLEFAMILLE:IDENTFAMILLE", "FK_REL_FAMILLESOUSFAMILLE:IDENTSOUSFAMILLE"}}));
}

}  // namespace
}  // namespace korvo::tests
