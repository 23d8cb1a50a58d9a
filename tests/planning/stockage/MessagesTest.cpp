// Signatures, sent SMS and SMS templates: the recipient found in the table of its genre (only the first three genres
// below 9.0.0), the older templates' visibility, the built-in templates, a round trip and the SQL descriptions.
#include <gtest/gtest.h>

#include "DossierTemporaire.h"
#include "PlanningEssai.h"
#include "ResultatsEssai.h"
#include "StockageEssai.h"
#include "planning/schema/TableZK_Entreprises.h"
#include "planning/schema/TableZK_SMSEnvoye.h"
#include "planning/schema/TableZK_SMSType.h"
#include "planning/schema/TableZK_Signature.h"
#include "planning/schema/Type_GenreIndividu.h"
#include "planning/stockage/NetTableZK_Messages.h"

namespace korvo::tests {
namespace {

using G = TGenreChampFixture;

constexpr size_t kSMSType = 92, kSMSEnvoye = 95, kSignature = 53;

// A sent SMS to a company contact (genre 4) reads its recipient from the company table; below 9.0.0 that genre is
// not converted (no recipient) and the sending product is the low byte of its cardinal.
TEST(Messages, DestinataireSelonSonGenre) {
  for (const bool avant9 : {false, true}) {
    const TypeVersion version =
        VersionZK(avant9 ? std::vector<uint8_t>{8, 0, 6, 0} : std::vector<uint8_t>{11, 0, 5, 0});
    TPlanningEssai b(version);
    TypeEntreprise e;
    b.Xi->XiEntreprise->InitialiserArticle(e);
    e.Nom = "Usine";
    const uint32_t usine = b.Xi->XiEntreprise->CreerArticle(e);
    const TRef<IResultat> erreurs = LireFichierEssai(
        b.Net, version,
        {{"SMSENVOYE",
          true,
          {EnregistrementFixture(StructureSMSEnvoye(avant9),
                                 {{"Ident", int64_t{1}},
                                  {"PNSMID", std::string("A1")},
                                  {"GenreDestinataire", int64_t{GI_ResponsableEntreprise}},
                                  {"IdentDestinataire", int64_t{b.Xi->XiEntreprise->IdentDeNumero(usine)}},
                                  {"Cout", 0.25},
                                  {"ProduitEnvoyeur", int64_t{avant9 ? 0x104 : 4}}})}}});
    ASSERT_TRUE(SansErreur(erreurs)) << TexteComplet(erreurs);
    const TypeSMSEnvoyeCP& sms = *b.Xi->XiSMSEnvoye->Contenu(b.Xi->XiSMSEnvoye->NumeroDIdent(1));
    EXPECT_EQ(sms.NumeroDestinataire, avant9 ? 0u : usine);
    EXPECT_EQ(sms.ProduitEnvoyeur, 4);
    EXPECT_EQ(sms.Cout, 0.25);
  }
}

// A file written by version 7 names the sent-SMS block "SMS": read for a 7.5.0 base, it fills "SMSENVOYE" in the
// layout below 9.0.0, its texts read in the system's code page. The same name in a file of 8.0.0 is not translated:
// the block is reported unknown and the sent-SMS table stays empty.
TEST(Messages, BlocSMSDeLaVersion7) {
  for (const bool traduit : {true, false}) {
    const TypeVersion version =
        VersionZK(traduit ? std::vector<uint8_t>{7, 5, 0, 0} : std::vector<uint8_t>{8, 0, 0, 0});
    TPlanningEssai b(version);
    // Articles carry no canary below 8.0.2.
    const std::vector<TSectionFixture> sections = {
        {"SMS",
         false,
         {EnregistrementFixture(StructureSMSEnvoye(true), {{"Ident", int64_t{3}},
                                                           {"PNSMID", std::string("B7")},
                                                           {"GenreDestinataire", int64_t{GI_Personnel}},
                                                           {"NomDestinataire", std::string("H\xE9l\xE8ne")},
                                                           {"Texte", std::string("R\xE9union")},
                                                           {"ProduitEnvoyeur", int64_t{0x102}}})}}};
    const std::vector<uint8_t> octets = FichierFixtureVersion7(version, sections);
    ASSERT_EQ(octets[0] | octets[1] << 8, 0x0D0E);
    const TRef<IResultat> erreurs = LireCommeFichier(b.Net, octets);
    TXiSMSEnvoye* envoyes = b.Xi->XiSMSEnvoye;
    if (!traduit) {
      EXPECT_NE(TexteComplet(erreurs).find("La netdonnee SMS est écrite dans le fichier mais n'est plus connue"),
                std::string::npos);
      EXPECT_EQ(envoyes->Nombre(), 0u);
      continue;
    }
    ASSERT_TRUE(SansErreur(erreurs)) << TexteComplet(erreurs);
    ASSERT_EQ(envoyes->Nombre(), 1u);
    const TypeSMSEnvoyeCP& sms = *envoyes->Contenu(envoyes->NumeroDIdent(3));
    EXPECT_EQ(sms.PNSMID, "B7");
    EXPECT_EQ(sms.NomDestinataire, "Hélène");
    EXPECT_EQ(sms.Texte, "Réunion");
    EXPECT_EQ(sms._GenreDestinataire, GI_Personnel);
    EXPECT_EQ(sms.ProduitEnvoyeur, 2);
  }
}

// An older template's visibility: 1 gives the students' option, any other value none.
TEST(Messages, VisibiliteDesModelesAvant9_0_0) {
  const TypeVersion version = VersionZK({8, 0, 6, 0});
  TPlanningEssai b(version);
  const TStructureFixture s = {{"Ident", G::Cardinal},           {"Origine", G::Integer}, {"Genre", G::Integer},
                               {"Categorie", G::Integer},        {"Libelle", G::Chaine},  {"Texte", G::Chaine},
                               {"ProposeParDefaut", G::Booleen}, {"Produits", G::Octet},  {"Visibilite", G::Integer}};
  const auto ligne = [&](int64_t ident, const char* libelle, int64_t visibilite) {
    return EnregistrementFixture(s, {{"Ident", ident},
                                     {"Libelle", std::string(libelle)},
                                     {"Categorie", int64_t{CM_Divers}},
                                     {"Visibilite", visibilite}});
  };
  const TRef<IResultat> erreurs =
      LireFichierEssai(b.Net, version, {{"SMSTYPE", true, {ligne(1, "Rappel", 1), ligne(2, "Relance", 2)}}});
  ASSERT_TRUE(SansErreur(erreurs)) << TexteComplet(erreurs);
  TXiSMSType* modeles = b.Xi->XiSMSType;
  EXPECT_EQ(modeles->Contenu(modeles->NumeroDIdent(1))->_OptionsVisibilite, OptionVisibiliteMessage(OVM_Etudiants));
  EXPECT_EQ(modeles->Contenu(modeles->NumeroDIdent(2))->_OptionsVisibilite, 0u);
}

// An empty template table gets the three password templates, built in, and no "Bonne rentrée"; a second pass adds
// nothing.
TEST(Messages, ModelesIntegres) {
  TPlanningEssai p;
  TXiSMSType* modeles = p.Xi->XiSMSType;
  p.Xi->CreerArticlesInitiaux(TXiSMSType::ClasseStatique(), false);
  ASSERT_EQ(modeles->Nombre(), 3u);
  EXPECT_EQ(modeles->NumerosIntegres().size(), 3u);
  const uint32_t etudiants =
      modeles->TrouverParGenreLibelleEtCategorie(GI_Etudiant, "Connexion des étudiants", CM_MotDePasse);
  ASSERT_NE(etudiants, 0u);
  EXPECT_EQ(modeles->Contenu(etudiants)->_OptionsVisibilite, OptionVisibiliteMessage(OVM_Etudiants));
  EXPECT_EQ(modeles->Contenu(etudiants)->Texte,
            "«EspaceNET»\r\nIdentifiant : «IdentNetEtu.» Mot de passe : «MotDePasseEtu.»");
  EXPECT_EQ(modeles->TrouverParGenreLibelleEtCategorie(GI_Enseignant, "Bonne rentrée", CM_Divers), 0u);
  p.Xi->CreerArticlesInitiaux(TXiSMSType::ClasseStatique(), false);
  EXPECT_EQ(modeles->Nombre(), 3u);
  // Creation forbidden: nothing made, so the empty table gets "Bonne rentrée" when creation is allowed again.
  TPlanningEssai vide;
  vide.Xi->CreerArticlesInitiaux(TXiSMSType::ClasseStatique(), true);
  EXPECT_EQ(vide.Xi->XiSMSType->Nombre(), 0u);
  TGestionnaireArticlesInitiauxSMSType(vide.Xi.get()).AjouterArticlesInitiaux(0);
  const uint32_t rentree =
      vide.Xi->XiSMSType->TrouverParGenreLibelleEtCategorie(GI_Enseignant, "Bonne rentrée", CM_Divers);
  ASSERT_NE(rentree, 0u);
  EXPECT_EQ(vide.Xi->XiSMSType->Contenu(rentree)->Texte, "«CivNomEns. »\r\nJe vous souhaite une bonne rentrée ! ");
}

// A signature with its logo, templates and a sent SMS written, read and written again; the SQL descriptions.
TEST(Messages, AllerRetourEtSQL) {
  DossierTemporaire dossier;
  const std::string chemin = (dossier / "Messages.zek").string();
  std::vector<uint8_t> premier;
  TypeSignatureCP signature{0, OCE_Pre_Principal, "Direction", {0x89, 'P', 'N', 'G'}};
  {
    TPlanningEssai p;
    p.Xi->CreerArticlesInitiaux(nullptr, false);
    const uint32_t numeroSignature = p.Xi->XiSignature->CreerArticle(signature);
    signature = *p.Xi->XiSignature->Contenu(numeroSignature);
    TypeSMSEnvoyeCP sms;
    p.Xi->XiSMSEnvoye->InitialiserArticle(sms);
    sms.PNSMID = "X9";
    sms._GenreDestinataire = GI_Enseignant;
    sms.NumeroSMSType = *p.Xi->XiSMSType->NumerosIntegres().begin();
    sms.Texte = "Bonjour";
    p.Xi->XiSMSEnvoye->CreerArticle(sms);
    TStructureTable cible;
    Colonne<TStructureChampCardinal>(cible, "IDENT", true);
    const TDictionnaireStructures tables = {{"TXiSMSType", &cible}};
    VerifierDescriptionsSQL(
        p.Net, tables,
        {{kSignature,
          {"ZEK_SIGNATURE", "IDENT!,ORIGINECREATION,LIBELLE", "PK_ZEK_SIGNATURE", {}, {}},
          {{"ORIGINECREATION", "1"}, {"LIBELLE", "'Direction'"}}},
         {kSMSEnvoye,
          {"ZEK_SMSENVOYE",
           "IDENT!,PNSMID!,DATEENVOI,GENRECIBLE,NOMCIBLE,NOMCLASSECIBLE,IDENTCIBLE,GENREDESTINATAIRE,NOMDESTINATAIRE,"
           "TELDESTINATAIRE,IDENTDESTINATAIRE!,LIBELLESMSTYPE,IDENTSMSTYPE!,TEXTE,CODESTATUT,ERREUR,COUT,ESTEXTRAIT",
           "PK_ZEK_SMSENVOYE",
           {"IX_ZEK_SMSENVOYE:PNSMID:1"},
           {"FK_SMSSMSType:IDENTSMSTYPE"}},
          {{"PNSMID", "'X9'"}, {"TEXTE", "'Bonjour'"}, {"ESTEXTRAIT", "'non'"}}},
         {kSMSType,
          {"ZEK_SMSTYPE",
           "IDENT!,ORIGINECREATION,GENREDESTINATAIRE!,CATEGORIE!,LIBELLE!,TEXTE,PROPOSEPARDEFAUT,OPTIONSVISIBILITE",
           "PK_ZEK_SMSTYPE",
           {"IX_ZEK_SMSTYPE:GENREDESTINATAIRE,LIBELLE,CATEGORIE:1"},
           {}},
          {{"ORIGINECREATION", "'Mot de passe'"},
           {"GENREDESTINATAIRE", "'Enseignant'"},
           {"CATEGORIE", "'Mot de passe'"},
           {"LIBELLE", "'Connexion des enseignants'"}}}});
    const TRef<IResultat> erreurs = p.Net.Creer(chemin);
    ASSERT_TRUE(SansErreur(erreurs)) << TexteResultat(erreurs);
    premier = OctetsFichier(chemin);
  }
  TPlanningEssai relue;
  const TRef<IResultat> erreurs = relue.Net.LireFichier(chemin, GOF_LectureEcriture);
  ASSERT_TRUE(SansErreur(erreurs)) << TexteResultat(erreurs);
  EXPECT_EQ(*relue.Xi->XiSignature->Contenu(relue.Xi->XiSignature->NumeroDIdent(signature.Ident)), signature);
  EXPECT_EQ(relue.Xi->XiSMSType->Nombre(), 3u);
  EXPECT_EQ(relue.Xi->XiSMSEnvoye->Nombre(), 1u);
  std::ignore = relue.Net.Ecrire();
  EXPECT_EQ(OctetsFichier(chemin), premier);
}

}  // namespace
}  // namespace korvo::tests
